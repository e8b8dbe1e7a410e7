/*
 * Starts the converter as a separate process and judges it from outside: by its exit status, its
 * printed text or JSON lines, and the files it leaves. A test puts its inputs under in/, mostly
 * with clip() and copyInto(), starts the program through run(), then looks at out/ with filesIn()
 * and reads the media back with MediaFacts. init() gives every test function and data row a
 * temporary folder of its own, so no outputs carry over from one to the next. The statuses
 * expected are 0 for a clean run, 1 when an input failed or was refused, and 2 for arguments the
 * program cannot use. The tests that need GNU parallel or a signal in mid-run handle a QProcess
 * themselves.
 */
#include "cuefixtures.h"
#include "bluraytestdisc.h"
#include "dvdfixtures.h"

#include "support/mediafacts.h"
#include "support/privatehome.h"
#include "support/testmedia.h"

#include "session/mvtasklistsaver.h"
#include "model/mvvideomodel.h"

#include "profiles/mvfileinputfilter.h"
#include "profiles/mvprofilemodel.h"

#include "framework/josettings.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <algorithm>
#include <csignal>
#include <memory>

namespace {

const QString kVideoProfile = QStringLiteral("MP4 Video (H.264 + AAC)");
const QString kAudioProfile = QStringLiteral("M4A Audio (AAC)");

// What is left of one process after it ended: the exit status and both output streams, kept apart
// so that JSON on standard output can be parsed without the messages.
struct Run
{
    // Stays -1 after a timeout or a crash, which none of the expected statuses 0, 1 and 2 can
    // match by accident.
    int status = -1;
    QByteArray out;
    QByteArray err;
    // Messages come first, then standard output, decoded by the locale of this process. It serves
    // for searching a message and as the text of a failed check.
    QString said() const { return QString::fromLocal8Bit(err + out); }
};

// The program's environment has no display of any kind: it must not need one.
QProcessEnvironment headlessEnvironment()
{
    // Copied anew from this process at each call, so variables set here before the call reach the
    // program too.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    return environment;
}

// Only starts the program and returns at once, for a test that must act while the program runs.
// The caller waits for the start and the end, and reads the output itself.
void startProgram(QProcess& process, const QStringList& arguments)
{
    process.setProcessEnvironment(headlessEnvironment());
    process.start(QStringLiteral(MV_CONVERT_PROGRAM), arguments);
}

// Runs the program to its end and gathers all it printed. An empty working folder means the one of
// this process. Pass an environment only to change it, starting from headlessEnvironment(),
// because the one given replaces the default entirely.
Run run(const QStringList& arguments, const QString& workingDir = QString(),
        const QProcessEnvironment& environment = headlessEnvironment())
{
    QProcess process;
    process.setWorkingDirectory(workingDir);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(MV_CONVERT_PROGRAM), arguments);
    Run result;
    // This is false after two minutes, and also when the program could not be started. Both return
    // with status -1 and this text as the error, so the check on the status in the calling test
    // fails with something to print.
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        result.err = "did not end in time";
        return result;
    }
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    // An exit code means something only after a normal exit, so a crash is turned into -1 here.
    result.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return result;
}

// Makes a small test film: a 160x120 picture at 10 frames a second with a 440 Hz tone. At 1 second
// that is 10 frames, which keeps each conversion short. Every caller leaves the length at 1
// second, and the checks on duration in this program rely on that.
QString clip(const QString& name, int seconds = 1)
{
    return TestMedia::make(
        name, { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                QStringLiteral("testsrc=size=160x120:rate=10:duration=%1").arg(seconds),
                QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                QStringLiteral("sine=frequency=440:duration=%1").arg(seconds),
                QStringLiteral("-c:v"), QStringLiteral("mpeg4"), QStringLiteral("-c:a"),
                QStringLiteral("aac"), QStringLiteral("-shortest") });
}

// Returns the path of the copy, or an empty string when copying failed, which the tests check
// before they go on. QFile::copy does not overwrite, so a second copy under the same name in the
// same folder also gives an empty string. A folder that could not be made shows up the same way.
QString copyInto(const QString& source, const QString& dir, const QString& name)
{
    QDir().mkpath(dir);
    const QString target = dir + QLatin1Char('/') + name;
    return QFile::copy(source, target) ? target : QString();
}

// Hidden and system entries are listed too, so that a leftover temporary file cannot go unnoticed.
// Subfolders are neither listed nor searched, and a folder that does not exist gives an empty
// list. The order is by name, so "x(1).mp4" comes before "x.mp4", because "(" sorts before ".".
QStringList filesIn(const QString& dir)
{
    return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// Each line a JSON object with an event.
QList<QJsonObject> jsonLines(const QByteArray& out, QString* problem)
{
    // The first bad line ends the parsing: it is put into problem and the list comes back empty.
    // Nothing clears problem on success, so callers pass an empty string and check it afterwards,
    // since an empty list alone does not tell bad output from none.
    QList<QJsonObject> objects;
    for (const QByteArray& line : out.split('\n')) {
        // Splitting at the newline that ends the last line leaves an empty piece behind it, which
        // is no error.
        if (line.isEmpty())
            continue;
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(line, &error);
        if (error.error != QJsonParseError::NoError || !document.isObject()
            || !document.object().value(QLatin1String("event")).isString()) {
            *problem = QString::fromUtf8(line);
            return {};
        }
        objects.append(document.object());
    }
    return objects;
}

// Reduces the "done" lines to bare file names, sorted, so that they can be compared with filesIn()
// whatever order the conversions ended in. A name reported twice stays in the list twice, which
// shardsSplitTheInputs() depends on.
QStringList doneOutputs(const QList<QJsonObject>& lines)
{
    QStringList outputs;
    for (const QJsonObject& line : lines) {
        if (line.value(QLatin1String("event")).toString() == QLatin1String("done"))
            outputs.append(QFileInfo(line.value(QLatin1String("output")).toString()).fileName());
    }
    outputs.sort();
    return outputs;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, with init() before each test
// function and again before each of its data rows. A slot ending in _data is not a test but fills
// the rows for the one it is named after. A failed check returns from its function, so the steps
// after it are not run.
class TstCli : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void convertsFiles();
    void convertsFolder();
    void convertsCueSheet();
    void convertsDvdTitle();
    void convertsBluRayPlaylist();
    void damagedDiscIsNamedAndTheRunGoesOn();
    void convertsTaskList();
    void corruptInputFailsNamedWhileOthersConvert();
    void badArguments_data();
    void badArguments();
    void keepsExistingOutputs();
    void speaksTheSystemLanguage_data();
    void speaksTheSystemLanguage();
    void shardsSplitTheInputs();
    void shardsRunThroughParallel();
    void jobsConvertSideBySide_data();
    void jobsConvertSideBySide();
    void interruptLeavesNoOutput_data();
    void interruptLeavesNoOutput();
    void jsonLinesParse();
    void nameTemplateNamesCueTracks();
    void nameTemplateNamesFiles();
    void nameTemplateKeepsUnsafeTagsInTheFolder();
    void nameTemplateNamesFilesByTheirTags();
    void nameTemplateKeepsUnsafeFileTagsInTheFolder();
    void nameTemplateTakesCueTagsOverTheFiles();
    void keepMtimeGivesTheSourcesTime();
    void keepSmallerSourceRemovesBiggerOutput();

private:
    // Both only build a path. Neither folder exists after init(): copyInto() makes in/, and out/
    // is left to the program, except where a test needs a file there beforehand.
    QString inputDir() const { return m_dir->path() + QStringLiteral("/in"); }
    QString outputDir() const { return m_dir->path() + QStringLiteral("/out"); }

    // Owns the folder of the current test. Assigning a new one in init() destroys the old one,
    // which removes that folder with all its files.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TstCli::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TstCli::convertsFiles()
{
    const QString first = copyInto(clip("cli_a.mp4"), inputDir(), "first.mp4");
    const QString second = copyInto(clip("cli_b.mp4"), inputDir(), "second.mp4");
    QVERIFY(!first.isEmpty() && !second.isEmpty());
    // The output folder does not exist yet at this point, so the run also shows that the program
    // creates it.
    const Run result = run({ "-p", kVideoProfile, "-o", outputDir(), first, second });
    QVERIFY2(result.status == 0, qPrintable(result.said()));
    QCOMPARE(filesIn(outputDir()), (QStringList{ "first.mp4", "second.mp4" }));
    for (const QString& name : filesIn(outputDir())) {
        const MediaFacts facts = MediaFacts::read(outputDir() + QLatin1Char('/') + name);
        // Encoders pad sound and round to whole frames, so the length is compared with some room:
        // 0.7 to 1.3 s passes for a clip of 1 s, while an empty or cut-off output does not.
        QVERIFY2(qAbs(facts.duration() - 1.0) < 0.3, qPrintable(name));
    }
}

void TstCli::convertsFolder()
{
    QVERIFY(!copyInto(clip("cli_a.mp4"), inputDir(), "top.mp4").isEmpty());
    // One folder further down, so the program has to search the given folder to its depth. Since
    // filesIn() does not look into subfolders, finding inner.mp4 below also shows that the outputs
    // land side by side and the input's folders are not rebuilt.
    QVERIFY(!copyInto(clip("cli_b.mp4"), inputDir() + "/deeper", "inner.mp4").isEmpty());
    const Run result = run({ "-p", kVideoProfile, "-o", outputDir(), inputDir() });
    QVERIFY2(result.status == 0, qPrintable(result.said()));
    QCOMPARE(filesIn(outputDir()), (QStringList{ "inner.mp4", "top.mp4" }));
}

void TstCli::convertsCueSheet()
{
    QVERIFY(!CueFixtures::copyTo(CueFixtures::threeTones(), inputDir(), "album.flac").isEmpty());
    const QString sheet = CueFixtures::writeFile(inputDir(), "album.cue",
                                                 CueFixtures::threeToneSheet("album.flac"));
    const Run result = run({ "-p", kAudioProfile, "-o", outputDir(), sheet });
    QVERIFY2(result.status == 0, qPrintable(result.said()));
    const QStringList outputs = filesIn(outputDir());
    QVERIFY2(outputs.size() == 3, qPrintable(outputs.join(", ")));
    // Each track is its own part of the file, not the whole file.
    QList<double> lengths;
    for (const QString& output : outputs)
        lengths.append(MediaFacts::read(outputDir() + QLatin1Char('/') + output).duration());
    // Sorted so that the check does not depend on how the outputs are named. The expected lengths
    // are therefore listed from the last tone to the first, which works only while the fixture's
    // tones get shorter from one to the next.
    std::sort(lengths.begin(), lengths.end());
    const QList<double> expected{ CueFixtures::kToneLengths[2], CueFixtures::kToneLengths[1],
                                  CueFixtures::kToneLengths[0] };
    for (int n = 0; n < 3; ++n)
        QVERIFY2(qAbs(lengths.at(n) - expected.at(n)) < 0.15,
                 qPrintable(QStringLiteral("%1 s, not %2 s").arg(lengths.at(n)).arg(expected.at(n))));
}

void TstCli::convertsDvdTitle()
{
    const QString disc = DvdFixtures::mainDisc();
    QVERIFY2(!disc.isEmpty(), qPrintable(DvdFixtures::lastError()));
    // Title 1 of 3 s is not the first the disc lists: the only output, of that length.
    const Run result = run({ "-p", kVideoProfile, "-o", outputDir(), "--title", "1", disc });
    QVERIFY2(result.status == 0, qPrintable(result.said()));
    const QStringList outputs = filesIn(outputDir());
    QVERIFY2(outputs.size() == 1, qPrintable(outputs.join(", ")));
    const MediaFacts facts = MediaFacts::read(outputDir() + QLatin1Char('/') + outputs.first());
    QVERIFY2(qAbs(facts.duration() - 3.0) < 0.2, qPrintable(QString::number(facts.duration())));

    // Title 3 lasts half a second, too short for the list, as in the window.
    const Run missing = run({ "-p", kVideoProfile, "-o", outputDir(), "--title", "3", disc });
    QCOMPARE(missing.status, 1);
    QVERIFY2(missing.said().contains("title 3"), qPrintable(missing.said()));
    // Still the one file of the first run, which went to the same folder: asking for the missing
    // title wrote nothing.
    QCOMPARE(filesIn(outputDir()).size(), 1);
}

void TstCli::convertsBluRayPlaylist()
{
    const QString disc = m_dir->path() + "/disc";
    QVERIFY(QDir().mkpath(disc));
    QString error;
    QVERIFY2(BluRayTestDisc::write(disc, &error), qPrintable(error));
    // Playlist 10 of 12 s, which the disc lists after its longer playlist 800.
    const Run result = run({ "-p", kVideoProfile, "-o", outputDir(), "--title", "10", disc });
    QVERIFY2(result.status == 0, qPrintable(result.said()));
    const QStringList outputs = filesIn(outputDir());
    QVERIFY2(outputs.size() == 1, qPrintable(outputs.join(", ")));
    const MediaFacts facts = MediaFacts::read(outputDir() + QLatin1Char('/') + outputs.first());
    QVERIFY2(qAbs(facts.duration() - 12.0) < 0.3, qPrintable(QString::number(facts.duration())));
}

// mvconvert reads discs through the same disc reader process as the window: a playlist with no
// play items ends that disc with the message, and the file given after it still converts.
void TstCli::damagedDiscIsNamedAndTheRunGoesOn()
{
    const QString disc = m_dir->path() + "/damaged";
    QVERIFY(QDir().mkpath(disc));
    QString error;
    QVERIFY2(BluRayTestDisc::write(disc, &error), qPrintable(error));
    QFile playlist(disc + "/BDMV/PLAYLIST/00800.mpls");
    QVERIFY(playlist.open(QIODevice::ReadWrite));
    QByteArray bytes = playlist.readAll();
    // The four bytes at offset 8 hold, highest byte first, where the play list section begins. The
    // number of play items is the two-byte value 6 bytes into that section, so clearing bytes 6
    // and 7 makes it 0 and leaves everything else in the file as it was.
    const int playList = int(qFromBigEndian<quint32>(bytes.constData() + 8));
    // The last byte changed is at playList + 7, so the section's first 8 bytes must lie within the
    // file before they are written to.
    QVERIFY(playList + 8 <= bytes.size());
    bytes[playList + 6] = 0;
    bytes[playList + 7] = 0;
    // Reading left the position at the end, and without the seek the bytes would be appended. The
    // length is unchanged, so writing from the start covers the old content exactly.
    QVERIFY(playlist.seek(0) && playlist.write(bytes) == bytes.size());
    playlist.close();

    // The damaged disc is given first on purpose: the one output counted below can then only come
    // from the run going on after the failure.
    const Run result = run({ "-p", kVideoProfile, "-o", outputDir(), disc, TestMedia::videoWithAudio() });
    QCOMPARE(result.status, 1);
    QVERIFY2(result.said().contains("This disc is damaged and cannot be read.")
                 && result.said().contains("The playlist 00800.mpls has no play items."),
             qPrintable(result.said()));
    QCOMPARE(filesIn(outputDir()).size(), 1);
}

// The list is written by the window's own saver, from a model as the window holds it; one of
// its rows names a file that is gone by the time the list is converted.
void TstCli::convertsTaskList()
{
    const QString kept = copyInto(clip("cli_a.mp4"), inputDir(), "kept.mp4");
    const QString gone = copyInto(clip("cli_b.mp4"), inputDir(), "gone.mp4");
    const QString listPath = m_dir->path() + "/tasks.json";
    {
        // The block ends before the program starts, so the model and the saver are gone by then
        // and cannot touch the list while it is read. The order of the declarations matters as
        // well: the saver points to the model, and the model to the profiles and the filter, and
        // objects are destroyed in reverse order.
        MvProfileModel profiles(JoSettings::instance()->presetDir());
        MvFileInputFilter filter;
        MvVideoModel model;
        model.setProfileModel(&profiles);
        model.setFileInputFilter(&filter);
        const QModelIndex profile = profiles.indexOfProfile(kAudioProfile);
        QVERIFY(profile.isValid());
        QString error;
        QVERIFY2(model.appendFileQuietly(kept, profile, &error), qPrintable(error));
        QVERIFY2(model.appendFileQuietly(gone, profile, &error), qPrintable(error));
        MvTaskListSaver saver(&model);
        saver.setFilePath(listPath);
        QVERIFY2(saver.saveNow(&error), qPrintable(error));
    }
    // Removed only after the list was saved, so that its row is in the list but the file behind it
    // is not there.
    QVERIFY(QFile::remove(gone));
    // The bytes of the list as saved, to be compared with those found after the run.
    const QByteArray before = [&] {
        QFile file(listPath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    // The list's own profile (sound only) wins over the command line's.
    // Named relative to the program's working folder, as typed in a shell.
    const Run result = run({ "-p", kVideoProfile, "-o", outputDir(), "--task-list", "tasks.json" },
                           m_dir->path());
    // One missing file is enough for status 1, even though the other row is converted, as the
    // checks below show.
    QVERIFY2(result.status == 1, qPrintable(result.said()));
    QVERIFY2(result.said().contains("gone.mp4"), qPrintable(result.said()));
    QCOMPARE(filesIn(outputDir()), QStringList{ "kept.m4a" });
    QCOMPARE(MediaFacts::read(outputDir() + "/kept.m4a").streamCount("video"), 0);
    // Read, never written or moved.
    QFile file(listPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
}

void TstCli::corruptInputFailsNamedWhileOthersConvert()
{
    const QString good = clip("cli_a.mp4");
    QVERIFY(!copyInto(good, inputDir(), "a_good.mp4").isEmpty());
    QVERIFY(!copyInto(clip("cli_b.mp4"), inputDir(), "c_good.mp4").isEmpty());
    QFile source(good);
    QVERIFY(source.open(QIODevice::ReadOnly));
    // The name sorts between the two good files, so that with inputs taken by name one good file
    // comes before the failure and one after it.
    QFile broken(inputDir() + "/b_broken.mp4");
    QVERIFY(broken.open(QIODevice::WriteOnly));
    // Only the first quarter of a real film is written, so the file starts like a proper one but
    // breaks off. That is a different case from the junk in jsonLinesParse(), which is not media
    // from its first byte on.
    broken.write(source.read(source.size() / 4));
    broken.close();
    const Run result = run({ "-p", kVideoProfile, "-o", outputDir(), inputDir() });
    QCOMPARE(result.status, 1);
    QVERIFY2(result.said().contains("b_broken.mp4"), qPrintable(result.said()));
    QCOMPARE(filesIn(outputDir()), (QStringList{ "a_good.mp4", "c_good.mp4" }));
    for (const QString& name : filesIn(outputDir())) {
        const MediaFacts facts = MediaFacts::read(outputDir() + QLatin1Char('/') + name);
        QVERIFY2(qAbs(facts.duration() - 1.0) < 0.3, qPrintable(name));
    }
}

// Each row holds a command line and a piece of text the error message must contain. IN and OUT
// stand for the folders, because Qt Test calls this function before init(): at this point the
// folder of the coming test does not exist, and m_dir may still be null.
void TstCli::badArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("named");
    QTest::newRow("unknown profile") << QStringList{ "-p", "No Such Profile", "-o", "OUT", "IN" }
                                     << "No Such Profile";
    QTest::newRow("missing input") << QStringList{ "-p", kVideoProfile, "-o", "OUT", "IN/none.mp4" }
                                   << "none.mp4";
    QTest::newRow("missing folder") << QStringList{ "-p", kVideoProfile, "-o", "OUT", "IN/nowhere" }
                                    << "nowhere";
    // The message is expected to give the long name of the option that is missing.
    QTest::newRow("no output folder") << QStringList{ "-p", kVideoProfile, "IN" } << "--output-dir";
    // A share is written as its number and the count of shares, counted from 1, so there is no
    // third of two.
    QTest::newRow("bad shard") << QStringList{ "-p", kVideoProfile, "-o", "OUT", "--shard", "3/2", "IN" }
                               << "3/2";
    QTest::newRow("unknown option") << QStringList{ "--frobnicate" } << "--frobnicate";
    QTest::newRow("unknown name field")
        << QStringList{ "-p", kVideoProfile, "-o", "OUT", "--name-template", "{name}-{nope}", "IN" }
        << "{nope}";
    QTest::newRow("open name field")
        << QStringList{ "-p", kVideoProfile, "-o", "OUT", "--name-template", "{track", "IN" }
        << "not closed";
}

void TstCli::badArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, named);
    QVERIFY(!copyInto(clip("cli_a.mp4"), inputDir(), "a.mp4").isEmpty());
    // IN is matched at the start only, so that "IN/none.mp4" becomes the input folder followed by
    // "/none.mp4". OUT has to be the whole argument. Both patterns run over every argument of the
    // row, so a new row must not have another argument that begins with IN.
    arguments.replaceInStrings(QRegularExpression("^IN"), inputDir());
    arguments.replaceInStrings(QRegularExpression("^OUT$"), outputDir());
    const Run result = run(arguments);
    // Status 2 sets a command line that cannot be used apart from a run in which a conversion
    // failed, which gives 1. There is a good input in the folder, so the empty output folder shows
    // that nothing was started.
    QCOMPARE(result.status, 2);
    QVERIFY2(result.said().contains(named), qPrintable(result.said()));
    QVERIFY(filesIn(outputDir()).isEmpty());
}

void TstCli::speaksTheSystemLanguage_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("said");
    // The quotation marks around the name are part of the German translation and lie outside
    // ASCII, which is why the test decodes the message as UTF-8.
    QTest::newRow("German") << "de_DE.UTF-8" << QStringLiteral("Es gibt kein Profil \u201ENo Such Profile\u201C");
    QTest::newRow("English") << "C" << "There is no profile \"No Such Profile\"";
}

// The program chooses its language as the window does: with no choice saved, the system's.
void TstCli::speaksTheSystemLanguage()
{
    QFETCH(QString, lang);
    QFETCH(QString, said);
    QVERIFY(!copyInto(clip("cli_a.mp4"), inputDir(), "a.mp4").isEmpty());
    QProcessEnvironment environment = headlessEnvironment();
    // These three take precedence over LANG. Left in place, the settings of the machine running
    // the test would decide the language and not the row.
    for (const char* name : { "LANGUAGE", "LC_ALL", "LC_MESSAGES" })
        environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("LANG"), lang);
    // An unknown profile is a quick way to get a translated message, as the program ends before
    // converting anything.
    const Run result = run({ "-p", "No Such Profile", "-o", outputDir(), inputDir() }, QString(),
                           environment);
    QCOMPARE(result.status, 2);
    // Only standard error is searched, and it is decoded as UTF-8 here, because said() would go by
    // the locale of this process and could garble the German quotation marks.
    QVERIFY2(QString::fromUtf8(result.err).contains(said), result.err.constData());
}

void TstCli::keepsExistingOutputs()
{
    const QString input = copyInto(clip("cli_a.mp4"), inputDir(), "same.mp4");
    QVERIFY(QDir().mkpath(outputDir()));
    // The input is called same.mp4 too, so its output would get exactly this name. The text is not
    // media, which makes it easy to tell whether the file was replaced.
    QFile existing(outputDir() + "/same.mp4");
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.write("keep me");
    existing.close();
    // Opens the file anew at each call, so it gives what is on disk after the latest run.
    const auto content = [&] {
        QFile file(outputDir() + "/same.mp4");
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };

    // The three runs share this one existing file, so their order matters: refusing and skipping
    // must leave the text in place, and --overwrite comes last because it destroys it.
    const Run refused = run({ "-p", kVideoProfile, "-o", outputDir(), input });
    QCOMPARE(refused.status, 1);
    QVERIFY2(refused.said().contains("exists"), qPrintable(refused.said()));
    QCOMPARE(content(), QByteArray("keep me"));

    // Skipping was asked for, so unlike the refusal above it counts as success.
    const Run skipped = run({ "-p", kVideoProfile, "-o", outputDir(), "--skip-existing", input });
    QVERIFY2(skipped.status == 0, qPrintable(skipped.said()));
    QCOMPARE(content(), QByteArray("keep me"));
    QCOMPARE(filesIn(outputDir()), QStringList{ "same.mp4" });

    const Run replaced = run({ "-p", kVideoProfile, "-o", outputDir(), "--overwrite", input });
    QVERIFY2(replaced.status == 0, qPrintable(replaced.said()));
    // A video stream can only be found if the text was really replaced by a converted film.
    QCOMPARE(MediaFacts::read(outputDir() + "/same.mp4").streamCount("video"), 1);
}

// Two folders hold files of the same names: each run names the outputs as a run over all the
// inputs would, so that the shares never write the same file.
void TstCli::shardsSplitTheInputs()
{
    for (int n = 0; n < 5; ++n) {
        // Files 0 to 2 go to folder a as part0, part1 and part2, and files 3 and 4 to folder b as
        // part0 and part1. So two names occur twice, and the five outputs need names that tell
        // them apart.
        const QString folder = inputDir() + (n < 3 ? "/a" : "/b");
        const QString name = QStringLiteral("part%1.mp4").arg(n % 3);
        QVERIFY(!copyInto(clip(n % 2 ? "cli_a.mp4" : "cli_b.mp4"), folder, name).isEmpty());
    }
    QStringList seen;
    for (int shard = 1; shard <= 2; ++shard) {
        const Run result = run({ "--json", "-p", kVideoProfile, "-o", outputDir(), "--shard",
                                 QStringLiteral("%1/2").arg(shard), inputDir() });
        QVERIFY2(result.status == 0, qPrintable(result.said()));
        QString problem;
        const QStringList outputs = doneOutputs(jsonLines(result.out, &problem));
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        // Five inputs over two shares make 3 and 2. Which share gets the larger part is left open.
        QVERIFY2(outputs.size() == 2 || outputs.size() == 3, qPrintable(outputs.join(", ")));
        seen += outputs;
    }
    seen.sort();
    const QStringList written = filesIn(outputDir());
    // The reported names of both runs together must equal the folder's content. Had both shares
    // written the same file, its name would be in seen twice but in the folder only once. The
    // check below adds that there are five files, so no input was left out.
    QCOMPARE(seen, written);
    QCOMPARE(QSet<QString>(written.cbegin(), written.cend()).size(), 5);
}

// The README's form for several machines, run here on one: GNU parallel starts both shares, and
// every input is converted by exactly one of them.
void TstCli::shardsRunThroughParallel()
{
    const QString parallel = QStandardPaths::findExecutable(QStringLiteral("parallel"));
    QVERIFY2(!parallel.isEmpty(), "GNU parallel is missing (scripts/install-deps.sh installs it)");
    QStringList rows;
    QStringList outputs;
    for (int n = 0; n < 5; ++n) {
        const QString name = QStringLiteral("p%1").arg(n);
        QVERIFY(!copyInto(clip(n % 2 ? "cli_a.mp4" : "cli_b.mp4"), inputDir(), name + ".mp4")
                     .isEmpty());
        // The "start" lines are expected to name an input without its extension, so "p0" goes into
        // rows and "p0.mp4" into outputs.
        rows.append(name);
        outputs.append(name + ".mp4");
    }
    // -q hands the profile's name with its spaces and brackets to the program as one argument.
    QProcess process;
    process.setProcessEnvironment(headlessEnvironment());
    // The --jobs before the program's name belongs to parallel and lets both shares run at once;
    // what follows the name goes to the converter. The values after ":::" are put in for {}, which
    // makes the two shares 1/2 and 2/2.
    process.start(parallel, { "--will-cite", "-q", "--jobs", "2", QStringLiteral(MV_CONVERT_PROGRAM),
                              "--json", "--shard", "{}/2", "-p", kVideoProfile, "-o", outputDir(),
                              inputDir(), ":::", "1", "2" });
    QVERIFY(process.waitForFinished(240000));
    // Parallel holds back the output of each job and prints it in one piece, so the JSON lines of
    // the two shares do not run into each other.
    const QByteArray out = process.readAllStandardOutput();
    const QString said = QString::fromLocal8Bit(process.readAllStandardError() + out);
    QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
             qPrintable(said));
    QString problem;
    QStringList started;
    // Each run of the program prints one "finished" line, so two of them mean that both shares
    // came to their end.
    int finishedRuns = 0;
    for (const QJsonObject& line : jsonLines(out, &problem)) {
        const QString event = line.value(QLatin1String("event")).toString();
        if (event == QLatin1String("start"))
            started.append(line.value(QLatin1String("input")).toString());
        else if (event == QLatin1String("finished"))
            ++finishedRuns;
    }
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(finishedRuns, 2);
    // Each input's row started once, in one share or the other, and wrote its one output.
    started.sort();
    QCOMPARE(started, rows);
    QCOMPARE(filesIn(outputDir()), outputs);
}

void TstCli::jobsConvertSideBySide_data()
{
    QTest::addColumn<int>("jobs");
    QTest::addColumn<int>("mostAtOnce");
    QTest::newRow("one at a time") << 1 << 1;
    QTest::newRow("three at once") << 3 << 3;
}

// How many tasks had started and not yet ended at any one time, from the JSON lines.
void TstCli::jobsConvertSideBySide()
{
    QFETCH(int, jobs);
    QFETCH(int, mostAtOnce);
    // Three inputs are the fewest that can show three tasks at once.
    for (int n = 0; n < 3; ++n)
        QVERIFY(!copyInto(clip("cli_a.mp4"), inputDir(), QStringLiteral("j%1.mp4").arg(n)).isEmpty());
    const Run result = run({ "--json", "--jobs", QString::number(jobs), "-p", kVideoProfile, "-o",
                             outputDir(), inputDir() });
    QVERIFY2(result.status == 0, qPrintable(result.said()));
    QString problem;
    int running = 0;
    int most = 0;
    for (const QJsonObject& line : jsonLines(result.out, &problem)) {
        const QString event = line.value(QLatin1String("event")).toString();
        // Follows the tasks through the lines: three starts in a row bring the peak to 3, while
        // start, done, start, done never gets above 1. A task that fails has no "done" line and
        // would stay counted, so the exit status is checked before this loop.
        if (event == QLatin1String("start"))
            most = std::max(most, ++running);
        else if (event == QLatin1String("done"))
            --running;
    }
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // An exact match in both rows: more tasks than allowed would fail it, and so would three jobs
    // that never all overlap.
    QCOMPARE(most, mostAtOnce);
    QCOMPARE(filesIn(outputDir()).size(), 3);
}

void TstCli::interruptLeavesNoOutput_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGINT") << int(SIGINT);
    QTest::newRow("SIGTERM") << int(SIGTERM);
}

void TstCli::interruptLeavesNoOutput()
{
    QFETCH(int, signalNumber);
    // A minute at 25 frames a second is 1500 frames, enough work for the signal to arrive while
    // the conversion is still going on.
    const QString input = copyInto(
        TestMedia::make("cli_long.mp4",
                        { "-f", "lavfi", "-i", "testsrc=size=320x240:rate=25:duration=60", "-c:v",
                          "mpeg4", "-q:v", "5" }),
        inputDir(), "long.mp4");
    QVERIFY(!input.isEmpty());
    QProcess process;
    startProgram(process, { "--json", "-p", kVideoProfile, "-o", outputDir(), input });
    QVERIFY(process.waitForStarted());
    // Once the conversion is under way, and before it is done.
    QByteArray out;
    bool underWay = false;
    // Waiting returns false on a timeout and also when the program ends, so the loop cannot hang.
    // The output is gathered in out and searched as a whole, because one line may arrive split
    // over two reads. The search is for the exact text, without spaces around the colon.
    while (!underWay && process.waitForReadyRead(60000)) {
        out += process.readAllStandardOutput();
        underWay = out.contains("\"event\":\"progress\"");
    }
    QVERIFY2(underWay, out.constData());
    QVERIFY(!out.contains("\"event\":\"done\""));
    // A return of 0 means only that the signal was sent. How the program took it is seen from the
    // way it ends.
    QCOMPARE(::kill(pid_t(process.processId()), signalNumber), 0);
    QVERIFY(process.waitForFinished(60000));
    // Both ways of ending are accepted, dying from the signal or catching it and leaving with an
    // error, but not an exit that looks like success.
    QVERIFY(process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0);
    // Neither the output nor its unfinished temporary file.
    QVERIFY2(filesIn(outputDir()).isEmpty(), qPrintable(filesIn(outputDir()).join(", ")));
}

void TstCli::jsonLinesParse()
{
    const QString input = copyInto(clip("cli_a.mp4"), inputDir(), "one.mp4");
    QFile junk(inputDir() + "/junk.mp4");
    QVERIFY(junk.open(QIODevice::WriteOnly));
    // Junk next to a good file makes one run produce all five kinds of line: "failed" comes from
    // this file, "progress" and "done" from the other. It is also the reason why status 1 is
    // expected.
    junk.write("not a media file at all");
    junk.close();
    const Run result = run({ "--json", "-p", kVideoProfile, "-o", outputDir(), inputDir() });
    QCOMPARE(result.status, 1);
    QString problem;
    const QList<QJsonObject> lines = jsonLines(result.out, &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QSet<QString> events;
    for (const QJsonObject& line : lines)
        events.insert(line.value(QLatin1String("event")).toString());
    for (const char* event : { "start", "progress", "done", "failed", "finished" })
        QVERIFY2(events.contains(QLatin1String(event)), event);
    // Standard output holds nothing but those lines.
    QCOMPARE(lines.size(), result.out.count('\n'));
}

// Each track's name made of its number, performer, title and the sheet's date, as the tags it
// is written with say; the title's ":", "/" and "?" are no part of a file name.
void TstCli::nameTemplateNamesCueTracks()
{
    QVERIFY(!CueFixtures::copyTo(CueFixtures::threeTones(), inputDir(), "album.flac").isEmpty());
    const QString sheet = CueFixtures::writeFile(inputDir(), "album.cue",
                                                 CueFixtures::threeToneSheet("album.flac"));
    // The ":02" pads the number to two digits, so track 1 becomes "01".
    const Run result = run({ "-p", kAudioProfile, "-o", outputDir(), "--name-template",
                             "{track:02} {artist} - {title} ({date})", sheet });
    QVERIFY2(result.status == 0, qPrintable(result.said()));
    const QStringList expected{ "01 Ann - Low (2026).m4a", "02 The Band - Mid AB (2026).m4a",
                                "03 The Band - High (2026).m4a" };
    QCOMPARE(filesIn(outputDir()), expected);
    // The tag keeps the title in full, "Mid: A/B?", while the file name has only "Mid AB".
    // Cleaning up the name must not reach the tags.
    const QStringList titles{ "Low", "Mid: A/B?", "High" };
    const QStringList artists{ "Ann", "The Band", "The Band" };
    for (int n = 0; n < 3; ++n) {
        const MediaFacts facts = MediaFacts::read(outputDir() + QLatin1Char('/') + expected.at(n));
        QVERIFY2(facts.isValid(), qPrintable(facts.error()));
        QCOMPARE(facts.formatTag("title"), titles.at(n));
        QCOMPARE(facts.formatTag("artist"), artists.at(n));
        // The track tag may carry the total as well, as in "1/3", so only the part before the
        // slash is compared.
        QCOMPARE(facts.formatTag("track").section(QLatin1Char('/'), 0, 0).toInt(), n + 1);
        QCOMPARE(facts.formatTag("date"), QStringLiteral("2026"));
    }
}

// The profile's name and the frame size the file is written with, as ffprobe reads it back;
// two files that come to the same name are numbered.
void TstCli::nameTemplateNamesFiles()
{
    const QString first = copyInto(clip("cli_a.mp4"), inputDir(), "first.mp4");
    const QString second = copyInto(clip("cli_b.mp4"), inputDir() + "/other", "first.mp4");
    QVERIFY(!first.isEmpty() && !second.isEmpty());
    const Run result = run({ "-p", kVideoProfile, "-o", outputDir(), "--name-template",
                             "{name} {profile} {width}x{height}", first, second });
    QVERIFY2(result.status == 0, qPrintable(result.said()));
    const QStringList outputs = filesIn(outputDir());
    QVERIFY2(outputs.size() == 2, qPrintable(outputs.join(", ")));
    // The size is read from an output and not assumed to be that of the clip, since the profile
    // may change it. Both clips have the same size, so either output will do.
    const QSize size = MediaFacts::read(outputDir() + QLatin1Char('/') + outputs.first()).videoSize();
    QVERIFY(size.isValid());
    const QString base = QStringLiteral("first %1 %2x%3").arg(kVideoProfile).arg(size.width()).arg(size.height());
    // The numbered file is listed first only because of the sorting: "(" comes before ".".
    QCOMPARE(outputs, (QStringList{ base + "(1).mp4", base + ".mp4" }));
}

// Titles that would climb out of the output folder, name a hidden file or nothing at all: every
// output lands in the folder, none hidden, none above it.
void TstCli::nameTemplateKeepsUnsafeTagsInTheFolder()
{
    QVERIFY(!CueFixtures::copyTo(CueFixtures::threeTones(), inputDir(), "album.flac").isEmpty());
    QByteArray text = CueFixtures::threeToneSheet("album.flac");
    // These texts must match the fixture's sheet exactly, otherwise nothing is replaced. For two
    // of the titles the check for the names below would notice.
    text.replace("TITLE \"Low\"", "TITLE \"../../escaped\"");
    text.replace("TITLE \"Mid: A/B?\"", "TITLE \"..\"");
    text.replace("TITLE \"High\"", "TITLE \"/etc/.hidden\"");
    const QString sheet = CueFixtures::writeFile(inputDir(), "unsafe.cue", text);
    const Run result = run({ "-p", kAudioProfile, "-o", outputDir(), "--name-template", "{title}",
                             sheet });
    QVERIFY2(result.status == 0, qPrintable(result.said()));
    const QStringList outputs = filesIn(outputDir());
    QVERIFY2(outputs.size() == 3, qPrintable(outputs.join(", ")));
    // Without its slashes and leading dots "../../escaped" comes down to "escaped", and
    // "/etc/.hidden" to "etc.hidden", where the dot is no longer at the start. Nothing is left of
    // "..", so for that track only the count and the missing leading dot are checked, not the name
    // itself.
    QVERIFY2(outputs.contains("escaped.m4a") && outputs.contains("etc.hidden.m4a"),
             qPrintable(outputs.join(", ")));
    for (const QString& name : outputs)
        QVERIFY2(!name.startsWith(QLatin1Char('.')), qPrintable(name));
    // Nothing was written beside the folders of the run.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             (QStringList{ "in", "out" }));
    QCOMPARE(QDir(inputDir()).entryList(QDir::Files), (QStringList{ "album.flac", "unsafe.cue" }));
}

namespace {

// A second of sound carrying tags as a tagging program would write them.
QString taggedSound(const QString& name, const QStringList& tags)
{
    // Each tag is given as "name=value" and gets its own -metadata option. With an empty list the
    // sound is made without any tags, which is how the untagged file comes about.
    QStringList args{ "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=44100:duration=1" };
    for (const QString& tag : tags)
        args << QStringLiteral("-metadata") << tag;
    return TestMedia::make(name, args);
}

} // namespace

// Plain files are named by their own tags as CUE tracks are by theirs, in whatever container
// keeps them; one without tags is named as it always was.
void TstCli::nameTemplateNamesFilesByTheirTags()
{
    // The track is given with a total here and without one in the next file. Only the number
    // itself goes into the name: "3/12" becomes "03" and "4" becomes "04".
    const QString flac = copyInto(taggedSound("cli_tagged.flac", { "title=Low", "artist=Ann",
                                                                   "album=Tones", "date=2026",
                                                                   "track=3/12" }),
                                  inputDir(), "a.flac");
    const QString m4a = copyInto(taggedSound("cli_tagged.m4a", { "title=High", "artist=The Band",
                                                                 "date=2025", "track=4" }),
                                 inputDir(), "b.m4a");
    const QString plain = copyInto(taggedSound("cli_untagged.flac", {}), inputDir(), "plain.flac");
    QVERIFY2(!flac.isEmpty() && !m4a.isEmpty() && !plain.isEmpty(),
             qPrintable(TestMedia::lastError()));
    const Run result = run({ "-p", kAudioProfile, "-o", outputDir(), "--name-template",
                             "{track:02} {artist} - {title} ({date})", flac, m4a });
    QVERIFY2(result.status == 0, qPrintable(result.said()));
    QCOMPARE(filesIn(outputDir()),
             (QStringList{ "03 Ann - Low (2026).m4a", "04 The Band - High (2025).m4a" }));
    const MediaFacts facts = MediaFacts::read(outputDir() + "/03 Ann - Low (2026).m4a");
    QVERIFY2(facts.isValid(), qPrintable(facts.error()));
    QCOMPARE(facts.formatTag("title"), QStringLiteral("Low"));

    // With no title the template "{name} {title}" would end in a space. The expected name is
    // "plain.m4a", so the empty field must not leave a trace.
    const Run untagged = run({ "-p", kAudioProfile, "-o", outputDir() + "/plain",
                               "--name-template", "{name} {title}", plain });
    QVERIFY2(untagged.status == 0, qPrintable(untagged.said()));
    QCOMPARE(filesIn(outputDir() + "/plain"), QStringList{ "plain.m4a" });
}

// A file's tags that would climb out of the output folder or name a hidden file: the output
// lands in the folder, not hidden, and nothing is written beside it.
void TstCli::nameTemplateKeepsUnsafeFileTagsInTheFolder()
{
    const QString input = copyInto(taggedSound("cli_unsafe_tags.flac",
                                               { "title=../../escaped", "artist=..", "track=1" }),
                                   inputDir(), "unsafe.flac");
    QVERIFY2(!input.isEmpty(), qPrintable(TestMedia::lastError()));
    // The slash in the template is a separate case from those in the tags. Filled in, it reads
    // "../../../escaped", and the result is one plain name in the output folder, not a subfolder.
    const Run result = run({ "-p", kAudioProfile, "-o", outputDir(), "--name-template",
                             "{artist}/{title}", input });
    QVERIFY2(result.status == 0, qPrintable(result.said()));
    QCOMPARE(filesIn(outputDir()), QStringList{ "escaped.m4a" });
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             (QStringList{ "in", "out" }));
    QCOMPARE(QDir(inputDir()).entryList(QDir::Files), QStringList{ "unsafe.flac" });
}

// The tags of the file a sheet cuts describe the whole of it: its tracks keep the sheet's.
void TstCli::nameTemplateTakesCueTagsOverTheFiles()
{
    // The sound is copied as it is and only the tags are added, so the sheet's cuts still fit.
    // Whole, Somebody and track 9 are values the sheet does not have; if one of them turned up in
    // an output name, the file's tags would have won over the sheet's.
    const QString tagged = TestMedia::make(
        "cli_tagged_three_tones.flac",
        { "-i", CueFixtures::threeTones(), "-metadata", "title=Whole", "-metadata",
          "artist=Somebody", "-metadata", "track=9", "-c", "copy" });
    QVERIFY2(!tagged.isEmpty(), qPrintable(TestMedia::lastError()));
    QVERIFY(!CueFixtures::copyTo(tagged, inputDir(), "album.flac").isEmpty());
    const QString sheet = CueFixtures::writeFile(inputDir(), "album.cue",
                                                 CueFixtures::threeToneSheet("album.flac"));
    const Run result = run({ "-p", kAudioProfile, "-o", outputDir(), "--name-template",
                             "{track:02} {artist} - {title}", sheet });
    QVERIFY2(result.status == 0, qPrintable(result.said()));
    QCOMPARE(filesIn(outputDir()), (QStringList{ "01 Ann - Low.m4a", "02 The Band - Mid AB.m4a",
                                                 "03 The Band - High.m4a" }));
}

void TstCli::keepMtimeGivesTheSourcesTime()
{
    const QString input = copyInto(clip("cli_a.mp4"), inputDir(), "dated.mp4");
    QVERIFY(!input.isEmpty());
    // A whole second, long past, and in UTC: it survives file systems that keep no fractions,
    // cannot be the time of the run, and does not depend on the local time zone.
    const QDateTime when(QDate(2003, 4, 5), QTime(6, 7, 8), Qt::UTC);
    {
        // Setting the time needs an open file, and Append opens it for writing without emptying
        // it. The block closes the file before the program reads it.
        QFile source(input);
        QVERIFY(source.open(QIODevice::Append));
        QVERIFY(source.setFileTime(when, QFileDevice::FileModificationTime));
    }
    // The counter-check: without the option the output must not have the source's time, or the
    // second run would prove nothing. It has its own folder so that its file is not in the way of
    // that run.
    const Run plain = run({ "-p", kVideoProfile, "-o", outputDir() + "/plain", input });
    QVERIFY2(plain.status == 0, qPrintable(plain.said()));
    QVERIFY(QFileInfo(outputDir() + "/plain/dated.mp4").lastModified().toUTC() != when);

    const Run kept = run({ "-p", kVideoProfile, "-o", outputDir(), "--keep-mtime", input });
    QVERIFY2(kept.status == 0, qPrintable(kept.said()));
    QCOMPARE(QFileInfo(outputDir() + "/dated.mp4").lastModified().toUTC(), when);
}

// A small MP3 made into 16-bit PCM grows and is removed, counted as skipped with both sizes; a
// 32-bit PCM source shrinks and is converted. The sources stay.
void TstCli::keepSmallerSourceRemovesBiggerOutput()
{
    // At 16 kbit/s one second takes about 2000 bytes, but as 16-bit PCM with 8000 samples it takes
    // 16000, so this output is bigger than its source. The WAV below has 4 bytes a sample, about
    // 32000 bytes, and comes down to half of that at the same rate.
    const QString grows = TestMedia::make(
        QStringLiteral("keep-smaller-grows.mp3"),
        { "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=8000:duration=1", "-c:a",
          "libmp3lame", "-b:a", "16k" });
    const QString shrinks = TestMedia::make(
        QStringLiteral("keep-smaller-shrinks.wav"),
        { "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=8000:duration=1", "-c:a",
          "pcm_s32le" });
    QVERIFY2(!grows.isEmpty() && !shrinks.isEmpty(), qPrintable(TestMedia::lastError()));
    const QString mp3 = copyInto(grows, inputDir(), "grows.mp3");
    const QString wav = copyInto(shrinks, inputDir(), "shrinks.wav");
    const QString profile = QStringLiteral("WAV Audio (PCM)");

    // Shows that both files convert with this profile when the option is not given, so a missing
    // grows.wav in the next run is due to the option and not to a failure.
    const Run plain = run({ "-p", profile, "-o", outputDir() + "/plain", mp3, wav });
    QVERIFY2(plain.status == 0, qPrintable(plain.said()));
    QCOMPARE(filesIn(outputDir() + "/plain"), (QStringList{ "grows.wav", "shrinks.wav" }));

    const Run kept = run({ "-p", profile, "-o", outputDir(), "--keep-smaller-source", "--json",
                           mp3, wav });
    // Removing a bigger output is what was asked for, so the run still counts as a success.
    QVERIFY2(kept.status == 0, qPrintable(kept.said()));
    QCOMPARE(filesIn(outputDir()), QStringList{ "shrinks.wav" });
    QString problem;
    const QList<QJsonObject> lines = jsonLines(kept.out, &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QStringList skipped;
    for (const QJsonObject& line : lines) {
        if (line.value(QLatin1String("event")).toString() == QLatin1String("skipped")) {
            skipped.append(QFileInfo(line.value(QLatin1String("output")).toString()).fileName());
            QVERIFY2(line.value(QLatin1String("reason")).toString().contains("bigger than its source"),
                     qPrintable(QJsonDocument(line).toJson()));
        }
    }
    // The two files must be reported apart: the removed one only as "skipped" and not as "done" as
    // well, although it had been converted.
    QCOMPARE(skipped, QStringList{ "grows.wav" });
    QCOMPARE(doneOutputs(lines), QStringList{ "shrinks.wav" });
    QVERIFY(QFileInfo(mp3).isFile() && QFileInfo(wav).isFile());
}

int main(int argc, char** argv)
{
    // Made before the application object and kept until main() returns, so it is in place for
    // every test. If it cannot be set up, the program ends with 1 and no test is run.
    PrivateHome home;
    if (!home.isValid())
        return 1;
    QCoreApplication app(argc, argv);
    // Qt builds its paths for settings and data from these two names, so they are set before the
    // first test asks JoSettings for the preset folder.
    QCoreApplication::setOrganizationName(QStringLiteral("MvConverter"));
    QCoreApplication::setApplicationName(QStringLiteral("MvConverter"));
    TstCli test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_cli.moc"
