#include "info/mvvideoitempropertydlg.h"
#include "loading/mvcueitem.h"
#include "loading/mvcuemediaitem.h"
#include "model/mvmediainputitem.h"
#include "model/mvvideoitem.h"
#include "model/mvvideomodel.h"

#include "engine/mediapreviewer.h"
#include "engine/mediarecords.h"
#include "framework/josettings.h"
#include "profiles/mvprofilemodel.h"
#include "support/solidthumbnailprovider.h"
#include "support/testexport.h"
#include "support/testmedia.h"

#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <climits>
#include <memory>

using Item = MvVideoModelItem;

namespace {

const char* const kColumns[] = { Item::mvvideo_column_name, Item::mvvideo_column_output, nullptr };
const QString kMp4 = QStringLiteral("MP4 Video (H.264 + AAC)");

// The value labels by object name.
QString label(const MvVideoItemPropertyDlg& dialog, const char* name)
{
    const auto* found = dialog.findChild<QLabel*>(QLatin1String(name));
    return found ? found->text() : QStringLiteral("<missing>");
}

// Reads an export back: key to value, with the escapes undone.
QMap<QString, QString> readExport(const QByteArray& bytes, QStringList* keys)
{
    QMap<QString, QString> values;
    const QList<QByteArray> lines = bytes.split('\n');
    for (const QByteArray& line : lines) {
        if (line.isEmpty())
            continue;
        const qsizetype tab = line.indexOf('\t');
        const QString key = QString::fromUtf8(line.left(tab));
        const QString raw = QString::fromUtf8(line.mid(tab + 1));
        QString value;
        for (qsizetype i = 0; i < raw.size(); ++i) {
            if (raw[i] == QLatin1Char('\\') && i + 1 < raw.size()) {
                const QChar next = raw[++i];
                value += next == QLatin1Char('t') ? QLatin1Char('\t')
                    : next == QLatin1Char('n')    ? QLatin1Char('\n')
                    : next == QLatin1Char('r')    ? QLatin1Char('\r')
                                                  : next;
            } else {
                value += raw[i];
            }
        }
        if (keys)
            keys->append(key);
        values.insert(key, value);
    }
    return values;
}

} // namespace

// The media properties dialog over real media: what it shows for a video, an audio file and
// a sheet's track, the audio entry it picks, its rate texts, and the file it exports.
class TstInfo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void videoFields();
    void audioFileFields();
    void dynamicRange_data();
    void dynamicRange();
    void cueTrackFields();
    void invalidIndexKeepsNA_data();
    void invalidIndexKeepsNA();
    void chosenAudioEntry_data();
    void chosenAudioEntry();
    void frameRates_data();
    void frameRates();
    void bitRatesAndAspect();
    void numberTexts_data();
    void numberTexts();
    void exportFile();
    void exportReadsBackTheSame();
    void exportCancelledWritesNothing();
    void languageChangeKeepsValues();
    void layout();

private:
    QModelIndex addFile(const QString& path);

    QTemporaryDir m_settings;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MvProfileModel> m_profiles;
    std::unique_ptr<MvVideoModel> m_model;
    SolidThumbnailProvider m_thumbnails;
};

void TstInfo::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_settings.isValid());
    JoSettings::setStorageDir(m_settings.path());
    m_profiles = std::make_unique<MvProfileModel>();
    for (const char* key : { "videoWithAudio", "audioOnly", "twoAudio" })
        QVERIFY2(!TestMedia::byKey(key).isEmpty(), qPrintable(TestMedia::lastError()));
}

void TstInfo::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_model = std::make_unique<MvVideoModel>();
    m_model->setShownColumns(kColumns);
    m_model->setProfileModel(m_profiles.get());
    m_model->setThumbnailProvider(&m_thumbnails);
}

QModelIndex TstInfo::addFile(const QString& path)
{
    auto* item = new MvVideoItem(m_model.get());
    QString message;
    if (!item->loadFromFile(path, message, false, m_profiles->indexOfProfile(kMp4))) {
        delete item;
        return QModelIndex();
    }
    m_model->rootItem()->insertChildItem(item, -1);
    return m_model->itemIndex(item, 0);
}

void TstInfo::videoFields()
{
    const QModelIndex index = addFile(TestMedia::videoWithAudio());
    QVERIFY(index.isValid());
    MvVideoItemPropertyDlg dialog;
    QVERIFY(dialog.init(index));
    const CIInput* record = m_model->itemByModelIndex(index)->input();

    QCOMPARE(label(dialog, "lblVideoCodec"), QStringLiteral("h264"));
    QCOMPARE(label(dialog, "lblResolution"), QStringLiteral("320*240"));
    QCOMPARE(label(dialog, "lblFrameRate"), QStringLiteral("25 fps"));
    QCOMPARE(label(dialog, "lblVideoBitrate"),
             QStringLiteral("%1 kbps").arg(record->mediaInfo.videoBitRate / 1000));
    QCOMPARE(label(dialog, "lblAspectRatio"),
             QStringLiteral("%1:%2")
                 .arg(record->mediaInfo.displayAspectNum)
                 .arg(record->mediaInfo.displayAspectDen));
    QCOMPARE(label(dialog, "lblAudioCodec"), QStringLiteral("aac"));
    QCOMPARE(label(dialog, "lblSampleRate"), QStringLiteral("44100 Hz"));
    QCOMPARE(label(dialog, "lblChannels"), QStringLiteral("stereo"));
    QVERIFY(label(dialog, "lblAudioBitrate").endsWith(QLatin1String(" kbps")));

    QCOMPARE(dialog.exportText("Video Encoder"), QStringLiteral("h264"));
    QCOMPARE(dialog.exportText("Resolution"), QStringLiteral("320*240"));
    QCOMPARE(dialog.exportText("Frame Rate"), QStringLiteral("25 fps"));
    QCOMPARE(dialog.exportText("In File"), TestMedia::videoWithAudio());
    QCOMPARE(dialog.exportText("Trim Length"),
             MvVideoItemPropertyDlg::numberText(record->trimLength));
    QCOMPARE(dialog.exportText("Effect Volume"), QStringLiteral("256"));
    QCOMPARE(dialog.exportText("Mark File"), QString());
}

void TstInfo::audioFileFields()
{
    const QModelIndex index = addFile(TestMedia::audioOnly());
    QVERIFY(index.isValid());
    MvVideoItemPropertyDlg dialog;
    QVERIFY(dialog.init(index));
    for (const char* name : { "lblVideoCodec", "lblResolution", "lblAspectRatio", "lblFrameRate",
                              "lblVideoBitrate", "lblDynamicRange" })
        QCOMPARE(label(dialog, name), QStringLiteral("N/A"));
    for (const char* key : { "Video Encoder", "Resolution", "Frame Rate", "Video Bitrate" })
        QCOMPARE(dialog.exportText(key), QString());
    QCOMPARE(label(dialog, "lblAudioCodec"), QStringLiteral("pcm_s16le"));
    QCOMPARE(label(dialog, "lblSampleRate"), QStringLiteral("44100 Hz"));
    QCOMPARE(label(dialog, "lblChannels"), QStringLiteral("stereo"));
    QCOMPARE(label(dialog, "lblAudioBitrate"), QStringLiteral("1411 kbps"));
    QVERIFY(dialog.exportContents().startsWith(QLatin1String("Video Encoder\t\nResolution\t\n")));
}

void TstInfo::dynamicRange_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("resolution");
    QTest::newRow("HDR10") << "hdr10" << QString::fromUtf8("HDR10, mastering display 1000 cd/m², MaxCLL 1000 cd/m²")
                           << "64*64 HDR10";
    QTest::newRow("HLG") << "hlg" << "HLG" << "64*64 HLG";
    QTest::newRow("SDR") << "sdr" << "SDR" << "320*240";
}

// An HDR source says so in its Properties and in its row, where it is listed beside its size.
void TstInfo::dynamicRange()
{
    QFETCH(QString, source);
    QFETCH(QString, shown);
    QFETCH(QString, resolution);
    const QString path = source == QLatin1String("hdr10") ? TestMedia::hdr10Field()
        : source == QLatin1String("hlg")                  ? TestMedia::hlgField()
                                                          : TestMedia::videoWithAudio();
    QVERIFY2(!path.isEmpty(), qPrintable(TestMedia::lastError()));
    const QModelIndex index = addFile(path);
    QVERIFY(index.isValid());
    MvVideoItemPropertyDlg dialog;
    QVERIFY(dialog.init(index));
    QCOMPARE(label(dialog, "lblDynamicRange"), shown);
    MvVideoModelItem* item = m_model->itemByModelIndex(index);
    for (const int role : { int(Qt::DisplayRole), int(Qt::ToolTipRole) })
        QCOMPARE(item->data(QLatin1String(Item::mvvideo_column_resolution), role).toString(), resolution);
}

// A sheet's track shows its file's audio, and exports where in the file the track begins.
void TstInfo::cueTrackFields()
{
    const QString path = TestMedia::audioOnly();
    AVFileMediaInfo info{};
    QImage thumbnail;
    bool gotThumbnail = false;
    QVERIFY(MediaPreviewer::GetFileInfoAndThumbnail(path, &info, QSize(160, 120), thumbnail,
                                                    gotThumbnail));
    info.duration = 0.6;
    auto* sheet = new MvCUEItem(m_model.get());
    sheet->setName(QStringLiteral("album.cue"));
    auto* track = new MvCUEMediaItem(m_model.get());
    track->initMediaItem(QStringLiteral("Song - Ann"), path, m_profiles->indexOfProfile(kMp4),
                         &info, thumbnail, gotThumbnail);
    track->input()->trimOffset = 1.0 + 30 / 75.0;
    sheet->appendItem(track);
    m_model->rootItem()->insertChildItem(sheet, -1);

    MvVideoItemPropertyDlg dialog;
    // The sheet row has no source of its own.
    QVERIFY(!dialog.init(m_model->itemIndex(sheet, 0)));
    QVERIFY(dialog.init(m_model->itemIndex(track, 0)));
    QCOMPARE(label(dialog, "lblAudioCodec"), QStringLiteral("pcm_s16le"));
    QCOMPARE(label(dialog, "lblVideoCodec"), QStringLiteral("N/A"));
    QCOMPARE(dialog.exportText("In File"), path);
    QCOMPARE(dialog.exportText("Trim Length"), QStringLiteral("0.6"));
    QCOMPARE(dialog.exportText("Trim Time Start"), QStringLiteral("0"));
    QCOMPARE(dialog.exportText("Trim Time Offset"), QStringLiteral("1.4"));
}

void TstInfo::invalidIndexKeepsNA_data()
{
    QTest::addColumn<bool>("otherModel");
    QTest::newRow("invalid index") << false;
    QTest::newRow("index of another kind of model") << true;
}

void TstInfo::invalidIndexKeepsNA()
{
    QFETCH(bool, otherModel);
    QStandardItemModel other;
    other.appendRow(new QStandardItem(QStringLiteral("x")));
    MvVideoItemPropertyDlg dialog;
    QVERIFY(!dialog.init(otherModel ? other.index(0, 0) : QModelIndex()));
    for (const char* name : { "lblVideoCodec", "lblResolution", "lblAspectRatio", "lblFrameRate",
                              "lblVideoBitrate", "lblAudioCodec", "lblSampleRate", "lblChannels",
                              "lblAudioBitrate" })
        QCOMPARE(label(dialog, name), QStringLiteral("N/A"));
    for (const QString& key : MvVideoItemPropertyDlg::exportKeys())
        QCOMPARE(dialog.exportText(key), QString());
}

void TstInfo::chosenAudioEntry_data()
{
    QTest::addColumn<int>("audioStreamId");
    QTest::addColumn<int>("extraInputs");
    QTest::addColumn<QString>("codec");
    QTest::addColumn<QString>("rate");
    QTest::newRow("the chosen second stream") << 2 << -1 << "mp3" << "22050 Hz";
    QTest::newRow("the first stream") << 1 << -1 << "aac" << "44100 Hz";
    QTest::newRow("none chosen: the first") << -1 << -1 << "aac" << "44100 Hz";
    QTest::newRow("an id no stream has: the first") << 7 << -1 << "aac" << "44100 Hz";
    QTest::newRow("extra input 1") << 1 << 2 << "pcm_u8" << "8000 Hz";
    QTest::newRow("extra inputs, none chosen") << -1 << 2 << "pcm_s16le" << "48000 Hz";
    QTest::newRow("extra input past the count") << 5 << 2 << "N/A" << "N/A";
    QTest::newRow("extra input far past the array") << 1000 << 2 << "N/A" << "N/A";
    QTest::newRow("no extra input") << -1 << 0 << "N/A" << "N/A";
}

void TstInfo::chosenAudioEntry()
{
    QFETCH(int, audioStreamId);
    QFETCH(int, extraInputs);
    QFETCH(QString, codec);
    QFETCH(QString, rate);
    const QModelIndex index = addFile(TestMedia::twoAudio());
    QVERIFY(index.isValid());
    CIInput* record = m_model->itemByModelIndex(index)->input();
    QCOMPARE(int(record->mediaInfo.audioStreamCount), 2);
    record->audioStreamId = audioStreamId;
    if (extraInputs >= 0) {
        record->hasExtraInputs = 1;
        record->extraInputCount = extraInputs;
        const char* codecs[2] = { "pcm_s16le", "pcm_u8" };
        const int rates[2] = { 48000, 8000 };
        for (int i = 0; i < 2; ++i) {
            AVFileMediaInfo& media = record->extraInputs[i].mediaInfo;
            media.audioStreamCount = 1;
            copyRecordString(media.audioStreams[0].codecName, QByteArray(codecs[i]));
            media.audioStreams[0].sampleRate = rates[i];
        }
    }
    MvVideoItemPropertyDlg dialog;
    QVERIFY(dialog.init(index));
    QCOMPARE(label(dialog, "lblAudioCodec"), codec);
    QCOMPARE(label(dialog, "lblSampleRate"), rate);
    QCOMPARE(dialog.exportText("Audio Encoder"), codec == "N/A" ? QString() : codec);
}

void TstInfo::frameRates_data()
{
    QTest::addColumn<int>("numerator");
    QTest::addColumn<int>("denominator");
    QTest::addColumn<QString>("text");
    QTest::newRow("film NTSC") << 24000 << 1001 << "23.976 fps";
    QTest::newRow("video NTSC") << 30000 << 1001 << "29.970 fps";
    QTest::newRow("50/1") << 50 << 1 << "50 fps";
    QTest::newRow("96/4") << 96 << 4 << "24 fps";
    QTest::newRow("zero denominator") << 25 << 0 << "";
    QTest::newRow("zero over zero") << 0 << 0 << "";
    QTest::newRow("no overflow") << INT_MIN << -1 << "2147483648 fps";
}

void TstInfo::frameRates()
{
    QFETCH(int, numerator);
    QFETCH(int, denominator);
    QFETCH(QString, text);
    QCOMPARE(MvVideoItemPropertyDlg::frameRateText(numerator, denominator), text);

    const QModelIndex index = addFile(TestMedia::videoWithAudio());
    CIInput* record = m_model->itemByModelIndex(index)->input();
    record->mediaInfo.frameRateNum = numerator;
    record->mediaInfo.frameRateDen = denominator;
    MvVideoItemPropertyDlg dialog;
    QVERIFY(dialog.init(index));
    QCOMPARE(label(dialog, "lblFrameRate"), text.isEmpty() ? QStringLiteral("N/A") : text);
    QCOMPARE(dialog.exportText("Frame Rate"), text);
}

void TstInfo::bitRatesAndAspect()
{
    const QModelIndex index = addFile(TestMedia::videoWithAudio());
    CIInput* record = m_model->itemByModelIndex(index)->input();
    record->mediaInfo.videoBitRate = 1999;
    record->mediaInfo.displayAspectNum = 16;
    record->mediaInfo.displayAspectDen = 0;
    MvVideoItemPropertyDlg dialog;
    QVERIFY(dialog.init(index));
    QCOMPARE(label(dialog, "lblVideoBitrate"), QStringLiteral("1 kbps"));
    QCOMPARE(label(dialog, "lblAspectRatio"), QStringLiteral("N/A"));
}

void TstInfo::numberTexts_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("12.5") << 12.5 << "12.5";
    QTest::newRow("0") << 0.0 << "0";
    QTest::newRow("123.457") << 123.457 << "123.457";
    QTest::newRow("a start in frames") << (187 + 16 / 75.0) << "187.21333333333334";
    QTest::newRow("negative") << -3.25 << "-3.25";
}

// Numbers read back as the same double: six digits would move a track start by frames.
void TstInfo::numberTexts()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(MvVideoItemPropertyDlg::numberText(value), text);
    QCOMPARE(text.toDouble(), value);
}

void TstInfo::exportFile()
{
    const QModelIndex index = addFile(TestMedia::audioOnly());
    MvVideoItemPropertyDlg dialog;
    QVERIFY(dialog.init(index));
    const QString target = m_dir->filePath("property.txt");
    QString title;
    QString proposed;
    TestExport::answerSaveDialog(target, &title, nullptr, &proposed);
    dialog.findChild<QPushButton*>(QStringLiteral("btnExport"))->click();
    QCOMPARE(title, QStringLiteral("Save"));
    QCOMPARE(proposed, QStringLiteral("property.txt"));

    const QByteArray bytes = TestExport::readAll(target);
    QCOMPARE(QString::fromUtf8(bytes), dialog.exportContents());
    QStringList keys;
    const QMap<QString, QString> values = readExport(bytes, &keys);
    QCOMPARE(keys, MvVideoItemPropertyDlg::exportKeys());
    QCOMPARE(keys.size(), 28);
    QVERIFY(bytes.startsWith("Video Encoder\t\n"));
    QVERIFY(bytes.contains("\nSample Rate\t44100 Hz\n"));
    QVERIFY(bytes.contains("\nEffect Volume\t256\n"));
    QVERIFY(bytes.contains("\nMark File\t\n"));
    QVERIFY(bytes.endsWith(QStringLiteral("\nZoom\t%1\n")
                               .arg(m_model->itemByModelIndex(index)->input()->zoomMode)
                               .toUtf8()));
    QCOMPARE(values.value("In File"), TestMedia::audioOnly());

    // An existing file is replaced.
    TestExport::answerSaveDialog(target, &title, nullptr, &proposed);
    dialog.findChild<QPushButton*>(QStringLiteral("btnExport"))->click();
    QCOMPARE(TestExport::readAll(target), bytes);
}

// Paths with tabs, line breaks and backslashes, a watermark name and odd numbers all come
// back from the file as the dialog held them.
void TstInfo::exportReadsBackTheSame()
{
    const QString odd = m_dir->filePath(QStringLiteral("a\tb\nc\\d \u00e9t\u00e9.wav"));
    QVERIFY(QFile::copy(TestMedia::audioOnly(), odd));
    const QModelIndex index = addFile(odd);
    QVERIFY(index.isValid());
    CIInput* record = m_model->itemByModelIndex(index)->input();
    record->trimOffset = 187 + 16 / 75.0;
    record->effect.brightness = 1.0 / 3.0;
    const QByteArray mark = QStringLiteral("/tmp/mark\u00e9\t1.png").toUtf8();
    record->waterMark.file = mark.constData();

    MvVideoItemPropertyDlg dialog;
    QVERIFY(dialog.init(index));
    record->waterMark.file = nullptr;
    const QString target = m_dir->filePath("odd.txt");
    QString title;
    TestExport::answerSaveDialog(target, &title, nullptr);
    dialog.findChild<QPushButton*>(QStringLiteral("btnExport"))->click();

    QStringList keys;
    const QMap<QString, QString> values = readExport(TestExport::readAll(target), &keys);
    QCOMPARE(keys, MvVideoItemPropertyDlg::exportKeys());
    for (const QString& key : std::as_const(keys))
        QCOMPARE(values.value(key), dialog.exportText(key));
    QCOMPARE(values.value("In File"), odd);
    QCOMPARE(values.value("Mark File"), QString::fromUtf8(mark));
    QCOMPARE(values.value("Trim Time Offset").toDouble(), 187 + 16 / 75.0);
    QCOMPARE(values.value("Effect Brightness").toDouble(), 1.0 / 3.0);
}

void TstInfo::exportCancelledWritesNothing()
{
    const QModelIndex index = addFile(TestMedia::audioOnly());
    MvVideoItemPropertyDlg dialog;
    QVERIFY(dialog.init(index));
    QString title;
    TestExport::answerSaveDialog(QString(), &title, nullptr);
    dialog.findChild<QPushButton*>(QStringLiteral("btnExport"))->click();
    QCOMPARE(title, QStringLiteral("Save"));
    QVERIFY(QDir(m_dir->path()).entryList(QDir::Files).isEmpty());
}

void TstInfo::languageChangeKeepsValues()
{
    const QModelIndex index = addFile(TestMedia::videoWithAudio());
    MvVideoItemPropertyDlg dialog;
    QVERIFY(dialog.init(index));
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&dialog, &change);
    QCOMPARE(label(dialog, "lblVideoCodec"), QStringLiteral("h264"));
    QCOMPARE(label(dialog, "lblAudioCodec"), QStringLiteral("aac"));
    QCOMPARE(label(dialog, "lblVideoCodecTag"), QStringLiteral("Encoder:"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Properties"));
}

void TstInfo::layout()
{
    MvVideoItemPropertyDlg dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Properties"));
    QCOMPARE(dialog.size(), QSize(380, 405));
    QVERIFY(dialog.findChild<QFrame*>(QStringLiteral("joDialogExClient")));
    QVERIFY(dialog.findChild<QFrame*>(QStringLiteral("frmButtonBoxBackGround")));
    for (const char* name : { "groupBox", "groupBox_2", "frmProperty" })
        QVERIFY2(dialog.findChild<QWidget*>(QLatin1String(name)), name);
    const int width = dialog.findChild<QLabel*>(QStringLiteral("lblVideoCodec"))->minimumWidth();
    QVERIFY(width >= 150);
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("lblAudioCodecTag"))->minimumWidth(), width);
    const QList<QWidget*> children = dialog.findChildren<QWidget*>();
    for (const QWidget* child : children) {
        if (child->parent() && qobject_cast<const QLabel*>(child))
            QVERIFY(!child->objectName().isEmpty());
    }
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    QCOMPARE(accepted.count(), 1);
}

QTEST_MAIN(TstInfo)
#include "tst_info.moc"
