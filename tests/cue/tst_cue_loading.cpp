/*
 * Loads cue sheets through the task model and checks the sheet and track items that result, the
 * source files chosen for the tracks, and the audio and tags of converted tracks. The tests share
 * one settings folder, one set of profiles and one three-tone FLAC, all prepared once. A typical
 * test copies audio into its own temporary folder, writes a sheet beside it, builds a model with
 * newModel and runs the request through load, which processes events until loading ends. Two
 * counters, for result dialogs and for filesAppended signals, are raised by callbacks meanwhile
 * and start at zero in each test. The conversion tests pass a loaded track on to convertTrack and
 * examine the file it wrote with ffmpeg's tools.
 */
#include "cuefixtures.h"

#include "loading/mvaddfileresultdlg.h"
#include "loading/mvcueitem.h"
#include "loading/mvcuemediaitem.h"
#include "loading/mvloadfilesthread.h"
#include "model/mvmediainputitem.h"
#include "model/mvmediaoutputitem.h"
#include "model/mvvideomodel.h"

#include "engine/mediaconverter.h"
#include "engine/mediapreviewer.h"
#include "engine/mediarecords.h"
#include "framework/jodialogbase.h"
#include "framework/josettings.h"
#include "profiles/mvfileinputfilter.h"
#include "profiles/mvprofilemodel.h"
#include "support/solidthumbnailprovider.h"
#include "support/testmedia.h"

#include <QApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <memory>

using Item = MvVideoModelItem;

namespace {

// The list is handed over as a bare pointer without a count, so the closing nullptr marks its end
// and has to stay last.
const char* const kColumns[] = { Item::mvvideo_column_name, Item::mvvideo_column_output,
                                 Item::mvvideo_column_filepath, nullptr };
// Profiles are looked up by these exact names. initTestCase checks the WAV and FLAC ones, so a
// renamed profile shows up there first.
const QString kWav = QStringLiteral("WAV Audio (PCM)");
const QString kFlac = QStringLiteral("FLAC Audio (Lossless)");
const QString kMp4 = QStringLiteral("MP4 Video (H.264 + AAC)");

// Makes isLoadingFiles callable from the tests, which poll it to learn when a request has ended,
// and takes over the base class's constructors.
class CueModel : public MvVideoModel
{
public:
    using MvVideoModel::isLoadingFiles;
    using MvVideoModel::MvVideoModel;
};

// The item type is checked before the static_cast, which checks nothing itself. A row without an
// item, or one holding a plain media file, gives null.
MvCUEItem* sheetAt(MvVideoModel& model, int row)
{
    MvVideoModelItem* item = model.rootItem()->item(row);
    return item && item->itemType() == Item::Type_CUEItem ? static_cast<MvCUEItem*>(item)
                                                          : nullptr;
}

// Accepts a null sheet, so that trackAt(sheetAt(model, row), i) can be chained. The result is null
// when the sheet, the row or the expected type is missing.
MvCUEMediaItem* trackAt(MvCUEItem* sheet, int row)
{
    return sheet ? qobject_cast<MvCUEMediaItem*>(sheet->item(row)) : nullptr;
}

// Reads the name column, with the role choosing between the shown text and the tooltip. The item
// is used unchecked and must not be null.
QString nameOf(MvVideoModelItem* item, int role = Qt::DisplayRole)
{
    return item->data(QLatin1String(Item::mvvideo_column_name), role).toString();
}

} // namespace

// Sheets loaded through the task model over real audio made with the ffmpeg tool: the items
// they give, the files they find, what they skip, and what a converted track holds.
class TstCueLoading : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test calls init and cleanup around each test function, and once per row for a function
    // that has a _data partner.
    void init();
    void cleanup();

    void threeTracksInOneFile();
    void namedFileFoundBesideTheSheet();
    void missingFileTracksSkipped();
    void sheetWithoutTracksAddsNothing_data();
    void sheetWithoutTracksAddsNothing();
    void twoProfilesTwoSheets();
    void audioRequiredSkipsSilentFiles();
    void folderLoadingReadsSheets();
    void itemsLiveOnTheModelThread();
    void trackFilePaths_data();
    void trackFilePaths();
    void convertedTrackHoldsOnlyItsAudio();
    void convertedTrackIsTagged_data();
    void convertedTrackIsTagged();
    void quietLoadBuildsTheSameTree();

private:
    // Converts the track's first output with the real engine; the output's path, empty on failure.
    QString convertTrack(MvCUEMediaItem* track);
    std::unique_ptr<CueModel> newModel();
    // Runs one request to its end; the result dialog, when one comes up, is noted and closed.
    bool load(CueModel& model, const QStringList& paths, const QList<QModelIndex>& profiles,
              bool audioRequired = false);

    // Has to live as long as the test object, because the settings storage points into it from
    // initTestCase on.
    QTemporaryDir m_settings;
    // Replaced by init and removed by cleanup, so paths inside it are valid only while one test or
    // data row runs.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MvProfileModel> m_profiles;
    MvFileInputFilter m_filter;
    SolidThumbnailProvider m_thumbnails;
    // Path of the shared three-tone file. Tests load copies of it, so that each sheet has its
    // audio in its own folder.
    QString m_tones;
    // Length of the tones file in seconds as the previewer reports it, from which the expected
    // length of the last track is worked out.
    double m_tonesDuration = 0.0;
    int m_resultDialogs = 0;
    // Counts the signals of all models that one test makes with newModel, not those of a single
    // model.
    int m_filesAppended = 0;
};

void TstCueLoading::initTestCase()
{
    // Sends the standard locations to Qt's test folders, away from the user's own files.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_settings.isValid());
    // Set before the profile model is created, so that settings read from there on come from the
    // temporary folder.
    JoSettings::setStorageDir(m_settings.path());
    m_profiles = std::make_unique<MvProfileModel>();
    QVERIFY(m_profiles->indexOfProfile(kWav).isValid());
    QVERIFY(m_profiles->indexOfProfile(kFlac).isValid());
    m_tones = CueFixtures::threeTones();
    QVERIFY2(!m_tones.isEmpty(), qPrintable(TestMedia::lastError()));
    AVFileMediaInfo info{};
    QImage thumbnail;
    bool gotThumbnail = false;
    QVERIFY(MediaPreviewer::GetFileInfoAndThumbnail(m_tones, &info, QSize(160, 120), thumbnail,
                                                    gotThumbnail));
    // The probed value is kept instead of the nominal 3.6 s, because the last track's length is
    // later compared to within 1e-9 and a small difference in the probe would break that.
    m_tonesDuration = info.duration;
    QVERIFY(std::abs(m_tonesDuration - 3.6) < 0.05);
    // A modal dialog would otherwise wait for a user. Only the add-result dialog is counted and
    // accepted here; for other dialogs the callback returns false and leaves the result untouched.
    JoDialogBase::setExecAnswerer([this](JoDialogBase* dialog, int* result) {
        if (!qobject_cast<MvAddFileResultDlg*>(dialog))
            return false;
        ++m_resultDialogs;
        *result = QDialog::Accepted;
        return true;
    });
}

// The counters go back to zero together with the new folder, so a test can compare them with
// absolute values.
void TstCueLoading::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_resultDialogs = 0;
    m_filesAppended = 0;
}

// Deleting the QTemporaryDir removes the folder and its files. Models that are local to the test
// function are already gone by then.
void TstCueLoading::cleanup()
{
    m_dir.reset();
}

// The model gets plain pointers to the profiles, the filter and the thumbnail provider, which stay
// owned by the test object and must outlive it. Each model made here feeds the same
// m_filesAppended counter.
std::unique_ptr<CueModel> TstCueLoading::newModel()
{
    auto model = std::make_unique<CueModel>();
    model->setShownColumns(kColumns);
    model->setProfileModel(m_profiles.get());
    model->setFileInputFilter(&m_filter);
    model->setThumbnailProvider(&m_thumbnails);
    connect(model.get(), &MvVideoModel::filesAppended, this, [this] { ++m_filesAppended; });
    return model;
}

// True means that the request ended within 60 seconds, not that it added anything: a sheet without
// usable tracks also returns true. Callers have to check the tree themselves.
bool TstCueLoading::load(CueModel& model, const QStringList& paths,
                         const QList<QModelIndex>& profiles, bool audioRequired)
{
    model.appendFilesWithProfiles(paths, audioRequired, profiles, false, false, nullptr, false);
    QElapsedTimer clock;
    clock.start();
    while (model.isLoadingFiles()) {
        if (clock.elapsed() > 60000)
            return false;
        // Waits by processing events, which signals queued for this thread need in order to
        // arrive. A plain sleep would hold them back.
        QTest::qWait(5);
    }
    // Carries out pending deleteLater calls now, so that no object already given up lives on into
    // the caller's checks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return true;
}

void TstCueLoading::threeTracksInOneFile()
{
    const QString audio = CueFixtures::copyTo(m_tones, m_dir->path(), "album.flac");
    const QString sheet = CueFixtures::writeFile(m_dir->path(), "album.cue",
                                                 CueFixtures::threeToneSheet("album.flac"));
    QVERIFY(!audio.isEmpty() && !sheet.isEmpty());
    auto model = newModel();
    QVERIFY(load(*model, { sheet }, { m_profiles->indexOfProfile(kWav) }));

    QCOMPARE(model->rootItem()->itemCount(), 1);
    MvCUEItem* cue = sheetAt(*model, 0);
    QVERIFY(cue);
    QCOMPARE(nameOf(cue), QStringLiteral("album.cue"));
    QCOMPARE(nameOf(cue, Qt::ToolTipRole), QStringLiteral("album.cue"));
    QCOMPARE(cue->thumbnail().width(), 108);
    // Decorations are scaled to the row's size; the colour tells the small sheet image.
    QCOMPARE(cue->decorationThumbnail().pixelColor(0, 0),
             SolidThumbnailProvider::image(28).pixelColor(0, 0));
    QCOMPARE(m_resultDialogs, 0);
    // One signal stands for the whole sheet, not one for each of its three tracks.
    QCOMPARE(m_filesAppended, 1);
    QCOMPARE(cue->itemCount(), 3);

    const QStringList names{ "Low - Ann", "Mid: A/B? - The Band", "High - The Band" };
    // Output names drop characters that many file systems refuse, while the shown names keep them:
    // "Mid: A/B?" turns into "Mid AB".
    const QStringList outputs{ "Low - Ann.wav", "Mid AB - The Band.wav", "High - The Band.wav" };
    // The sheet's times as seconds: 00:01:30 is 1 + 30/75 = 1.4 and 00:02:45 is 2 + 45/75 = 2.6. A
    // track ends where the next begins, which gives 1.4 s, 1.2 s and, up to the end of the file,
    // about 1.0 s.
    const double starts[3] = { 0.0, 1.0 + 30 / 75.0, 2.0 + 45 / 75.0 };
    const double durations[3] = { starts[1], starts[2] - starts[1], m_tonesDuration - starts[2] };
    for (int i = 0; i < 3; ++i) {
        MvCUEMediaItem* track = trackAt(cue, i);
        QVERIFY(track);
        QCOMPARE(track->itemType(), Item::Type_CUEMediaItem);
        QCOMPARE(nameOf(track), names[i]);
        QCOMPARE(nameOf(track, Qt::ToolTipRole), names[i]);
        const CIInput* record = track->input();
        QVERIFY(record);
        // Records hold the path behind a "ufile:" prefix, which convertTrack strips again from an
        // output path.
        QCOMPARE(recordString(record->filePath), QLatin1String("ufile:") + audio);
        // Starts keep their frames: a cut to whole seconds would play the track before.
        QCOMPARE(double(record->trimOffset), starts[i]);
        // The track's place in the audio file is carried by trimOffset alone, so trimStart stays
        // zero even for the later tracks.
        QCOMPARE(double(record->trimStart), 0.0);
        // The lengths are differences of fractions such as 2.6 - 1.4, so a tiny absolute tolerance
        // allows for rounding.
        QVERIFY2(std::abs(record->trimLength - durations[i]) < 1e-9,
                 qPrintable(QString::number(record->trimLength)));
        // The record gives the track's own length as the media duration: 1.4 s for the first
        // track, not the 3.6 s of the whole file.
        QCOMPARE(double(record->mediaInfo.duration), double(record->trimLength));
        QCOMPARE(track->outputItem(0)->outputFileName(), outputs[i]);
        QCOMPARE(track->outputItem(0)->profileIndex(), m_profiles->indexOfProfile(kWav));
        // Audio without pictures shows the model's audio images.
        QCOMPARE(track->thumbnail().width(), 102);
    }
}

// The sheet names album.wav, but only album.flac is there. The search falls back to the sheet's
// own base name with other suffixes and finds it.
void TstCueLoading::namedFileFoundBesideTheSheet()
{
    QVERIFY(!CueFixtures::copyTo(m_tones, m_dir->path(), "album.flac").isEmpty());
    const QString sheet = CueFixtures::writeFile(m_dir->path(), "album.cue",
                                                 CueFixtures::threeToneSheet("album.wav"));
    auto model = newModel();
    QVERIFY(load(*model, { sheet }, { m_profiles->indexOfProfile(kWav) }));
    MvCUEItem* cue = sheetAt(*model, 0);
    QVERIFY(cue);
    QCOMPARE(cue->itemCount(), 3);
    QCOMPARE(trackAt(cue, 0)->inputItem()->sourcePath(), m_dir->filePath("album.flac"));
}

void TstCueLoading::missingFileTracksSkipped()
{
    QVERIFY(!CueFixtures::copyTo(m_tones, m_dir->path(), "present.flac").isEmpty());
    // Track 01 belongs to a file that is not there and is dropped alone, so row 0 of the tree
    // holds track 02.
    const QString sheet = CueFixtures::writeFile(
        m_dir->path(), "mixed.cue",
        "FILE \"gone.wav\" WAVE\nTRACK 01 AUDIO\nTITLE \"Gone\"\nINDEX 01 00:00:00\n"
        "FILE \"present.flac\" WAVE\nTRACK 02 AUDIO\nTITLE \"Here\"\nINDEX 01 00:00:00\n"
        "TRACK 03 AUDIO\nTITLE \"Also here\"\nINDEX 01 00:02:00\n");
    auto model = newModel();
    QVERIFY(load(*model, { sheet }, { m_profiles->indexOfProfile(kWav) }));
    MvCUEItem* cue = sheetAt(*model, 0);
    QVERIFY(cue);
    QCOMPARE(cue->itemCount(), 2);
    QCOMPARE(nameOf(trackAt(cue, 0)), QStringLiteral("Here"));
    // Track 02 ends at the start of track 03, 00:02:00, and not at the end of its file.
    QCOMPARE(double(trackAt(cue, 0)->input()->trimLength), 2.0);
    QCOMPARE(nameOf(trackAt(cue, 1)), QStringLiteral("Also here"));
    QCOMPARE(m_resultDialogs, 0);
}

void TstCueLoading::sheetWithoutTracksAddsNothing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("every file missing")
        << QByteArray("FILE \"gone.wav\" WAVE\nTRACK 01 AUDIO\nINDEX 01 00:00:00\n");
    QTest::newRow("no track") << QByteArray("TITLE \"Nothing\"\nFILE \"album.flac\" WAVE\n");
    // The length 3 is given explicitly because the literal begins with a zero byte, at which a
    // plain C string would end.
    QTest::newRow("binary junk") << QByteArray(3000, '\x9c') + QByteArray("\0\1\2", 3);
    // The start, 10 s, lies beyond the 3.6 s of the file, so no audio is left for the track.
    QTest::newRow("starts after the file's end")
        << QByteArray("FILE \"album.flac\" WAVE\nTRACK 01 AUDIO\nINDEX 01 00:10:00\n");
    QTest::newRow("empty") << QByteArray();
}

// Nothing is added and nothing is reported as failed; a good file beside it still loads.
void TstCueLoading::sheetWithoutTracksAddsNothing()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(!CueFixtures::copyTo(m_tones, m_dir->path(), "album.flac").isEmpty());
    const QString sheet = CueFixtures::writeFile(m_dir->path(), "bad.cue", bytes);
    const QString good = CueFixtures::copyTo(TestMedia::audioOnly(), m_dir->path(), "good.wav");
    QVERIFY(!sheet.isEmpty() && !good.isEmpty());
    auto model = newModel();
    QVERIFY(load(*model, { sheet }, { m_profiles->indexOfProfile(kWav) }));
    QCOMPARE(model->rootItem()->itemCount(), 0);
    QCOMPARE(m_resultDialogs, 0);
    QCOMPARE(m_filesAppended, 0);

    // The same model is used again, which also shows that the fruitless request before has not
    // blocked it.
    QVERIFY(load(*model, { sheet, good }, { m_profiles->indexOfProfile(kWav) }));
    QCOMPARE(model->rootItem()->itemCount(), 1);
    // A plain media file gets this type even if it holds nothing but audio.
    QCOMPARE(model->rootItem()->item(0)->itemType(), Item::Type_VideoItem);
    QCOMPARE(m_resultDialogs, 0);
}

// One sheet with two profiles gives two sheet items, in the order of the profiles, each with its
// own full set of tracks.
void TstCueLoading::twoProfilesTwoSheets()
{
    QVERIFY(!CueFixtures::copyTo(m_tones, m_dir->path(), "album.flac").isEmpty());
    const QString sheet = CueFixtures::writeFile(m_dir->path(), "album.cue",
                                                 CueFixtures::threeToneSheet("album.flac"));
    auto model = newModel();
    const QModelIndex wav = m_profiles->indexOfProfile(kWav);
    const QModelIndex flac = m_profiles->indexOfProfile(kFlac);
    QVERIFY(load(*model, { sheet }, { wav, flac }));
    QCOMPARE(model->rootItem()->itemCount(), 2);
    const QModelIndex expected[2] = { wav, flac };
    for (int row = 0; row < 2; ++row) {
        MvCUEItem* cue = sheetAt(*model, row);
        QVERIFY(cue);
        QCOMPARE(cue->itemCount(), 3);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(trackAt(cue, i)->outputItem(0)->profileIndex(), expected[row]);
    }
    // Output names stay unique across both sheets.
    QCOMPARE(trackAt(sheetAt(*model, 1), 0)->outputItem(0)->outputFileName(),
             QStringLiteral("Low - Ann.flac"));
}

// The same sheet is loaded twice over a video without sound: with audio required both tracks fall
// away and the sheet with them, without it both are kept.
void TstCueLoading::audioRequiredSkipsSilentFiles()
{
    const QString silent = CueFixtures::copyTo(TestMedia::videoOnly(), m_dir->path(), "clip.avi");
    QVERIFY(!silent.isEmpty());
    // The FILE line says MP3 although the file is an AVI. The second load shows that this word
    // does not keep a file out.
    const QString sheet = CueFixtures::writeFile(
        m_dir->path(), "clip.cue", "FILE \"clip.avi\" MP3\nTRACK 01 AUDIO\nINDEX 01 00:00:00\n"
                                   "TRACK 02 AUDIO\nINDEX 01 00:01:00\n");
    auto model = newModel();
    QVERIFY(load(*model, { sheet }, { m_profiles->indexOfProfile(kMp4) }, true));
    QCOMPARE(model->rootItem()->itemCount(), 0);
    QCOMPARE(m_resultDialogs, 0);

    QVERIFY(load(*model, { sheet }, { m_profiles->indexOfProfile(kMp4) }, false));
    QCOMPARE(model->rootItem()->itemCount(), 1);
    QCOMPARE(sheetAt(*model, 0)->itemCount(), 2);
    // A video source keeps its probed picture.
    QVERIFY(trackAt(sheetAt(*model, 0), 0)->inputItem()->hasVideo());
}

void TstCueLoading::folderLoadingReadsSheets()
{
    QVERIFY(!CueFixtures::copyTo(m_tones, m_dir->path(), "disc/tones.flac").isEmpty());
    // The suffix is in capitals on purpose: the folder scan has to recognise it, and the item has
    // to keep the spelling.
    QVERIFY(!CueFixtures::writeFile(m_dir->path(), "disc/Tones.CUE",
                                    CueFixtures::threeToneSheet("tones.flac"))
                 .isEmpty());
    auto model = newModel();
    QVERIFY(model->loadFolder(m_dir->filePath("disc"), false, m_profiles->indexOfProfile(kWav),
                              nullptr));
    QElapsedTimer clock;
    clock.start();
    while (model->isLoadingFiles() && clock.elapsed() < 60000)
        QTest::qWait(5);
    // The loop above also ends on timeout, so this check tells a finished load from one that
    // hangs.
    QVERIFY(!model->isLoadingFiles());
    // The sheet and its audio file both load: the file as a whole, the sheet by tracks.
    QCOMPARE(model->rootItem()->itemCount(), 2);
    // The test does not rely on the order of the two rows. It counts the rows that are sheets
    // instead, since sheetAt gives null for the audio file's row.
    int sheets = 0;
    for (int row = 0; row < 2; ++row) {
        if (MvCUEItem* cue = sheetAt(*model, row)) {
            ++sheets;
            QCOMPARE(nameOf(cue), QStringLiteral("Tones.CUE"));
            QCOMPARE(cue->itemCount(), 3);
        }
    }
    QCOMPARE(sheets, 1);
}

// A QObject gets its queued calls and its deleteLater on the thread it belongs to. An item left on
// a loader thread would miss them once that thread has ended.
void TstCueLoading::itemsLiveOnTheModelThread()
{
    QVERIFY(!CueFixtures::copyTo(m_tones, m_dir->path(), "album.flac").isEmpty());
    const QString sheet = CueFixtures::writeFile(m_dir->path(), "album.cue",
                                                 CueFixtures::threeToneSheet("album.flac"));
    auto model = newModel();
    QVERIFY(load(*model, { sheet }, { m_profiles->indexOfProfile(kWav) }));
    MvCUEItem* cue = sheetAt(*model, 0);
    QVERIFY(cue);
    QCOMPARE(cue->thread(), model->thread());
    for (int i = 0; i < cue->itemCount(); ++i) {
        QCOMPARE(trackAt(cue, i)->thread(), model->thread());
        // Checked separately, because moveToThread takes only an object's children along; an input
        // item without that parent would stay behind.
        QCOMPARE(trackAt(cue, i)->inputItem()->thread(), model->thread());
    }
}

// Each row puts one file into the folder and gives the name used in the sheet. An empty expected
// value means that nothing may be found.
void TstCueLoading::trackFilePaths_data()
{
    QTest::addColumn<QString>("named");
    QTest::addColumn<QString>("present");
    QTest::addColumn<QString>("expected");
    QTest::newRow("beside the sheet") << "a.wav" << "a.wav" << "a.wav";
    QTest::newRow("in a sub-folder, backslashes") << "sub\\a.wav" << "sub/a.wav" << "sub/a.wav";
    // other.ape is missing, so the sheet's base name is tried with the named file's suffix:
    // sheet.cue leads to sheet.ape.
    QTest::newRow("suffix of the named file") << "other.ape" << "sheet.ape" << "sheet.ape";
    QTest::newRow("wav before flac") << "x.mp3" << "sheet.wav" << "sheet.wav";
    QTest::newRow("flac last") << "x.mp3" << "sheet.flac" << "sheet.flac";
    // The fallback goes by the sheet's name, so another audio file in the same folder is not
    // picked up.
    QTest::newRow("nothing there") << "x.mp3" << "unrelated.flac" << "";
    // Writing dir/inner.wav creates the folder dir, so the named path exists but is not a file.
    QTest::newRow("a folder is no file") << "dir" << "dir/inner.wav" << "";
}

void TstCueLoading::trackFilePaths()
{
    QFETCH(QString, named);
    QFETCH(QString, present);
    QFETCH(QString, expected);
    QVERIFY(!CueFixtures::writeFile(m_dir->path(), present, "x").isEmpty());
    // This sheet is not written to disk; its path alone supplies the folder and the base name for
    // the search.
    const QString sheet = m_dir->filePath("sheet.cue");
    const QString found = MvLoadFilesThread::cueTrackFilePath(sheet, named);
    // The empty case needs its own branch, since filePath with an empty name would still give the
    // folder's path.
    QCOMPARE(found, expected.isEmpty() ? QString() : m_dir->filePath(expected));
    // An absolute name is taken as it is.
    QCOMPARE(MvLoadFilesThread::cueTrackFilePath(sheet, m_dir->filePath(present)),
             m_dir->filePath(present));
}

// The middle track, converted: as long as the track, all of its tone and none of its
// neighbours', from the first samples to the last.
void TstCueLoading::convertedTrackHoldsOnlyItsAudio()
{
    QVERIFY(!CueFixtures::copyTo(m_tones, m_dir->path(), "album.flac").isEmpty());
    const QString sheet = CueFixtures::writeFile(m_dir->path(), "album.cue",
                                                 CueFixtures::threeToneSheet("album.flac"));
    auto model = newModel();
    QVERIFY(load(*model, { sheet }, { m_profiles->indexOfProfile(kWav) }));
    MvCUEMediaItem* track = trackAt(sheetAt(*model, 0), 1);
    QVERIFY(track);
    const QString target = convertTrack(track);
    QVERIFY(!target.isEmpty());

    const QVector<float> samples = CueFixtures::monoSamples(target);
    const double length = samples.size() / 44100.0;
    qInfo("converted track: %.4f s (track %.4f s)", length, CueFixtures::kToneLengths[1]);
    // The tolerance of 0.03 s is about 1300 samples, far less than the 1.0 s or 1.4 s of a
    // neighbouring track.
    QVERIFY2(std::abs(length - CueFixtures::kToneLengths[1]) < 0.03, qPrintable(QString::number(length)));

    // 50 ms windows at the start, the middle and the end.
    const int window = 2205;
    // For 1.2 s, or 52920 samples, the windows begin at 0, 25358 and 50715. In 2205 samples the
    // tones make exactly 22, 50 and 125 cycles, so a pure tone adds almost nothing at the other
    // two frequencies; a length with broken cycles would leak between them.
    const int starts[3] = { 0, int(samples.size()) / 2 - window / 2, int(samples.size()) - window };
    for (const int from : starts) {
        const double own = CueFixtures::tonePower(samples, from, window, CueFixtures::kToneFrequencies[1]);
        const double before = CueFixtures::tonePower(samples, from, window, CueFixtures::kToneFrequencies[0]);
        const double after = CueFixtures::tonePower(samples, from, window, CueFixtures::kToneFrequencies[2]);
        qInfo("window at %d: own %.3g, previous %.3g, next %.3g", from, own, before, after);
        // A lower limit on the track's own tone, because against near silence the ratios below
        // would say little.
        QVERIFY(own > 1e-3);
        QVERIFY2(before < own / 1000.0, qPrintable(QString::number(before / own)));
        QVERIFY2(after < own / 1000.0, qPrintable(QString::number(after / own)));
    }
}

// Prepares the track's output in the folder "out", then runs a converter on the output and input
// records while processing events. The output record is fetched only after prepareConvert has
// succeeded. An empty string stands for any failure, including no end within 60 seconds.
QString TstCueLoading::convertTrack(MvCUEMediaItem* track)
{
    const QString outputDir = m_dir->filePath("out");
    if (!QDir().mkpath(outputDir) || !track->prepareConvert(outputDir, nullptr))
        return QString();
    const COOutput* output = track->output(0, false);
    if (!output)
        return QString();
    // Cuts off the "ufile:" prefix to get a path that ordinary file tools can open.
    const QString target = recordString(output->filePath).mid(int(strlen("ufile:")));

    MediaConverter converter;
    bool stopped = false;
    bool failed = false;
    QStringList log;
    connect(&converter, &MediaConverter::gotOutputLog, this,
            [&log](const QString& line) { log.append(line); });
    // Connected before Start, so that a stop reported early is not missed. The first argument
    // tells whether the run ended in error.
    connect(&converter, &MediaConverter::convertStopped, this, [&](bool error, bool) {
        stopped = true;
        failed = error;
    });
    if (!converter.Init(QString(), false, QSize(), 1) || !converter.AddTask(output, track->input())
        || !converter.Start())
        return QString();
    // Timeout and error take the same way out, and the collected log is printed only then, to
    // explain the failed test.
    if (!QTest::qWaitFor([&stopped] { return stopped; }, 60000) || failed) {
        qWarning("%s", qPrintable(log.join(QLatin1Char('\n'))));
        return QString();
    }
    return target;
}

// The container tags of a file as ffprobe reads them back, names in lower case.
static QMap<QString, QString> probedTags(const QString& path)
{
    QProcess probe;
    probe.start(QStandardPaths::findExecutable(QStringLiteral("ffprobe")),
                { "-v", "error", "-show_entries", "format_tags", "-of", "json", path });
    if (!probe.waitForFinished(30000) || probe.exitCode() != 0)
        return {};
    const QJsonObject tags = QJsonDocument::fromJson(probe.readAllStandardOutput())
                                 .object().value(QLatin1String("format")).toObject()
                                 .value(QLatin1String("tags")).toObject();
    QMap<QString, QString> lower;
    for (auto it = tags.begin(); it != tags.end(); ++it)
        lower.insert(it.key().toLower(), it.value().toString());
    return lower;
}

void TstCueLoading::convertedTrackIsTagged_data()
{
    QTest::addColumn<QString>("profile");
    QTest::newRow("mp3") << QStringLiteral("MP3 Audio");
    QTest::newRow("m4a") << QStringLiteral("M4A Audio (AAC)");
    QTest::newRow("flac") << kFlac;
}

// Each track names itself in its output: its title, its performer or else the sheet's, the
// sheet's title as the album, its number of the sheet's, the date and genre; the audio file's
// own tags, which speak for the whole disc, do not come through.
void TstCueLoading::convertedTrackIsTagged()
{
    QFETCH(QString, profile);
    QVERIFY(m_profiles->indexOfProfile(profile).isValid());
    // The source carries a title and an artist of its own, so a conversion that merely copied the
    // file's tags would be caught by the comparisons below.
    const QString audio = TestMedia::make(
        QStringLiteral("cue-tagged-tones.flac"),
        { "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=44100:duration=3", "-metadata",
          "title=Whole File", "-metadata", "artist=File Artist", "-c:a", "flac" });
    QVERIFY2(!audio.isEmpty(), qPrintable(TestMedia::lastError()));
    QVERIFY(!CueFixtures::copyTo(audio, m_dir->path(), "disc.flac").isEmpty());
    // Only track 01 has a performer, which leaves track 02 to the sheet's. The second title holds
    // a colon, slash, question mark and percent sign, which must reach the tag unchanged although
    // file names cannot keep them all.
    const QString sheet = CueFixtures::writeFile(
        m_dir->path(), "disc.cue",
        "REM GENRE \"Ambient Drone\"\nREM DATE 1999\nPERFORMER \"The Band\"\n"
        "TITLE \"Tones & Noise\"\nFILE \"disc.flac\" WAVE\n"
        "  TRACK 01 AUDIO\n    TITLE \"Low\"\n    PERFORMER \"Ann\"\n    INDEX 01 00:00:00\n"
        "  TRACK 02 AUDIO\n    TITLE \"Mid: A/B? 100%\"\n    INDEX 01 00:01:00\n"
        "  TRACK 03 AUDIO\n    TITLE \"High\"\n    INDEX 01 00:02:00\n");
    auto model = newModel();
    QVERIFY(load(*model, { sheet }, { m_profiles->indexOfProfile(profile) }));

    const QString first = convertTrack(trackAt(sheetAt(*model, 0), 0));
    QVERIFY(!first.isEmpty());
    QMap<QString, QString> tags = probedTags(first);
    QCOMPARE(tags.value("title"), QStringLiteral("Low"));
    QCOMPARE(tags.value("artist"), QStringLiteral("Ann"));
    QCOMPARE(tags.value("album"), QStringLiteral("Tones & Noise"));
    QCOMPARE(tags.value("track"), QStringLiteral("1/3"));
    QCOMPARE(tags.value("genre"), QStringLiteral("Ambient Drone"));
    // Only the beginning is compared, which allows a stored date that goes on after the year.
    QVERIFY2(tags.value("date").startsWith(QLatin1String("1999")), qPrintable(tags.value("date")));

    const QString second = convertTrack(trackAt(sheetAt(*model, 0), 1));
    QVERIFY(!second.isEmpty());
    tags = probedTags(second);
    QCOMPARE(tags.value("title"), QStringLiteral("Mid: A/B? 100%"));
    QCOMPARE(tags.value("artist"), QStringLiteral("The Band"));
    QCOMPARE(tags.value("track"), QStringLiteral("2/3"));
}

// The sheet of a list read back at start: the tree adding the sheet builds, with each track's
// number and the sheet's path, made without a dialog and not yet in the list.
void TstCueLoading::quietLoadBuildsTheSameTree()
{
    const QString audio = CueFixtures::copyTo(m_tones, m_dir->path(), "album.flac");
    const QString sheet = CueFixtures::writeFile(m_dir->path(), "album.cue",
                                                 CueFixtures::threeToneSheet("album.flac"));
    QVERIFY(!audio.isEmpty() && !sheet.isEmpty());
    const QModelIndex wav = m_profiles->indexOfProfile(kWav);
    // The reference tree comes from the ordinary way of adding a sheet, in a model of its own.
    auto added = newModel();
    QVERIFY(load(*added, { sheet }, { wav }));
    MvCUEItem* reference = sheetAt(*added, 0);
    QVERIFY(reference);
    QCOMPARE(reference->sheetPath(), sheet);

    auto model = newModel();
    QStringList dialogs;
    // Replaces the answerer for the whole test class, so that here every dialog is caught, not
    // only the result dialog. The old one is kept to be put back.
    const JoDialogBase::ExecAnswerer previous =
        JoDialogBase::setExecAnswerer([&dialogs](JoDialogBase* dialog, int* result) {
            // Answered at once: a dialog that should not come fails the test, it does not wait.
            dialogs.append(QString::fromLatin1(dialog->metaObject()->className()));
            *result = QDialog::Rejected;
            return true;
        });
    QString error;
    // The returned item belongs to the caller as long as it is not attached. Being declared after
    // the model, it is also destroyed before it.
    std::unique_ptr<MvCUEItem> quiet(model->loadCUESheetQuietly(sheet, wav, &error));
    // The missing sheet is loaded second, so that its message is the one left in error for the
    // check below.
    const std::unique_ptr<MvCUEItem> missing(
        model->loadCUESheetQuietly(m_dir->filePath("gone.cue"), wav, &error));
    // Restored before the first check, because a failing QVERIFY returns at once and would leave
    // an answerer installed that refers to the local list.
    JoDialogBase::setExecAnswerer(previous);
    QVERIFY2(dialogs.isEmpty(), qPrintable(dialogs.join(", ")));
    QVERIFY(!missing);
    QVERIFY(!error.isEmpty());
    QVERIFY(quiet);
    QVERIFY(!model->isItemAttached(quiet.get()));
    QCOMPARE(model->rootItem()->itemCount(), 0);
    QCOMPARE(m_filesAppended, 1);   // the added one's only
    QCOMPARE(quiet->sheetPath(), sheet);
    QCOMPARE(quiet->name(), reference->name());
    QCOMPARE(quiet->itemCount(), 3);
    for (int row = 0; row < 3; ++row) {
        MvCUEMediaItem* track = trackAt(quiet.get(), row);
        MvCUEMediaItem* same = trackAt(reference, row);
        QVERIFY(track && same);
        // Rows count from 0 and track numbers from 1.
        QCOMPARE(track->trackNumber(), row + 1);
        QCOMPARE(same->trackNumber(), row + 1);
        QCOMPARE(track->name(), same->name());
        QCOMPARE(track->outputItem(0)->baseName(), same->outputItem(0)->baseName());
        QCOMPARE(double(track->input()->trimOffset), double(same->input()->trimOffset));
        QCOMPARE(double(track->input()->mediaInfo.duration), double(same->input()->mediaInfo.duration));
    }
}

// Supplies main with an application object, which the dialogs and the event loop need. The moc
// file is included after it because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TstCueLoading)
#include "tst_cue_loading.moc"
