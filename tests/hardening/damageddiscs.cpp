/*
 * Builds disc folders that can be damaged, edits bytes in their files, and runs the DVD and
 * Blu-ray load threads over them under a time limit. A test makes a folder, alters it through the
 * field and pipe helpers, then calls a load function. Both load functions prepare a thread, catch
 * the item it emits, and leave starting, cancelling and waiting to one shared template. Results
 * come back by value in an Outcome, and no state is kept between calls.
 */
#include "damageddiscs.h"

#include "bluraytestdisc.h"
#include "dvdfixtures.h"

#include "loading/mvbditem.h"
#include "loading/mvdvditem.h"
#include "loading/mvloadbdthread.h"
#include "loading/mvloaddvdthread.h"
#include "model/mvvideomodel.h"

#include "engine/dvdinforeader.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QThread>

#include <memory>

#include <sys/stat.h>
#include <unistd.h>

QString DamagedDiscs::dvdCopy(const QString& folder)
{
    const QString source = DvdFixtures::mainDisc();
    if (source.isEmpty())
        return QString();
    const QDir from(source + QStringLiteral("VIDEO_TS"));
    const QString to = folder + QStringLiteral("/VIDEO_TS/");
    if (!QDir().mkpath(to))
        return QString();
    // Linking and copying both refuse to overwrite, so a folder that already holds these files
    // gives an empty result.
    for (const QString& entry : from.entryList(QDir::Files)) {
        const bool copied = entry.endsWith(QLatin1String(".VOB"))
            ? QFile::link(from.filePath(entry), to + entry)
            : QFile::copy(from.filePath(entry), to + entry);
        // QFile::copy carries the source's permissions over, so copies of read-only files could
        // not be edited without this.
        if (!copied || !QFile::setPermissions(to + entry, QFile::ReadOwner | QFile::WriteOwner))
            return QString();
    }
    return folder + QLatin1Char('/');
}

QString DamagedDiscs::blurayDisc(const QString& folder)
{
    QString error;
    if (!QDir().mkpath(folder) || !BluRayTestDisc::write(folder, &error)) {
        qWarning("%s", qPrintable(error));
        return QString();
    }
    return folder;
}

QByteArray DamagedDiscs::read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool DamagedDiscs::write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Bytes 01 02 at width 2 give 0x0102, which is 258. An unreadable file gives 0, and a field cut
// off by the end of the file is built from the bytes that are there.
quint32 DamagedDiscs::fieldAt(const QString& path, qint64 offset, int width)
{
    const QByteArray bytes = read(path).mid(offset, width);
    quint32 value = 0;
    // The cast stops a signed char such as 0xff from being sign-extended over the higher bits.
    for (char byte : bytes)
        value = (value << 8) | quint8(byte);
    return value;
}

bool DamagedDiscs::setField(const QString& path, qint64 offset, int width, quint32 value)
{
    QByteArray bytes = read(path);
    // An unreadable file reads as empty, so it is refused here too; the file never grows.
    if (offset < 0 || offset + width > bytes.size())
        return false;
    // Fills from the last byte back: 0x1234 at width 2 stores 34, then 12. Bits beyond the width
    // are dropped.
    for (int i = width - 1; i >= 0; --i, value >>= 8)
        bytes[offset + i] = char(value & 0xff);
    return write(path, bytes);
}

bool DamagedDiscs::replaceWithPipe(const QString& path)
{
    // mkfifo fails on an existing path, so the file has to go first. For a linked video only the
    // link is removed.
    return QFile::remove(path) && ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

namespace {

// Runs a prepared thread to its end. With a cancel, timeoutMs applies twice: to the reader's
// appearance, then to the end of the thread after cancelling.
template<typename Thread>
DamagedDiscs::Outcome finish(Thread& thread, int timeoutMs, int cancelAfterMs)
{
    DamagedDiscs::Outcome outcome;
    thread.start();
    QElapsedTimer sinceCancel;
    if (cancelAfterMs >= 0) {
        outcome.readerSeen = DamagedDiscs::waitForReader(timeoutMs) != 0;
        // Returns early if the load ends before the delay is over; the cancel is sent even then,
        // or if no reader was seen.
        thread.wait(QDeadlineTimer(cancelAfterMs));
        sinceCancel.start();
        thread.userCanceled();
    }
    outcome.finished = thread.wait(QDeadlineTimer(timeoutMs));
    if (sinceCancel.isValid())
        outcome.msAfterCancel = sinceCancel.elapsed();
    if (!outcome.finished) {
        // Left to end on its own: a stuck load is the failure being reported.
        thread.userCanceled();
        // Waits without limit because the caller's thread object is a local, and destroying a
        // running QThread aborts the program. The success flag and error text keep their defaults.
        thread.wait();
        return outcome;
    }
    outcome.succeeded = thread.isSucceeded();
    outcome.error = thread.errorString();
    return outcome;
}

} // namespace

DamagedDiscs::Outcome DamagedDiscs::loadDvd(const QString& root, MvVideoModel* model,
                                            const QModelIndex& profile, int timeoutMs,
                                            int cancelAfterMs)
{
    DvdInfoReader reader;
    MvLoadDVDThread thread;
    thread.setLoadParams(root, 1, MvLoadDVDThread::titleSetFiles(root), &reader, model, false,
                         profile);
    std::unique_ptr<MvDVDItem> handed;
    // The direct connection runs the lambda in the emitting thread; a queued call would need an
    // event loop here, where the caller is blocked in wait. The item is owned by handed, which is
    // read only after the thread has ended.
    QObject::connect(&thread, &MvLoadDVDThread::loadDVDItem, &thread,
                     [&handed](MvDVDItem* item, const QString&) { handed.reset(item); },
                     Qt::DirectConnection);
    Outcome outcome = finish(thread, timeoutMs, cancelAfterMs);
    outcome.items = handed ? handed->itemCount() : 0;
    return outcome;
}

DamagedDiscs::Outcome DamagedDiscs::loadBluRay(const QString& root, MvVideoModel* model,
                                               const QModelIndex& profile, int timeoutMs,
                                               int cancelAfterMs)
{
    MvLoadBDThread thread;
    thread.setLoadParams(QString(), root, 1, model, false, profile);
    std::unique_ptr<MvBDItem> handed;
    QObject::connect(&thread, &MvLoadBDThread::LoadBDFinish, &thread,
                     [&handed](int, MvBDItem* item, const QString&) { handed.reset(item); },
                     Qt::DirectConnection);
    Outcome outcome = finish(thread, timeoutMs, cancelAfterMs);
    outcome.items = handed ? handed->itemCount() : 0;
    return outcome;
}

qint64 DamagedDiscs::waitForReader(int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    const QString parent = QString::number(::getpid());
    // The list is scanned at least once, even with a timeout of 0.
    do {
        for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
            bool isNumber = false;
            const qint64 pid = entry.toLongLong(&isNumber);
            if (!isNumber)
                continue;
            const QByteArray stat = read(QStringLiteral("/proc/%1/stat").arg(entry));
            // "pid (name) state ppid ...": the name in brackets may hold spaces.
            const qsizetype close = stat.lastIndexOf(')');
            // For "42 (mvdiscprobe-run) S 17", skipping the bracket and space leaves "S" and "17",
            // so index 1 is the parent. A process that vanished meanwhile reads as empty, gives
            // one empty part and fails the size test.
            const QList<QByteArray> rest = stat.mid(close + 2).split(' ');
            // Linux keeps 15 characters of a process name, exactly the length of this one, so a
            // longer name cut to it matches too. Only direct children count.
            if (stat.contains("(mvdiscprobe-run)") && rest.size() > 1 && rest.at(1) == parent.toLatin1())
                return pid;
        }
        QThread::msleep(20);
    } while (!deadline.hasExpired());
    return 0;
}
