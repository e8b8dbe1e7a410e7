/*
 * Reports conversion events in one of two forms, fixed when the object is built. Each event method
 * either hands a JSON object to write(), which puts it on standard output as one line, or builds a
 * translated sentence for say(), which sends it to standard error unless told otherwise. Both
 * flush after every line, so a reader at the other end of a pipe is not kept waiting for a full
 * buffer. Nothing is remembered between calls: task numbers, counts and the order of events are
 * the caller's.
 */
#include "cli/mvclireport.h"

#include <QDir>
#include <QJsonDocument>

#include <cstdio>

MvCliReport::MvCliReport(bool json)
    : m_json(json)
{
}

void MvCliReport::started(int task, int count, const QString& name, const QString& output)
{
    // QJsonObject keeps its keys sorted, so "event" does not lead the line: here "count" comes
    // before it. A reader has to go by key, not by position.
    if (m_json)
        return write({ { QStringLiteral("event"), QStringLiteral("start") },
                       { QStringLiteral("task"), task },
                       { QStringLiteral("count"), count },
                       { QStringLiteral("input"), name },
                       { QStringLiteral("output"), output } });
    // The last arg() fills both remaining places in one pass, so a file name that itself holds
    // "%4" stays as it is instead of taking in the output path.
    say(tr("[%1/%2] converting \"%3\" to \"%4\"")
            .arg(task)
            .arg(count)
            .arg(name, QDir::toNativeSeparators(output)));
}

void MvCliReport::progress(int task, const QString& output, int percent)
{
    if (m_json)
        return write({ { QStringLiteral("event"), QStringLiteral("progress") },
                       { QStringLiteral("task"), task },
                       { QStringLiteral("output"), output },
                       { QStringLiteral("percent"), percent } });
    // Task 3 at 40 gives "[3] 40%": the closing percent sign has no digit after it, so arg()
    // leaves it alone.
    say(tr("[%1] %2%").arg(task).arg(percent));
}

void MvCliReport::converted(int task, const QString& output, const QString& note)
{
    if (m_json)
        return write({ { QStringLiteral("event"), QStringLiteral("done") },
                       { QStringLiteral("task"), task },
                       { QStringLiteral("output"), output },
                       { QStringLiteral("note"), note } });
    // The brackets appear only with a note, while the JSON object carries "note" even when it is
    // empty.
    say(note.isEmpty() ? tr("done: %1").arg(QDir::toNativeSeparators(output))
                       : tr("done: %1 (%2)").arg(QDir::toNativeSeparators(output), note),
        true);
}

void MvCliReport::skipped(int task, const QString& output, const QString& reason)
{
    if (m_json)
        return write({ { QStringLiteral("event"), QStringLiteral("skipped") },
                       { QStringLiteral("task"), task },
                       { QStringLiteral("output"), output },
                       { QStringLiteral("reason"), reason } });
    say(tr("skipped: %1 (%2)").arg(QDir::toNativeSeparators(output), reason), true);
}

void MvCliReport::failed(const QString& name, const QString& output, const QString& reason)
{
    if (m_json)
        return write({ { QStringLiteral("event"), QStringLiteral("failed") },
                       { QStringLiteral("input"), name },
                       { QStringLiteral("output"), output },
                       { QStringLiteral("reason"), reason } });
    say(tr("failed: %1: %2").arg(name, reason));
}

void MvCliReport::message(const QString& text)
{
    if (m_json)
        return write({ { QStringLiteral("event"), QStringLiteral("message") },
                       { QStringLiteral("text"), text } });
    say(text);
}

void MvCliReport::finished(int converted, int failed, int skipped, bool stopped)
{
    if (m_json)
        return write({ { QStringLiteral("event"), QStringLiteral("finished") },
                       { QStringLiteral("converted"), converted },
                       { QStringLiteral("failed"), failed },
                       { QStringLiteral("skipped"), skipped },
                       { QStringLiteral("stopped"), stopped } });
    say(stopped ? tr("Stopped: %1 converted, %2 failed, %3 skipped.")
                      .arg(converted)
                      .arg(failed)
                      .arg(skipped)
                : tr("%1 converted, %2 failed, %3 skipped.").arg(converted).arg(failed).arg(skipped));
}

void MvCliReport::write(const QJsonObject& object)
{
    // The compact form has no line breaks of its own and escapes those inside strings, so the
    // newline added here is the only one and marks the object's end.
    const QByteArray line = QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
    std::fwrite(line.constData(), 1, std::size_t(line.size()), stdout);
    std::fflush(stdout);
}

void MvCliReport::say(const QString& line, bool toStdout)
{
    // Readable lines use the locale's encoding, whereas the JSON lines are UTF-8.
    const QByteArray bytes = line.toLocal8Bit() + '\n';
    std::FILE* stream = toStdout ? stdout : stderr;
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream);
    std::fflush(stream);
}
