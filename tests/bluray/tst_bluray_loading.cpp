// Loading Blu-ray folders into the task model: both modes' trees, switching between them,
// replacing a disc, cancelling, damaged and protected discs, the remedies box and the
// service's message document.

#include "bdmvwriter.h"
#include "bluraytestdisc.h"

#include "support/mediafacts.h"
#include "support/solidthumbnailprovider.h"
#include "support/testmedia.h"

#include "loading/mvadddvdprocessingdlg.h"
#include "loading/mvbditem.h"
#include "loading/mvdiscpath.h"
#include "loading/mvbdmediaitem.h"
#include "loading/mvdiscitem.h"
#include "loading/mvloadbdthread.h"
#include "loading/raichmessagebox.h"
#include "model/mvmediainputitem.h"
#include "model/mvmediaoutputitem.h"
#include "model/mvvideomodel.h"
#include "model/mvvideomodelitemcontainer.h"

#include "engine/blurayinforeader.h"
#include "engine/mediaconverter.h"
#include "engine/mediarecords.h"
#include "framework/jodialogbase.h"
#include "framework/jofileutils.h"
#include "framework/joproductinfo.h"
#include "framework/joscriptedmessageanswerer.h"
#include "framework/josettings.h"
#include "profiles/mvprofilemodel.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSet>
#include <QStyle>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <functional>
#include <memory>

using Item = MvVideoModelItem;

namespace {

// The list is passed to setShownColumns() without a count, so the nullptr at its end has to stay
// last when columns are added.
const char* const kColumns[] = { Item::mvvideo_column_name, Item::mvvideo_column_output,
                                 Item::mvvideo_column_filepath, nullptr };
// This has to match a profile name of MvProfileModel exactly. initTestCase() looks it up once and
// stops the run if no valid index comes back.
const QString kMp4 = QStringLiteral("MP4 Video (H.264 + AAC)");

// Answers the dialogs of a load: records the progress dialogs (and lets them run), cancels
// when the progress text says so, and closes the remedies box.
class DialogWatch
{
public:
    // The answerer is installed for the whole process and captures this, so a watch has to stay
    // where it was built and live until the load has returned. The counters and texts it fills are
    // read by the test afterwards.
    DialogWatch()
    {
        // The previous answerer is kept so that the destructor can put it back. In the callback,
        // returning false lets the dialog run as usual, while returning true ends it at once with
        // the value put in *result.
        m_previous = JoDialogBase::setExecAnswerer([this](JoDialogBase* dialog, int* result) {
            if (auto* progress = qobject_cast<MvAddDVDProcessingDlg*>(dialog)) {
                ++progressDialogs;
                progressTitle = progress->windowTitle();
                // The text is looked at when the dialog opens, so a test has to set cancelWhen
                // before it starts the load.
                if (!cancelWhen.isEmpty())
                    watchForCancel(progress);
                if (whileLoading)
                    whileLoading();
                return false;
            }
            if (qobject_cast<raichMessageBox*>(dialog)) {
                // The box is counted and its title kept, then it is answered as rejected without
                // being run. Otherwise a modal box would wait for a user who is not there.
                ++remedyBoxes;
                remedyTitle = dialog->windowTitle();
                *result = QDialog::Rejected;
                return true;
            }
            return false;
        });
    }
    // Watches have to end in the reverse order of their creation, because each puts back the
    // answerer it found. An inner scope, as in quietLoadAsksNothing(), keeps that order.
    ~DialogWatch() { JoDialogBase::setExecAnswerer(m_previous); }

    int progressDialogs = 0;
    QString progressTitle;
    int remedyBoxes = 0;
    QString remedyTitle;
    QString cancelWhen;   // cancel once the progress text holds this
    std::function<void()> whileLoading;   // once the load runs, before its tree is handed over

private:
    // Cancels from inside the dialog's own event loop: a timer looks through the labels until one
    // holds cancelWhen, then sets the dialog's cancel flag. If the text never shows up, the load
    // simply runs to its end.
    void watchForCancel(MvAddDVDProcessingDlg* dialog)
    {
        // The timer is a child of the dialog, so it goes with it when the load ends first. The
        // dialog is also the context of the connection, so the lambda is not called on a dialog
        // that is gone.
        auto* timer = new QTimer(dialog);
        timer->setInterval(1);
        QObject::connect(timer, &QTimer::timeout, dialog, [this, dialog, timer] {
            const QList<QLabel*> labels = dialog->findChildren<QLabel*>();
            for (QLabel* label : labels) {
                // This is a substring match, so the text has to be chosen with care: "Finished: 1
                // /" matches "Finished: 1 / 4" but not "Finished: 10 / 12", because the blank has
                // to follow the 1 directly.
                if (label->text().contains(cancelWhen)) {
                    dialog->setUserCanceled(true);
                    timer->stop();
                    return;
                }
            }
        });
        timer->start();
    }

    JoDialogBase::ExecAnswerer m_previous;
};

// A null disc gives an empty list, so a test that compares names after a failed load reports a
// plain mismatch instead of crashing. The names come in row order, which lets the tests check the
// sorting as well.
QStringList childNames(MvVideoModelItem* disc)
{
    QStringList names;
    for (int row = 0; disc && row < disc->itemCount(); ++row)
        names << disc->item(row)->name();
    return names;
}

// Reads the path from the item's input record. The tests expect "ubd:<disc>/<playlist number>" for
// a playlist row and "ubf:<disc>/<clip number>" for a stream file row.
QString sourcePathOf(MvVideoModelItem* item)
{
    return recordString(item->input()->filePath);
}

// A one-request web server for the service's message document.
class MessageServer : public QTcpServer
{
public:
    // The server listens as soon as it is built, and its slots run in the event loop of the test's
    // thread. A test therefore has to keep that loop turning while it waits for the answer.
    explicit MessageServer(const QByteArray& body)
        : m_body(body)
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            QTcpSocket* socket = nextPendingConnection();
            // The request is drained but not parsed, so whatever path is asked for gets the same
            // body. The socket is the context of the connection, which ends the lambda's use
            // together with the socket.
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                socket->readAll();
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nContent-Length: "
                              + QByteArray::number(m_body.size())
                              + "\r\nConnection: close\r\n\r\n" + m_body);
                // The call lets the bytes already written go out before the connection closes, so
                // the body is not cut short. The closing also agrees with the "Connection: close"
                // header sent before it.
                socket->disconnectFromHost();
            });
        });
        // No port is given, so the system picks a free one and parallel test runs do not collide.
        // It is known only after this call, which is why url() asks serverPort() each time.
        listen(QHostAddress::LocalHost);
    }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1/msg.xml").arg(serverPort()); }

private:
    QByteArray m_body;
};

} // namespace

// Qt Test runs the private slots in the order of their declaration, with initTestCase() once at
// the start and init() and cleanup() around each test and each data row. A slot ending in _data
// fills the table for the test of the same name. Most tests follow one path: writeDisc() makes a
// folder, newModel() an empty model, a DialogWatch and a scripted answerer stand in for the user,
// and load() runs the real loader.
class TestBluRayLoading : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // First: it needs the first load of the process.
    void serviceHearsOfTheProductOnce();
    void playlistModeTree();
    void fileModeTree();
    void itemsLiveOnTheModelThread();
    void streamsFollowTheDiscList();
    void fileModeKeepsClipsOfASecondOrMore();
    void playlistItemConvertsToOneFileOfItsLength();
    void switchingModesReadsTheDiscOnce();
    void switchingToTheShownModeChangesNothing();
    void removedTreeIsForgottenAndReadAgain();
    void anotherDiscAsksAndReplaces();
    void mergedPartsCountAsBluRayContent();
    void cancelKeepsWhatWasBuilt();
    void shortPlaylistsOnlyGiveTheRemediesBox();
    void damagedDiscGivesAMessage_data();
    void damagedDiscGivesAMessage();
    void protectedDiscWithoutKeysSaysSo();
    void imageFileLoads();
    void discNamesItself_data();
    void discNamesItself();
    void discTakenOutWhileLoading_data();
    void discTakenOutWhileLoading();
    void pathsThatAreBluRayDiscs_data();
    void pathsThatAreBluRayDiscs();
    void quietLoadAsksNothing_data();
    void quietLoadAsksNothing();

    void serviceMessageIsShownAsText_data();
    void serviceMessageIsShownAsText();
    void serviceAskingForUpdateAsks();

    void remediesBoxWidgets();
    void threadNormalisesThePath_data();
    void threadNormalisesThePath();

private:
    // The tests keep the returned model in a local variable, so it is destroyed before cleanup()
    // deletes the disc folder it was loaded from.
    std::unique_ptr<MvVideoModel> newModel();
    QString writeDisc(const QString& name);
    bool load(MvVideoModel& model, const QString& path, int mode, bool newLoad = true);

    // This folder lasts for the whole run, unlike m_dir, which is replaced for each test and data
    // row.
    QTemporaryDir m_settings;
    std::unique_ptr<QTemporaryDir> m_dir;
    // The profile model has to outlive the models built by newModel(), which receive it as a bare
    // pointer, and m_profile, which is a plain index into it. The thumbnail provider below is
    // passed on by address in the same way.
    std::unique_ptr<MvProfileModel> m_profiles;
    SolidThumbnailProvider m_thumbnails;
    QModelIndex m_profile;
};

// The settings folder is redirected before the profile model is built, so whatever settings are
// used from then on stay in the temporary folder and leave the user's own alone.
void TestBluRayLoading::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_settings.isValid());
    JoSettings::setStorageDir(m_settings.path());
    m_profiles = std::make_unique<MvProfileModel>();
    // A QModelIndex does not follow changes of its model. The index stays usable because the tests
    // add or remove no profiles after this lookup.
    m_profile = m_profiles->indexOfProfile(kMp4);
    QVERIFY(m_profile.isValid());
    // This parameter belongs to a process-wide instance, so it holds for all the tests that
    // follow.
    JoProductInfo::instance()->setExtendParam(QStringLiteral("isShowBDThumbnail"),
                                              QStringLiteral("1"));
    // The clips are made once and shared by every disc.
    for (int n = 1; n <= 5; ++n)
        QVERIFY2(!BluRayTestDisc::clipPath(n).isEmpty(), qPrintable(TestMedia::lastError()));
}

// A new folder for each test and data row lets the tests use the same disc name again, as the rows
// of damagedDiscGivesAMessage() do with "damaged", without finding files of the row before.
void TestBluRayLoading::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// Resetting the pointer deletes the folder with the discs, images and converted files in it. By
// then the test function has returned, and its local models are gone.
void TestBluRayLoading::cleanup()
{
    m_dir.reset();
}

std::unique_ptr<MvVideoModel> TestBluRayLoading::newModel()
{
    auto model = std::make_unique<MvVideoModel>();
    model->setShownColumns(kColumns);
    model->setProfileModel(m_profiles.get());
    model->setThumbnailProvider(&m_thumbnails);
    return model;
}

// Returns the disc's root folder, or an empty string after a warning. QVERIFY cannot be used here,
// since it returns without a value, so each caller checks the result itself. The tests count on
// the contents: clips 1 to 5 of about 15, 15, 12, 5 and 3 seconds, Playlist_800 of 30 seconds,
// Playlist_10 of 12, and one playlist of 5 seconds.
QString TestBluRayLoading::writeDisc(const QString& name)
{
    const QString root = m_dir->filePath(name);
    QString error;
    if (!QDir().mkpath(root) || !BluRayTestDisc::write(root, &error)) {
        qWarning("%s", qPrintable(error));
        return QString();
    }
    return root;
}

// Mode 1 builds the tree of playlists, mode 0 the tree of stream files. The call returns when the
// load is over, because the progress dialog runs inside it, so the tests can look at the model
// straight afterwards.
bool TestBluRayLoading::load(MvVideoModel& model, const QString& path, int mode, bool newLoad)
{
    return model.appendBD(path, false, m_profile, nullptr, mode, newLoad, nullptr);
}

// The keys are remembered per process, not per model. Any load before this one would use up the
// long form, so this slot has to stay the first that loads a disc.
void TestBluRayLoading::serviceHearsOfTheProductOnce()
{
    const QString disc = writeDisc(QStringLiteral("service"));
    QVERIFY(!disc.isEmpty());
    auto model = newModel();
    DialogWatch watch;
    // A Yes is held ready for the second load, which brings a disc to a model that already shows
    // one.
    JoScriptedMessageAnswerer answers{ QDialogButtonBox::Yes };
    QVERIFY(load(*model, disc, 1));
    QCOMPARE(BluRayInfoReader::lastClientStartKeys(),
             (QStringList{ "bd_name", "mach_id", "prg_id", "prg_ver", "prg_lang", "prg_aff",
                           "prg_brand" }));
    // The first load sent seven keys, this one sends two: the product's own data is left out once
    // it has been sent.
    QVERIFY(load(*model, disc, 0));
    QCOMPARE(BluRayInfoReader::lastClientStartKeys(), (QStringList{ "bd_name", "mach_id" }));
}

void TestBluRayLoading::playlistModeTree()
{
    const QString disc = writeDisc(QStringLiteral("TRIP"));
    QVERIFY(!disc.isEmpty());
    auto model = newModel();
    DialogWatch watch;
    JoScriptedMessageAnswerer answers;
    // The path is given with a slash at its end on purpose. The tool tip and the source path
    // checked below have to come out without it, or the source would read "ubd:<disc>//800".
    QVERIFY(load(*model, disc + QLatin1Char('/'), 1));
    QCOMPARE(answers.count(), 0);
    QCOMPARE(watch.progressDialogs, 1);

    QCOMPARE(watch.progressTitle, QStringLiteral("Loading Blu-ray..."));

    QCOMPARE(model->rowCount(), 1);
    auto* bd = qobject_cast<MvBDItem*>(model->getBDItem());
    QVERIFY(bd);
    QCOMPARE(bd->itemType(), Item::Type_BDItem);
    QCOMPARE(bd->name(), QStringLiteral("TRIP"));
    QCOMPARE(bd->data(Item::mvvideo_column_name, Qt::ToolTipRole).toString(),
             QDir::toNativeSeparators(disc));
    // The shown mode can be asked for separately from the tree. Later tests rely on this when the
    // tree has been removed.
    QCOMPARE(model->bdLoadMode(), 1);
    QVERIFY(!model->isBDEncrypted());

    // The 5 s playlist is left out; the longest comes first.
    QCOMPARE(childNames(bd), (QStringList{ "Playlist_800", "Playlist_10" }));
    MvVideoModelItem* longest = bd->item(0);
    QCOMPARE(longest->itemType(), Item::Type_BDMediaItem);
    QCOMPARE(sourcePathOf(longest), QStringLiteral("ubd:%1/800").arg(disc));
    // The playlist joins two clips of about 15 seconds, which gives 30. The half second of slack
    // takes up clip lengths that do not end exactly on the second.
    QVERIFY(qAbs(longest->input()->mediaInfo.duration - 30.0) < 0.5);
    QVERIFY(qAbs(bd->item(1)->input()->mediaInfo.duration - 12.0) < 0.5);

    const AVFileMediaInfo& info = longest->input()->mediaInfo;
    QCOMPARE(info.audioStreamCount, 2);
    QCOMPARE(QByteArray(info.audioStreams[0].language), QByteArray("eng"));
    QCOMPARE(QByteArray(info.audioStreams[1].language), QByteArray("ger"));
    // The map is handed out through a pointer and is keyed by the stream's id on the disc, not by
    // its position. Its null start value lets the check after the call notice when nothing was
    // handed out.
    QMap<int, CI_AudioInfo>* audio = nullptr;
    longest->getAudioInputsEx(&audio);
    QVERIFY(audio);
    QCOMPARE(audio->keys(), (QList<int>{ 0x1100, 0x1101 }));
    QCOMPARE(QByteArray(audio->value(0x1101).language), QByteArray("ger"));
    QCOMPARE(QByteArray(audio->value(0x1100).name), QByteArray("AC-3 stereo"));

    auto* media = qobject_cast<MvBDMediaItem*>(longest);
    QVERIFY(media);
    // The output's name is made of the disc's name, an underscore and the row's name, so files of
    // several discs do not share names such as "Playlist_800".
    QCOMPARE(media->outputItem(0)->baseName(), QStringLiteral("TRIP_Playlist_800"));
    QVERIFY(!longest->thumbnail().isNull());
}

void TestBluRayLoading::fileModeTree()
{
    const QString disc = writeDisc(QStringLiteral("files"));
    QVERIFY(!disc.isEmpty());
    auto model = newModel();
    DialogWatch watch;
    JoScriptedMessageAnswerer answers;
    QVERIFY(load(*model, disc, 0));
    QCOMPARE(answers.count(), 0);
    MvVideoModelItem* bd = model->getBDItem();
    QVERIFY(bd);
    QCOMPARE(model->bdLoadMode(), 0);
    // The clip no playlist uses is there too.
    QCOMPARE(childNames(bd),
             (QStringList{ "m2ts_1", "m2ts_2", "m2ts_3", "m2ts_4", "m2ts_5" }));
    // These are the lengths of clips 1 to 5 in row order. Row 2, for instance, has to be the
    // source "ubf:<disc>/3" and last 12 seconds, so a wrong sort order would show up in both
    // checks.
    const QList<double> seconds{ 15, 15, 12, 5, 3 };
    for (int row = 0; row < bd->itemCount(); ++row) {
        QCOMPARE(sourcePathOf(bd->item(row)), QStringLiteral("ubf:%1/%2").arg(disc).arg(row + 1));
        QVERIFY2(qAbs(bd->item(row)->input()->mediaInfo.duration - seconds.at(row)) < 0.5,
                 qPrintable(QString::number(bd->item(row)->input()->mediaInfo.duration)));
    }
    // The number of audio streams differs between the clips: the first has two and the last has
    // one. This shows that the details are read per clip and not copied from one to all.
    QCOMPARE(bd->item(0)->input()->mediaInfo.audioStreamCount, 2);
    QCOMPARE(bd->item(4)->input()->mediaInfo.audioStreamCount, 1);
}

// The loader builds the tree away from the model's thread. A QObject gets its timers and queued
// signals on the thread it belongs to, so an object left on the loader's thread would stop
// receiving them once that thread ends.
void TestBluRayLoading::itemsLiveOnTheModelThread()
{
    const QString disc = writeDisc(QStringLiteral("threads"));
    QVERIFY(!disc.isEmpty());
    auto model = newModel();
    DialogWatch watch;
    JoScriptedMessageAnswerer answers;
    QVERIFY(load(*model, disc, 1));
    MvVideoModelItem* bd = model->getBDItem();
    QVERIFY(bd);
    QList<QObject*> objects{ bd };
    for (int row = 0; row < bd->itemCount(); ++row) {
        auto* media = qobject_cast<MvMediaItem*>(bd->item(row));
        QVERIFY(media);
        objects << media << media->inputItem() << media->outputItem(0);
        // findChildren() searches the whole depth below the item, so helpers nested several levels
        // down are checked as well. The input and the output are listed by hand because they need
        // not be children of the item.
        objects << media->findChildren<QObject*>();
    }
    for (QObject* object : std::as_const(objects))
        QCOMPARE(object->thread(), model->thread());
}

void TestBluRayLoading::streamsFollowTheDiscList()
{
    // The playlist names its audio in another order than the stream holds it, and names a
    // stream the stream does not have.
    const QString root = m_dir->filePath(QStringLiteral("order"));
    QVERIFY(QDir().mkpath(root));
    // The clip really holds these streams. The playlist below swaps the order of the two audio
    // streams, gives both another language and adds 0x1105, which the clip lacks.
    const QList<BdmvWriter::Stream> clipStreams{ { 0x1011, 0x1b, {} },
                                                 { 0x1100, 0x81, "eng" },
                                                 { 0x1101, 0x81, "ger" } };
    const QList<BdmvWriter::Stream> listed{ { 0x1011, 0x1b, {} },
                                            { 0x1101, 0x81, "fre" },
                                            { 0x1105, 0x81, "spa" },
                                            { 0x1100, 0x81, "ita" } };
    QString error;
    // A clip is given as number, file, length in seconds and streams, a playlist as number, clip
    // numbers and streams. Here playlist 7 plays clip 1 once.
    QVERIFY2(BdmvWriter::writeDisc(root, { { 1, BluRayTestDisc::clipPath(1), 15.0, clipStreams } },
                                   { { 7, { 1 }, listed } }, &error),
             qPrintable(error));
    auto model = newModel();
    DialogWatch watch;
    JoScriptedMessageAnswerer answers;
    QVERIFY(load(*model, root, 1));
    MvVideoModelItem* item = model->getBDItem()->item(0);
    const AVFileMediaInfo& info = item->input()->mediaInfo;
    // Three audio streams are listed but two are kept: 0x1105 is dropped because the clip does not
    // hold it. The others follow the playlist's order and take its languages, so 0x1101 comes
    // first as "fre" instead of "ger", and 0x1100 second as "ita" instead of "eng".
    QCOMPARE(info.audioStreamCount, 2);
    QCOMPARE(info.audioStreams[0].discStreamId, 0x1101);
    QCOMPARE(QByteArray(info.audioStreams[0].language), QByteArray("fre"));
    QCOMPARE(info.audioStreams[1].discStreamId, 0x1100);
    QCOMPARE(QByteArray(info.audioStreams[1].language), QByteArray("ita"));
    // The entry behind the last counted stream is still zero, so the dropped stream has left
    // nothing behind.
    QCOMPARE(info.audioStreams[2].discStreamId, 0);
    QMap<int, CI_AudioInfo>* audio = nullptr;
    item->getAudioInputsEx(&audio);
    QVERIFY(audio);
    // A QMap returns its keys sorted, so 0x1100 comes first here although the playlist lists
    // 0x1101 before it. The playlist's order can be read from mediaInfo, not from this map.
    QCOMPARE(audio->keys(), (QList<int>{ 0x1100, 0x1101 }));
}

void TestBluRayLoading::fileModeKeepsClipsOfASecondOrMore()
{
    const QString root = m_dir->filePath(QStringLiteral("second"));
    QVERIFY(QDir().mkpath(root));
    const QList<BdmvWriter::Stream> streams{ { 0x1011, 0x1b, {} }, { 0x1100, 0x81, "eng" } };
    // All three entries use the same file, so its real length cannot tell them apart. What differs
    // is the stated length: 0.9 is below the limit and is left out, while 1.0 lies exactly on it
    // and is kept.
    const QString clip = BluRayTestDisc::clipPath(5);
    QString error;
    // The clip information says how long each clip plays.
    QVERIFY2(BdmvWriter::writeDisc(root, { { 1, clip, 0.9, streams }, { 2, clip, 1.0, streams },
                                           { 10, clip, 3.0, streams } },
                                   {}, &error),
             qPrintable(error));
    auto model = newModel();
    DialogWatch watch;
    JoScriptedMessageAnswerer answers;
    QVERIFY(load(*model, root, 0));
    // The rows are sorted by number. Sorted as text, "m2ts_10" would come before "m2ts_2".
    QCOMPARE(childNames(model->getBDItem()), (QStringList{ "m2ts_2", "m2ts_10" }));
}

void TestBluRayLoading::playlistItemConvertsToOneFileOfItsLength()
{
    const QString disc = writeDisc(QStringLiteral("convert"));
    QVERIFY(!disc.isEmpty());
    auto model = newModel();
    DialogWatch watch;
    JoScriptedMessageAnswerer answers;
    QVERIFY(load(*model, disc, 1));
    MvVideoModelItem* playlist = model->getBDItem()->item(0);
    QCOMPARE(playlist->name(), QStringLiteral("Playlist_800"));
    const QString outputDir = m_dir->filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(outputDir));
    // The target folder is handed over here, before the output record is fetched and given to the
    // converter. Its file path is what the test later reads to find the result.
    QVERIFY(playlist->prepareConvert(outputDir, nullptr));
    COOutput* output = playlist->output(0, false);
    QVERIFY(output);

    MediaConverter converter;
    QVERIFY(converter.Init(QString(), false, QSize(), 2));
    QVERIFY(converter.AddTask(output, playlist->input()));
    // The spy is connected before Start(), so a run that stops at once is still recorded.
    QSignalSpy stopped(&converter, &MediaConverter::convertStopped);
    QVERIFY(converter.Start());
    // wait() turns the event loop and returns as soon as the signal comes. The two minutes are an
    // upper limit for slow machines, not the expected time.
    QVERIFY(stopped.wait(120000));
    QCOMPARE(stopped.first().at(0).toBool(), false);

    // The record holds the path with a "ufile:" prefix. Skipping those six characters leaves the
    // plain path that QFileInfo and MediaFacts need.
    const QString target = recordString(output->filePath).mid(int(qstrlen("ufile:")));
    QCOMPARE(QFileInfo(target).absolutePath(), QDir(outputDir).absolutePath());
    const MediaFacts facts = MediaFacts::read(target);
    QVERIFY2(facts.isValid(), qPrintable(facts.error()));
    // Thirty seconds in one file show that both 15-second clips were joined. With just one of them
    // converted the length would be about 15.
    QVERIFY2(qAbs(facts.duration() - 30.0) < 0.6, qPrintable(QString::number(facts.duration())));
    QCOMPARE(facts.streamCount("video"), 1);
    // The item's chosen track and the playlist's other one.
    QCOMPARE(facts.streamCount("audio"), 2);
}

void TestBluRayLoading::switchingModesReadsTheDiscOnce()
{
    const QString disc = writeDisc(QStringLiteral("switch"));
    QVERIFY(!disc.isEmpty());
    auto model = newModel();
    DialogWatch watch;
    JoScriptedMessageAnswerer answers;
    QVERIFY(load(*model, disc, 1));
    MvVideoModelItem* playlists = model->getBDItem();
    // The unticked row serves as a mark. A tree that was built again would come with fresh rows,
    // so finding the tick still missing at the end shows that the old tree was kept.
    playlists->item(1)->setCheckState(Qt::Unchecked);

    QVERIFY(model->changeLoadBDMode(0));
    // One dialog belongs to the first load and one to this first switch. The three switches
    // further down add none, because both trees exist by then.
    QCOMPARE(watch.progressDialogs, 2);
    QCOMPARE(answers.count(), 0);   // no replace question for the second read
    QCOMPARE(model->rowCount(), 1);
    MvVideoModelItem* files = model->getBDItem();
    // The playlist tree is hidden, not deleted. That is why this old pointer may still be compared
    // and used after the switches.
    QVERIFY(files != playlists);
    QCOMPARE(files->itemCount(), 5);
    QCOMPARE(model->bdLoadMode(), 0);

    QVERIFY(model->changeLoadBDMode(1));
    QVERIFY(model->changeLoadBDMode(0));
    QVERIFY(model->changeLoadBDMode(1));
    QCOMPARE(watch.progressDialogs, 2);
    QCOMPARE(model->rowCount(), 1);
    QCOMPARE(model->getBDItem(), playlists);
    QCOMPARE(playlists->item(1)->checkState(), Qt::Unchecked);
    QCOMPARE(model->bdItemOfMode(0), files);
    // The hidden tree still has the root as its parent although rowCount() is 1. Code that walks
    // the root's children therefore cannot take their number for the number of rows shown.
    QCOMPARE(files->parentItem(), model->rootItem());
}

void TestBluRayLoading::switchingToTheShownModeChangesNothing()
{
    const QString disc = writeDisc(QStringLiteral("same"));
    QVERIFY(!disc.isEmpty());
    auto model = newModel();
    DialogWatch watch;
    JoScriptedMessageAnswerer answers;
    // The return value tells whether the shown tree changed. With no disc known there is nothing
    // to read, so the call gives false and opens no dialog.
    QVERIFY(!model->changeLoadBDMode(1));   // nothing loaded
    QCOMPARE(watch.progressDialogs, 0);
    QVERIFY(load(*model, disc, 0));
    MvVideoModelItem* shown = model->getBDItem();
    QVERIFY(!model->changeLoadBDMode(0));
    QVERIFY(!model->changeLoadBDMode(2));   // another file-mode value is the same mode
    QCOMPARE(watch.progressDialogs, 1);
    QCOMPARE(model->getBDItem(), shown);
}

void TestBluRayLoading::removedTreeIsForgottenAndReadAgain()
{
    const QString disc = writeDisc(QStringLiteral("removed"));
    QVERIFY(!disc.isEmpty());
    auto model = newModel();
    DialogWatch watch;
    JoScriptedMessageAnswerer answers;
    QVERIFY(load(*model, disc, 1));
    MvVideoModelItem* nextFocus = nullptr;
    // removeIndexes() fills nextFocus through a reference. The test has no use for it but has to
    // provide the variable.
    QVERIFY(model->removeIndexes({ model->index(0, 0) }, nextFocus));
    QCOMPARE(model->rowCount(), 0);
    QVERIFY(!model->bdItemOfMode(1));
    // Removing the row drops the tree but keeps the mode and the disc's path. This is the state
    // that lets changeLoadBDMode() below read the disc without being given a path.
    QCOMPARE(model->bdLoadMode(), 1);
    QVERIFY(!model->hasBDItem());

    // The disc is still known: the other mode reads it.
    QVERIFY(model->changeLoadBDMode(0));
    QCOMPARE(watch.progressDialogs, 2);
    QCOMPARE(model->getBDItem()->itemCount(), 5);

    QVERIFY(model->removeAll());
    // Unlike removing the single row, removeAll() also forgets the disc: the mode goes back to -1,
    // the value for no disc.
    QCOMPARE(model->bdLoadMode(), -1);
    QVERIFY(!model->bdItemOfMode(0));
    QVERIFY(!model->bdItemOfMode(1));
}

void TestBluRayLoading::anotherDiscAsksAndReplaces()
{
    const QString first = writeDisc(QStringLiteral("FIRST"));
    const QString second = writeDisc(QStringLiteral("SECOND"));
    QVERIFY(!first.isEmpty() && !second.isEmpty());
    auto model = newModel();
    DialogWatch watch;
    // The answers are used in order, No for the first question and Yes for the second. The count
    // further down is still 1 after the refused load, which shows that the first load and the two
    // switches asked nothing.
    JoScriptedMessageAnswerer answers{ QDialogButtonBox::No, QDialogButtonBox::Yes };
    QVERIFY(load(*model, first, 1));
    QVERIFY(model->changeLoadBDMode(0));
    QVERIFY(model->changeLoadBDMode(1));

    QVERIFY(!load(*model, second, 1));
    QCOMPARE(answers.count(), 1);
    QCOMPARE(answers.last().title, QStringLiteral("Warning"));
    QCOMPARE(answers.last().text,
             QStringLiteral("To load another Blu-ray item, the loaded one will be removed. Are you "
                            "sure to continue?"));
    QCOMPARE(model->getBDItem()->name(), QStringLiteral("FIRST"));
    // The two dialogs come from the first disc's two trees. The refused load opened none, so the
    // question comes before any reading and a No costs nothing.
    QCOMPARE(watch.progressDialogs, 2);

    QVERIFY(load(*model, second, 1));
    QCOMPARE(answers.count(), 2);
    QCOMPARE(model->rowCount(), 1);
    QCOMPARE(model->getBDItem()->name(), QStringLiteral("SECOND"));
    // The first disc's other tree went with it.
    QVERIFY(!model->bdItemOfMode(0));
    // The first disc's file tree must not come back here. The source path has to name the second
    // disc, which shows that this mode was read anew.
    QVERIFY(model->changeLoadBDMode(0));
    QCOMPARE(sourcePathOf(model->getBDItem()->item(0)), QStringLiteral("ubf:%1/1").arg(second));
}

void TestBluRayLoading::mergedPartsCountAsBluRayContent()
{
    const QString disc = writeDisc(QStringLiteral("merged"));
    QVERIFY(!disc.isEmpty());
    auto model = newModel();
    DialogWatch watch;
    JoScriptedMessageAnswerer answers;
    QVERIFY(load(*model, disc, 1));
    const QModelIndex bd = model->index(0, 0);
    // The merged item becomes a row of its own next to the disc, which makes two rows. It stays
    // behind when the disc's row is removed in the next step.
    QVERIFY(model->appendMergedItem({ model->index(0, 0, bd), model->index(1, 0, bd) }));
    QCOMPARE(model->rowCount(), 2);
    MvVideoModelItem* nextFocus = nullptr;
    QVERIFY(model->removeIndexes({ model->index(0, 0) }, nextFocus));
    QCOMPARE(model->rowCount(), 1);
    // The two questions differ: getBDItem() looks for a disc tree, while hasBDItem() also counts
    // merged items whose parts come from a disc. After this removal the first finds nothing and
    // the second still says yes.
    QVERIFY(!model->getBDItem());
    // The merged item's parts still come from the disc.
    QVERIFY(model->hasBDItem());
    // This removes the merged item too, so a disc can be cleared completely even when its own tree
    // is already gone.
    QVERIFY(model->removeBDItem(nextFocus));
    QVERIFY(!model->hasBDItem());
}

void TestBluRayLoading::cancelKeepsWhatWasBuilt()
{
    // Four playlists of ten seconds or more.
    const QString root = m_dir->filePath(QStringLiteral("four"));
    QVERIFY(QDir().mkpath(root));
    QList<BdmvWriter::Clip> clips;
    // Both streams are the same for all the clips, as the test turns on lengths alone. The
    // playlists last 30, 15, 15 and 12 seconds, so Playlist_1 is the longest and is read first.
    const QList<BdmvWriter::Stream> streams{ { 0x1011, 0x1b, {} }, { 0x1100, 0x81, "eng" } };
    clips << BdmvWriter::Clip{ 1, BluRayTestDisc::clipPath(1), 15.0, streams }
          << BdmvWriter::Clip{ 2, BluRayTestDisc::clipPath(2), 15.0, streams }
          << BdmvWriter::Clip{ 3, BluRayTestDisc::clipPath(3), 12.0, streams };
    QString error;
    QVERIFY2(BdmvWriter::writeDisc(root, clips,
                                   { { 1, { 1, 2 }, {} }, { 2, { 1 }, {} }, { 3, { 2 }, {} },
                                     { 4, { 3 }, {} } },
                                   &error),
             qPrintable(error));
    auto model = newModel();
    DialogWatch watch;
    // Once the first playlist is in. The label is polled: on a busy machine the poll may see it
    // only later, or not before the last playlist.
    watch.cancelWhen = QStringLiteral("Finished: 1 /");
    JoScriptedMessageAnswerer answers;
    QVERIFY(load(*model, root, 1));
    QCOMPARE(answers.count(), 0);
    MvVideoModelItem* bd = model->getBDItem();
    QVERIFY(bd);
    // What was built before Cancel stays, each playlist whole: the one being read when Cancel
    // came is kept only when its probe finished within the cancel's grace time. Playlists are
    // read longest first; the two of 15 s may come in either order, as their clips' lengths
    // differ by a frame or so. (That a cancel ends a probe in hand is shown with a held probe
    // in the loading tests.)
    const QStringList kept = childNames(bd);
    // The set drops duplicates, so equal sizes mean that no playlist was added twice. The number
    // of rows is left open because it depends on when the cancel arrives.
    QVERIFY2(!kept.isEmpty() && kept.first() == QLatin1String("Playlist_1")
                 && kept.size() == QSet<QString>(kept.begin(), kept.end()).size(),
             qPrintable(kept.join(',')));
    // The shortest of the four lasts 12 seconds, so a whole row is always above 10. A row without
    // an input or with a shorter length would be one that was added half read.
    for (int i = 0; i < bd->itemCount(); ++i)
        QVERIFY(bd->item(i)->input() && bd->item(i)->input()->mediaInfo.duration > 10.0);
}

void TestBluRayLoading::shortPlaylistsOnlyGiveTheRemediesBox()
{
    const QString root = m_dir->filePath(QStringLiteral("short"));
    QVERIFY(QDir().mkpath(root));
    const QList<BdmvWriter::Stream> streams{ { 0x1011, 0x1b, {} }, { 0x1100, 0x81, "eng" } };
    QString error;
    QVERIFY2(BdmvWriter::writeDisc(root, { { 4, BluRayTestDisc::clipPath(4), 5.0, streams } },
                                   { { 2, { 4 }, {} } }, &error),
             qPrintable(error));
    auto model = newModel();
    DialogWatch watch;
    JoScriptedMessageAnswerer answers;
    // The disc can be read, but its one playlist lasts 5 seconds and is left out, so no row
    // remains. This case brings up the remedies box and no message.
    QVERIFY(!load(*model, root, 1));
    QCOMPARE(watch.remedyBoxes, 1);
    QCOMPARE(watch.remedyTitle, JoProductInfo::instance()->productName());
    QCOMPARE(answers.count(), 0);
    QCOMPARE(model->rowCount(), 0);

    // File mode has a lower limit, so the same 5-second clip that was too short as a playlist
    // gives a row here.
    QVERIFY(load(*model, root, 0, false));
    QCOMPARE(childNames(model->getBDItem()), QStringList{ "m2ts_4" });
}

void TestBluRayLoading::damagedDiscGivesAMessage_data()
{
    // The path is relative to the disc's root and decides, together with its ending, what
    // damagedDiscGivesAMessage() does to it. The rows about clip 3 show how far damage reaches:
    // Playlist_10 is lost with it in mode 1, and just m2ts_3 in mode 0, while the rest still
    // loads.
    QTest::addColumn<QString>("damage");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("items");     // empty: the load fails with a message
    QTest::newRow("playlist cut") << "BDMV/PLAYLIST/00800.mpls" << 1
                                  << QStringList{ "Playlist_10" };
    QTest::newRow("clip info garbage, playlists")
        << "BDMV/CLIPINF/00003.clpi" << 1 << QStringList{ "Playlist_800" };
    QTest::newRow("clip info garbage, files")
        << "BDMV/CLIPINF/00003.clpi" << 0
        << QStringList{ "m2ts_1", "m2ts_2", "m2ts_4", "m2ts_5" };
    QTest::newRow("every playlist cut") << "BDMV/PLAYLIST" << 1 << QStringList();
    QTest::newRow("no stream folder") << "BDMV/STREAM" << 0 << QStringList();
    QTest::newRow("no disc at all") << "." << 1 << QStringList();
}

void TestBluRayLoading::damagedDiscGivesAMessage()
{
    QFETCH(QString, damage);
    QFETCH(int, mode);
    QFETCH(QStringList, items);
    const QString disc = writeDisc(QStringLiteral("damaged"));
    QVERIFY(!disc.isEmpty());
    const QString target = QDir(disc).filePath(damage);
    // This check has to come before the one for folders. BDMV/STREAM is a folder too, and the next
    // branch would shorten the files in it instead of removing it.
    if (damage == QLatin1String("BDMV/STREAM") || damage == QLatin1String(".")) {
        QVERIFY(QDir(target).removeRecursively());
    } else if (QFileInfo(target).isDir()) {
        // The row for all playlists names the folder, so every file in it is cut in the same way
        // as the single playlist below.
        for (const QString& name : QDir(target).entryList(QDir::Files))
            QVERIFY(BluRayTestDisc::truncateFile(QDir(target).filePath(name), 60));
    } else if (damage.endsWith(QLatin1String(".mpls"))) {
        QVERIFY(BluRayTestDisc::truncateFile(target, 60));
    } else {
        // What is left is the clip information file. It keeps its name but holds 300 equal bytes,
        // so it is found and opened and then fails to parse, unlike a missing file.
        QVERIFY(BluRayTestDisc::overwriteFile(target, QByteArray(300, char(0x5a))));
    }

    auto model = newModel();
    DialogWatch watch;
    JoScriptedMessageAnswerer answers;
    // The result is kept in a variable because the rows part ways here: with no expected items the
    // load has to fail and say so, otherwise it has to succeed without a word.
    const bool loaded = load(*model, disc, mode);
    if (items.isEmpty()) {
        QVERIFY(!loaded);
        QCOMPARE(model->rowCount(), 0);
        // The sum allows either a message or the remedies box, but exactly one of them. A failure
        // must neither pass in silence nor be reported twice.
        QCOMPARE(answers.count() + watch.remedyBoxes, 1);
        if (answers.count() == 1) {
            QCOMPARE(answers.last().title, QStringLiteral("Load Blu-ray"));
            QVERIFY(!answers.last().text.isEmpty());
        }
        return;
    }
    QVERIFY(loaded);
    QCOMPARE(answers.count(), 0);
    QCOMPARE(childNames(model->getBDItem()), items);
}

void TestBluRayLoading::protectedDiscWithoutKeysSaysSo()
{
    const QString disc = writeDisc(QStringLiteral("locked"));
    QVERIFY(!disc.isEmpty());
    QVERIFY(BluRayTestDisc::markEncrypted(disc));
    auto model = newModel();
    DialogWatch watch;
    JoScriptedMessageAnswerer answers;
    QVERIFY(!load(*model, disc, 1));
    // Encryption is reported in plain words instead of the general remedies box, which would not
    // name the cause.
    QCOMPARE(watch.remedyBoxes, 0);
    QCOMPARE(answers.count(), 1);
    QVERIFY2(answers.last().text.contains(QLatin1String("encrypted")),
             qPrintable(answers.last().text));
    // The flag is kept although the load failed and left no row, so it can still be asked for
    // afterwards.
    QVERIFY(model->isBDEncrypted());
    QCOMPARE(model->rowCount(), 0);
}

void TestBluRayLoading::imageFileLoads()
{
    const QString disc = writeDisc(QStringLiteral("imaged"));
    QVERIFY(!disc.isEmpty());
    QString error;
    // Making an image depends on the machine, so an empty result skips the test with the reason
    // instead of failing it.
    const QString image = BluRayTestDisc::makeImage(disc, m_dir->filePath("TRIP.iso"), &error);
    if (image.isEmpty())
        QSKIP(qPrintable(QStringLiteral("no image: ") + error));
    auto model = newModel();
    DialogWatch watch;
    JoScriptedMessageAnswerer answers;
    QVERIFY(load(*model, image, 0));
    QCOMPARE(answers.count(), 0);
    // The image's UDF volume identifier (genisoimage -V), not its file name.
    QCOMPARE(model->getBDItem()->name(), QStringLiteral("TRIPDISC"));
    QCOMPARE(model->getBDItem()->itemCount(), 5);
    // Switching reads the second tree from the image as well, so the path kept by the model has to
    // work for a file as it does for a folder.
    QVERIFY(model->changeLoadBDMode(1));
    QCOMPARE(childNames(model->getBDItem()), (QStringList{ "Playlist_800", "Playlist_10" }));
}

void TestBluRayLoading::discNamesItself_data()
{
    QTest::addColumn<QByteArray>("meta");   // BDMV/META/DL/bdmt_eng.xml; empty: none
    QTest::addColumn<QString>("name");
    QTest::newRow("meta data name")
        << QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                      "<disclib xmlns=\"urn:BDA:bdmv;disclib\" xmlns:di=\"urn:BDA:bdmv;discinfo\">"
                      "<di:discinfo><di:title><di:name>Summer Trip</di:name></di:title>"
                      "<di:language>eng</di:language></di:discinfo></disclib>\n")
        << "Summer Trip";
    // The expected name is the folder name that discNamesItself() passes to writeDisc(), so the
    // two have to be changed together.
    QTest::newRow("no meta data: the folder's name") << QByteArray() << "named";
}

void TestBluRayLoading::discNamesItself()
{
    QFETCH(QByteArray, meta);
    QFETCH(QString, name);
    const QString disc = writeDisc(QStringLiteral("named"));
    QVERIFY(!disc.isEmpty());
    // The language file is written after the disc, into a folder that is created here. In the row
    // without data nothing is added, and the name has to fall back to the folder's.
    if (!meta.isEmpty()) {
        QVERIFY(QDir().mkpath(disc + QStringLiteral("/BDMV/META/DL")));
        QVERIFY(BluRayTestDisc::overwriteFile(disc + QStringLiteral("/BDMV/META/DL/bdmt_eng.xml"), meta));
    }
    auto model = newModel();
    DialogWatch watch;
    JoScriptedMessageAnswerer answers;
    QVERIFY(load(*model, disc, 1));
    QCOMPARE(model->getBDItem()->name(), name);
    // The rows' outputs are named after the disc too.
    QVERIFY(model->getBDItem()->itemCount() > 0);
    auto* playlist = qobject_cast<MvBDMediaItem*>(model->getBDItem()->item(0));
    QVERIFY(playlist && playlist->outputItem(0));
    QCOMPARE(playlist->outputItem(0)->baseName(), name + QStringLiteral("_Playlist_800"));
}

// No drive can be had here: the mount table says that the disc folder is a drive's mount
// point, and the disc is taken out (its mount goes) while the load runs.
void TestBluRayLoading::discTakenOutWhileLoading_data()
{
    QTest::addColumn<bool>("takenOut");
    QTest::newRow("disc stays in") << false;
    QTest::newRow("disc taken out") << true;
}

void TestBluRayLoading::discTakenOutWhileLoading()
{
    QFETCH(bool, takenOut);
    const QString disc = writeDisc(QStringLiteral("tray"));
    QVERIFY(!disc.isEmpty());
    // Both tables use the line format of Linux's /proc/self/mountinfo. The first lists just the
    // root file system, the second adds a line that mounts the disc folder from /dev/sr0.
    const QByteArray empty("22 1 8:1 / / rw - ext4 /dev/sda1 rw\n");
    // The table of a real system holds resolved paths. The temporary folder may be reached through
    // a symbolic link, so the canonical path is written.
    const QByteArray inDrive = empty + QFile::encodeName(
        QStringLiteral("36 22 11:0 / %1 ro - udf /dev/sr0 ro\n").arg(QFileInfo(disc).canonicalFilePath()));
    // The loader's thread asks too.
    std::atomic_bool out{ false };
    // The callback captures local variables by reference and is installed for the whole process.
    // It must be taken out again before this function returns.
    JoFileUtils::setMountTableSource([&] { return out.load() ? empty : inDrive; });
    auto model = newModel();
    DialogWatch watch;
    if (takenOut)
        watch.whileLoading = [&out] { out.store(true); };
    JoScriptedMessageAnswerer answers;
    const bool loaded = load(*model, disc, 1);
    // The load's result was stored first so that the source can be reset here, ahead of the
    // checks. A failing QCOMPARE returns at once and would otherwise leave a callback that points
    // to dead variables.
    JoFileUtils::setMountTableSource({});
    QCOMPARE(watch.progressDialogs, 1);
    // Reading the files works in both rows, as the folder itself stays in place. What makes the
    // load fail is that the mount has gone from the table by the time it ends.
    QCOMPARE(loaded, !takenOut);
    QCOMPARE(model->getBDItem() != nullptr, !takenOut);
    QCOMPARE(answers.count(), takenOut ? 1 : 0);
    if (takenOut)
        QVERIFY2(answers.last().text.contains(QLatin1String("Blu-ray Drive")), qPrintable(answers.last().text));
}

void TestBluRayLoading::pathsThatAreBluRayDiscs_data()
{
    // The form is a keyword, not a path. pathsThatAreBluRayDiscs() turns it into one, and a
    // keyword it does not know, such as "root", leaves the disc's root folder.
    QTest::addColumn<QString>("form");
    QTest::addColumn<bool>("bluray");
    QTest::newRow("folder holding BDMV") << "root" << true;
    QTest::newRow("BDMV folder") << "BDMV" << true;
    QTest::newRow("image") << "image" << true;
    QTest::newRow("BDMV folder without its index") << "no index" << false;
    QTest::newRow("stream file") << "stream" << false;
}

void TestBluRayLoading::pathsThatAreBluRayDiscs()
{
    QFETCH(QString, form);
    QFETCH(bool, bluray);
    const QString disc = writeDisc(QStringLiteral("kind"));
    QVERIFY(!disc.isEmpty());
    QString path = disc;
    if (form == QLatin1String("BDMV")) {
        path = disc + QStringLiteral("/BDMV");
    } else if (form == QLatin1String("image")) {
        QString error;
        path = BluRayTestDisc::makeImage(disc, m_dir->filePath(QStringLiteral("kind.iso")), &error);
        if (path.isEmpty())
            QSKIP(qPrintable(QStringLiteral("no image: ") + error));
    } else if (form == QLatin1String("no index")) {
        // The path stays at the disc's root here. With index.bdmv gone, a BDMV folder with all its
        // other files is still not taken for a disc.
        QVERIFY(QFile::remove(disc + QStringLiteral("/BDMV/index.bdmv")));
    } else if (form == QLatin1String("stream")) {
        path = disc + QStringLiteral("/BDMV/STREAM/00001.m2ts");
    }
    QCOMPARE(MvDiscPath::kindOf(path), bluray ? MvDiscPath::BluRay : MvDiscPath::Files);
}

void TestBluRayLoading::quietLoadAsksNothing_data()
{
    QTest::addColumn<QString>("disc");   // "written", "empty folder" or "nothing"
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("loadedBefore");
    // An empty message stands for a load that succeeds. Otherwise it is the beginning of the
    // expected error, so that a path following it does not have to be spelled out.
    QTest::addColumn<QString>("message");
    QTest::newRow("playlists") << "written" << 1 << false << QString();
    QTest::newRow("stream files") << "written" << 0 << false << QString();
    QTest::newRow("a folder without a disc") << "empty folder" << 1 << false
                                              << QString("Can not read Blu-ray Drive correctly");
    QTest::newRow("nothing there") << "nothing" << 1 << false << QString("There is no Blu-ray at");
    QTest::newRow("a Blu-ray in the list") << "written" << 1 << true
                                           << QString("Another Blu-ray is in the list already.");
}

// The load of a list read back at start: no question, progress dialog, remedies box or
// message, whatever happens; the tree is shaped before it joins the list.
void TestBluRayLoading::quietLoadAsksNothing()
{
    QFETCH(QString, disc);
    QFETCH(int, mode);
    QFETCH(bool, loadedBefore);
    QFETCH(QString, message);
    // This path is never created and serves the "nothing" row. The other two rows replace it, one
    // with a written disc and one with an empty folder.
    QString path = m_dir->filePath(QStringLiteral("absent"));
    if (disc == QLatin1String("written"))
        path = writeDisc(QStringLiteral("QUIET"));
    else if (disc == QLatin1String("empty folder"))
        QVERIFY(QDir().mkpath(path = m_dir->filePath(QStringLiteral("EMPTY"))));
    QVERIFY(!path.isEmpty());
    auto model = newModel();
    if (loadedBefore) {
        const QString other = writeDisc(QStringLiteral("OTHER"));
        // This watch lives just inside the block, so the load that prepares the list is not
        // counted by the watch below, which expects no dialogs at all.
        DialogWatch watch;
        QVERIFY(load(*model, other, 1));
    }
    // This is null unless a disc was loaded before. After a failed load the same pointer has to be
    // there again, so a refusal leaves the list as it was.
    MvVideoModelItem* before = model->getBDItem();

    DialogWatch watch;
    JoScriptedMessageAnswerer answers;
    int shaped = 0;
    // It starts as true so that the later check cannot pass by accident: the value turns false
    // only when the callback has run and found the tree outside the model.
    bool attachedWhenShaped = true;
    QString error;
    // The errors come back through the last argument, since nothing may be shown. The callback
    // receives the finished tree while it can still be changed without the views noticing.
    const bool loaded = model->loadBDQuietly(
        QDir::toNativeSeparators(path), mode, m_profile,
        [&](MvDiscItem* tree) {
            ++shaped;
            attachedWhenShaped = model->isItemAttached(tree);
        },
        &error);
    QCOMPARE(answers.count(), 0);
    QCOMPARE(watch.progressDialogs + watch.remedyBoxes, 0);
    QCOMPARE(loaded, message.isEmpty());
    QVERIFY2(error.startsWith(message), qPrintable(error));
    if (loaded) {
        QCOMPARE(shaped, 1);
        QVERIFY(!attachedWhenShaped);
        QVERIFY(model->getBDItem());
        QCOMPARE(model->bdLoadMode(), mode);
        // Mode 1 gives the two playlists that are long enough, mode 0 all five clips.
        QCOMPARE(model->getBDItem()->itemCount(), mode == 1 ? 2 : 5);
    } else {
        QCOMPARE(model->getBDItem(), before);
    }
}

void TestBluRayLoading::serviceMessageIsShownAsText_data()
{
    QTest::addColumn<QByteArray>("body");
    // The first row has blanks around its text that are missing from the expected one, so the text
    // is trimmed. A body that is not XML is shown as it is.
    QTest::addColumn<QString>("shown");      // before plain-text conversion; empty: the default
    QTest::newRow("english only") << QByteArray("<r><msg><en> Stopped here. </en></msg></r>")
                                  << "Stopped here.";
    QTest::newRow("not xml") << QByteArray("plain <b>words") << "plain <b>words";
    QTest::newRow("markup inside")
        << QByteArray("<r><msg><en>&lt;a href='file:///x'&gt;x&lt;/a&gt;</en></msg></r>")
        << "<a href='file:///x'>x</a>";
    QTest::newRow("no message") << QByteArray("<r><other/></r>") << "";
    QTest::newRow("empty") << QByteArray() << "";
}

void TestBluRayLoading::serviceMessageIsShownAsText()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, shown);
    MessageServer server(body);
    QVERIFY(server.isListening());
    // The address is a static setting and outlives the model, so it is cleared again as soon as
    // the answer has arrived, before the remaining comparisons.
    BluRayInfoReader::setLimitInfoMsgUrl(server.url());
    auto model = newModel();
    JoScriptedMessageAnswerer answers;
    model->showBDReportMessage(-203);
    // The message is fetched over the network, so showBDReportMessage() has returned before there
    // is anything to show. This macro turns the event loop, which also serves the local server,
    // for up to ten seconds.
    QTRY_COMPARE_WITH_TIMEOUT(answers.count(), 1, 10000);
    BluRayInfoReader::setLimitInfoMsgUrl(QString());
    QCOMPARE(answers.last().title, QStringLiteral("Load Blu-ray"));
    // The expected text is escaped, so markup from the service appears as typed and not as
    // formatting. "plain <b>words" becomes "<p>plain &lt;b&gt;words</p>", and a link in the
    // message shows its source instead of being clickable.
    const QString expected = shown.isEmpty()
                                 ? QStringLiteral("Failed to load Blu-ray.")
                                 : Qt::convertFromPlainText(shown, Qt::WhiteSpaceNormal);
    QCOMPARE(answers.last().text, expected);
}

void TestBluRayLoading::serviceAskingForUpdateAsks()
{
    auto model = newModel();
    JoScriptedMessageAnswerer answers{ QDialogButtonBox::No };
    model->showBDReportMessage(-201);
    QCOMPARE(answers.count(), 1);
    QVERIFY(answers.last().text.startsWith(QLatin1String("There is a new version")));
    // These two codes show nothing, so the count stays at 1 after both calls.
    model->showBDReportMessage(-200);
    model->showBDReportMessage(-1);
    QCOMPARE(answers.count(), 1);
    // No address configured: the stopped load says so at once.
    BluRayInfoReader::setLimitInfoMsgUrl(QString());
    // No waiting is needed this time: without an address there is no request, and the default text
    // comes before the call returns.
    model->showBDReportMessage(-203);
    QCOMPARE(answers.count(), 2);
    QCOMPARE(answers.last().text, QStringLiteral("Failed to load Blu-ray."));
}

// The widgets are looked up by object name. Renaming one makes findChild() return null, and the
// lines that use the result directly would then crash rather than fail.
void TestBluRayLoading::remediesBoxWidgets()
{
    raichMessageBox box;
    QVERIFY(box.windowTitle().isEmpty());
    QVERIFY(box.findChild<QFrame*>(QStringLiteral("joDialogExClient")));
    QVERIFY(box.findChild<QFrame*>(QStringLiteral("frmContent")));
    QVERIFY(box.findChild<QFrame*>(QStringLiteral("frmButtonBoxBackGround")));
    QCOMPARE(box.findChild<QPushButton*>(QStringLiteral("btnOK"))->text(),
             QStringLiteral("Contact Us"));
    QCOMPARE(box.findChild<QLabel*>(QStringLiteral("lblTitle"))->text(),
             QStringLiteral("Failed to load Blu-ray, please try the following solutions:"));
    QVERIFY(box.findChild<QLabel*>(QStringLiteral("lblInfo1"))->wordWrap());
    QVERIFY(!box.findChild<QLabel*>(QStringLiteral("lblInfo2"))->wordWrap());
    box.setIcon(box.style()->standardIcon(QStyle::SP_MessageBoxInformation));
    QVERIFY(!box.findChild<QLabel*>(QStringLiteral("lblIcon"))->pixmap().isNull());

    // The box is never shown or run. The click calls the button's slot directly, and result() then
    // holds what a caller of exec() would get.
    box.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    QCOMPARE(box.result(), int(QDialog::Accepted));
    box.findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
    QCOMPARE(box.result(), int(QDialog::Rejected));

    box.setWindowTitle(QStringLiteral("Product"));
    // Qt sends this event when the language changes, and the box sets its texts again. The title
    // comes from the caller, so it has to survive that.
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(&box, &change);
    QCOMPARE(box.windowTitle(), QStringLiteral("Product"));
}

void TestBluRayLoading::threadNormalisesThePath_data()
{
    // A drive loses its slash and is named by its label, or by the drive itself when there is
    // none: "E:/" gives "E:" for both. A folder is named by its last part, so "C:\Movies\Trip"
    // becomes "C:/Movies/Trip" with the name "Trip". The rows hold on every platform, so
    // backslashes have to be turned on Linux too.
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("discPath");
    QTest::addColumn<QString>("discName");
    QTest::newRow("drive with label") << "E:\\" << "MOVIE" << "E:" << "MOVIE";
    QTest::newRow("drive without label") << "E:/" << "" << "E:" << "E:";
    QTest::newRow("folder") << "C:\\Movies\\Trip" << "" << "C:/Movies/Trip" << "Trip";
    QTest::newRow("folder with slash") << "/media/disc/" << "" << "/media/disc" << "disc";
}

void TestBluRayLoading::threadNormalisesThePath()
{
    QFETCH(QString, path);
    QFETCH(QString, label);
    QFETCH(QString, discPath);
    QFETCH(QString, discName);
    MvLoadBDThread thread;
    // The thread is set up but never started, so the path and the name are ready straight after
    // this call.
    thread.setLoadParams(label, path, 1, nullptr, false, QModelIndex());
    QCOMPARE(thread.discPath(), discPath);
    QCOMPARE(thread.discName(), discName);
    // Before a run the thread counts as succeeded, with the matching text, so an error has to be
    // set by the run itself.
    QVERIFY(thread.isSucceeded());
    QCOMPARE(thread.errorString(), QStringLiteral("Succeed."));
}

// The macro creates the application object that the dialogs need and runs the slots. The class is
// declared in a .cpp file, so the .moc include has to follow it for Q_OBJECT to link.
QTEST_MAIN(TestBluRayLoading)
#include "tst_bluray_loading.moc"
