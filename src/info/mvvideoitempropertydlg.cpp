/*
 * Shows what a media source contains and how a list item is set to be converted, and saves the
 * same facts as a tab-separated text file. init() takes a model index, reads the item's record and
 * the engine's description of the source, and caches ready-made texts in m_texts, m_streams and a
 * few extra members. The labels, the stream table and the export are all drawn from that cache, so
 * neither a language change nor saving reads the source again. Cached texts keep the export's
 * untranslated words, apart from the dynamic range; shownText() and streamShownTexts() translate
 * on the way to the screen.
 */
#include "info/mvvideoitempropertydlg.h"
#include "ui_mvvideoitempropertydlg.h"

#include "framework/joplaintext.h"

#include "model/mvinputrecord.h"
#include "model/mvvideomodel.h"
#include "model/mvvideomodelitem.h"

#include "engine/mediaengine.h"
#include "engine/mediarecords.h"
#include "framework/joresourcemgr.h"

#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLocale>
#include <QModelIndex>
#include <QTextStream>
#include <QTreeWidgetItem>

#include <cmath>
#include <iterator>

namespace {

// Width at a zoom of 1; scaleCodecLabels() multiplies it, so a zoom of 1.5 gives 225 pixels.
constexpr int kCodecLabelWidth = 150;

// Goes through QString::number, which ignores the locale: exported numbers have no group
// separators and read the same on every system.
QString integerText(qint64 value)
{
    return QString::number(value);
}

// The export's word for a value the source has but nobody can tell; shown translated.
const QString kUnknown = QStringLiteral("unknown");

// The column texts of the export's stream lines ("Stream 1 Type", ...), by stream column.
const char* const kStreamExportColumns[] = { "", "Type", "Codec", "Language", "Title", "Details",
                                             "Bitrate", "Flags" };

// The export's untranslated word for a stream kind; the table replaces it with a translated one in
// streamShownTexts(). A value outside the three cases gives an empty text.
QString kindName(MediaStreamDescription::Kind kind)
{
    switch (kind) {
    case MediaStreamDescription::Video: return QStringLiteral("video");
    case MediaStreamDescription::Audio: return QStringLiteral("audio");
    case MediaStreamDescription::Subtitle: return QStringLiteral("subtitle");
    }
    return QString();
}

} // namespace

// Leaves the dialog without data; init() has to succeed before there is anything to show.
MvVideoItemPropertyDlg::MvVideoItemPropertyDlg(QWidget* parent)
    : JoDialogBase(parent)
    , ui(new Ui::MvVideoItemPropertyDlg)
{
    ui->setupUi(this);
    // The fill methods and exportContents() index m_texts directly, so it must hold FieldCount
    // entries from the start. Later code only clears or overwrites entries and never changes their
    // number.
    for (int i = 0; i < FieldCount; ++i)
        m_texts.append(QString());
    resize(720, 600);
    // Every column as wide as its texts: nothing is cut, a long title scrolls instead.
    ui->twStreams->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The last column takes whatever width the others leave, so the header has no empty strip at
    // its right.
    ui->twStreams->header()->setStretchLastSection(true);
    connect(ui->btnExport, &QPushButton::clicked, this, &MvVideoItemPropertyDlg::saveProperty);
    connect(ui->btnOK, &QPushButton::clicked, this, &QDialog::accept);
    scaleCodecLabels();
    postCreateDerivedDialog(true, false, nullptr);
}

// Frees only the structure of pointers; the widgets themselves are children of the dialog and are
// destroyed by Qt.
MvVideoItemPropertyDlg::~MvVideoItemPropertyDlg()
{
    delete ui;
}

// Sets a minimum rather than a fixed width, so a longer codec name can still widen its label.
void MvVideoItemPropertyDlg::scaleCodecLabels()
{
    const int width = int(kCodecLabelWidth * JoResourceMgr::getZoomDPI());
    for (QLabel* label : { ui->lblVideoCodecTag, ui->lblVideoCodec, ui->lblAudioCodecTag,
                           ui->lblAudioCodec })
        label->setMinimumWidth(width);
}

// The position of a key is the field number of its value: exportContents() pairs keys[i] with
// m_texts[i], and exportText() uses the index it finds here as the index into m_texts. A new field
// therefore needs its key at the matching place, or every later line gets the wrong value. The
// keys are not translated, so a reader of the file can rely on them.
QStringList MvVideoItemPropertyDlg::exportKeys()
{
    static const QStringList keys = {
        QStringLiteral("Video Encoder"),     QStringLiteral("Resolution"),
        QStringLiteral("Frame Rate"),        QStringLiteral("Video Bitrate"),
        QStringLiteral("Audio Encoder"),     QStringLiteral("Sample Rate"),
        QStringLiteral("Channels"),          QStringLiteral("Audio Bitrate"),
        QStringLiteral("In File"),           QStringLiteral("Trim Length"),
        QStringLiteral("Trim Time Start"),   QStringLiteral("Trim Time Offset"),
        QStringLiteral("Effect Brightness"), QStringLiteral("Effect Contrast"),
        QStringLiteral("Effect Hue"),        QStringLiteral("Effect Saturation"),
        QStringLiteral("Effect Volume"),     QStringLiteral("Effect Deinterlace"),
        QStringLiteral("Crop H"),            QStringLiteral("Crop W"),
        QStringLiteral("Crop X"),            QStringLiteral("Crop Y"),
        QStringLiteral("Mark Transparency"), QStringLiteral("Mark W"),
        QStringLiteral("Mark X"),            QStringLiteral("Mark Y"),
        QStringLiteral("Mark File"),         QStringLiteral("Zoom"),
        QStringLiteral("Container"),         QStringLiteral("File Size"),
        QStringLiteral("Overall Bitrate"),
    };
    return keys;
}

// Looks among the fixed keys first, then builds the stream keys one by one until one matches:
// "Stream 2 Codec" is found at i = 1 in the codec column. The value comes back unescaped, unlike
// in exportContents(). An unknown key and a field without a value both give an empty text.
QString MvVideoItemPropertyDlg::exportText(const QString& key) const
{
    const qsizetype field = exportKeys().indexOf(key);
    if (field >= 0)
        return m_texts.value(field);
    for (int i = 0; i < m_streams.size(); ++i) {
        const QStringList texts = streamExportTexts(m_streams[i]);
        for (int column = StreamType; column < StreamColumnCount; ++column) {
            if (key == streamExportKey(i + 1, column))
                return texts[column];
        }
    }
    return QString();
}

// number counts from 1, as in the table's first column; column is an index into
// kStreamExportColumns and must lie below StreamColumnCount.
QString MvVideoItemPropertyDlg::streamExportKey(int number, int column)
{
    // Adding a stream column without a name for it would make the lookup below read past the
    // array; this stops the build instead.
    static_assert(std::size(kStreamExportColumns) == StreamColumnCount);
    return QStringLiteral("Stream %1 %2")
        .arg(number)
        .arg(QLatin1String(kStreamExportColumns[column]));
}

// Returns false, leaving the previous contents as they were, when the index is invalid, belongs to
// another kind of model (a proxy, for instance) or has no record behind it. The record is used
// only during this call; what is needed later is copied into the members.
bool MvVideoItemPropertyDlg::init(const QModelIndex& index)
{
    if (!index.isValid())
        return false;
    const auto* model = qobject_cast<const MvVideoModel*>(index.model());
    MvVideoModelItem* item = model ? model->itemByModelIndex(index) : nullptr;
    const CIInput* record = item ? item->input() : nullptr;
    if (!record)
        return false;
    // fillVideo(), fillAudio() and fillSource() skip fields the source has nothing for, so without
    // clearing, a second init() would show values of the previous item.
    for (QString& text : m_texts)
        text.clear();
    m_aspectRatio.clear();
    m_dynamicRange.clear();
    fillEditSettings(*record);
    // Must come before fillVideo() and fillAudio(): both may ask listedBitRate() for a rate, and
    // that searches the m_streams set here.
    fillSource(*record);
    fillVideo(*record);
    fillAudio(*record);
    showValues();
    return true;
}

// Copies the item's conversion settings as the record holds them, without units or conversion.
// None of these fields has a label in showValues(); they reach the user only through the export.
void MvVideoItemPropertyDlg::fillEditSettings(const CIInput& record)
{
    // The marker is dropped for the exported text only; fillSource() hands the engine the path
    // with the marker still in it.
    m_texts[InFile] = recordString(record.filePath).remove(QStringLiteral("ufile:"));
    m_texts[TrimLength] = numberText(record.trimLength);
    m_texts[TrimStart] = numberText(record.trimStart);
    m_texts[TrimOffset] = numberText(record.trimOffset);
    m_texts[EffectBrightness] = numberText(record.effect.brightness);
    m_texts[EffectContrast] = numberText(record.effect.contrast);
    m_texts[EffectHue] = numberText(record.effect.hue);
    m_texts[EffectSaturation] = numberText(record.effect.saturation);
    m_texts[EffectVolume] = integerText(record.effect.volume);
    m_texts[EffectDeinterlace] = integerText(record.effect.deinterlace);
    m_texts[CropH] = integerText(record.crop.height);
    m_texts[CropW] = integerText(record.crop.width);
    m_texts[CropX] = integerText(record.crop.left);
    m_texts[CropY] = integerText(record.crop.top);
    m_texts[MarkTransparency] = integerText(record.waterMark.transparency);
    m_texts[MarkW] = integerText(record.waterMark.width);
    m_texts[MarkX] = integerText(record.waterMark.left);
    m_texts[MarkY] = integerText(record.waterMark.top);
    // The records are packed: fields are read by value, never bound to references.
    const char* markFile = record.waterMark.file;
    m_texts[MarkFile] = markFile ? QString::fromUtf8(markFile) : QString();
    m_texts[Zoom] = integerText(record.zoomMode);
}

// Without video the fields stay empty, which the labels show as "N/A".
void MvVideoItemPropertyDlg::fillVideo(const CIInput& record)
{
    const AVFileMediaInfo& media = record.mediaInfo;
    if (!media.hasVideo)
        return;
    m_texts[VideoEncoder] = recordString(media.videoCodecName);
    m_texts[Resolution] = QStringLiteral("%1*%2").arg(media.width).arg(media.height);
    m_texts[FrameRate] = frameRateText(media.frameRateNum, media.frameRateDen);
    // The record's rate wins; when it is zero or negative the rate from the stream list is used,
    // and if that is 0 too, bitRateText() makes it "unknown".
    const int stored = media.videoBitRate;
    m_texts[VideoBitrate] = bitRateText(
        stored > 0 ? stored : listedBitRate(MediaStreamDescription::Video, media.videoStreamId));
    m_dynamicRange = dynamicRangeText(media);
    // A ratio with a zero on either side says nothing, so the text stays empty. It has no export
    // key and appears only on its label.
    if (media.displayAspectNum != 0 && media.displayAspectDen != 0)
        m_aspectRatio =
            QStringLiteral("%1:%2").arg(media.displayAspectNum).arg(media.displayAspectDen);
}

// The entry the conversion would take its sound from; null when there is none. Counts and
// indexes outside the record's arrays name no entry.
const AVAudioStreamInfo* MvVideoItemPropertyDlg::chosenAudioEntry(const CIInput& record)
{
    // The meaning of this number depends on the branch: with extra inputs it is a position among
    // them, otherwise a stream id. In both, -1 means no particular choice and leads to the first.
    // The pointer returned points into the record and must not outlive it.
    const int wanted = record.audioStreamId;
    if (record.hasExtraInputs) {
        // qBound takes its arguments by reference, so the packed field is copied into a local
        // first.
        const int extraCount = record.extraInputCount;
        const int count = qBound(0, extraCount, int(CI_MAX_EXTRA_INPUTS));
        const int input = wanted == -1 ? 0 : wanted;
        // Here a bad choice gives no entry instead of the first one: with two extra inputs, 0 and
        // 1 are accepted and 2 returns null.
        if (count == 0 || input < 0 || input >= count)
            return nullptr;
        const AVFileMediaInfo& media = record.extraInputs[input].mediaInfo;
        return media.audioStreamCount > 0 ? &media.audioStreams[0] : nullptr;
    }
    const AVFileMediaInfo& media = record.mediaInfo;
    const int streamCount = media.audioStreamCount;
    const int count = qBound(0, streamCount, int(AV_MAX_AUDIO_STREAMS));
    if (count == 0)
        return nullptr;
    // An id that no entry carries is not an error: the search falls through to the first stream
    // below.
    if (wanted != -1) {
        for (int i = 0; i < count; ++i) {
            if (media.audioStreams[i].streamId == wanted)
                return &media.audioStreams[i];
        }
    }
    return &media.audioStreams[0];
}

// Uses the entry chosenAudioEntry() picks, so the labels describe one audio stream even when the
// table lists several.
void MvVideoItemPropertyDlg::fillAudio(const CIInput& record)
{
    const AVAudioStreamInfo* entry = chosenAudioEntry(record);
    if (!entry)
        return;
    m_texts[AudioEncoder] = recordString(entry->codecName);
    m_texts[SampleRate] = QStringLiteral("%1 Hz").arg(entry->sampleRate);
    m_texts[Channels] = recordString(entry->channelLayout);
    // An extra input's sound is in a file of its own, which the stream list does not read.
    const int stored = entry->bitRate;
    // For an extra input the stored rate is used even when it is 0, which shows as "unknown".
    // Looking up its stream id in the list could hit a stream of the main source with the same
    // number.
    m_texts[AudioBitrate] = bitRateText(stored > 0 || record.hasExtraInputs
            ? stored : listedBitRate(MediaStreamDescription::Audio, entry->streamId));
}

// The engine's look at the source; where it cannot read the source (gone since it was added),
// the streams the record holds.
void MvVideoItemPropertyDlg::fillSource(const CIInput& record)
{
    const QString path = recordString(record.filePath);
    // A disc in a drive may have to spin up first: the pointer says the window is busy.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const MediaSourceDescription source = MediaEngine::describeSource(path);
    QGuiApplication::restoreOverrideCursor();
    // Kept as a number next to the text, because the label formats it for the dialog's locale
    // while the export has plain bytes.
    m_fileSize = source.size;
    // When the source could not be opened these three fields stay empty and read as "N/A";
    // "unknown" is for a source that was opened but gave no figure.
    if (source.opened) {
        m_texts[Container] = source.containerName;
        m_texts[FileSize] = source.size > 0 ? QString::number(source.size) : kUnknown;
        m_texts[OverallBitrate] = bitRateText(source.bitRate);
    }
    // Discs take the record's way even when opened, so that the table follows the disc's own track
    // list.
    m_streams = source.opened && !MvInputRecord::isDiscPath(path)
        ? source.streams : recordStreams(record, source);
}

// A disc item's tracks as the disc lists them, in its order and with its languages, each told
// of as the engine read it where it found the stream; the video as the engine found it. A
// source the engine cannot read is described from the record alone.
QList<MediaStreamDescription> MvVideoItemPropertyDlg::recordStreams(
    const CIInput& record, const MediaSourceDescription& source)
{
    const AVFileMediaInfo& media = record.mediaInfo;
    // Returns a copy, so callers can alter it without touching the source. With no match the copy
    // carries just the kind and index asked for, and its empty codec tells the caller that the
    // engine had nothing.
    const auto found = [&source](MediaStreamDescription::Kind kind, int index) {
        for (const MediaStreamDescription& stream : source.streams) {
            if (stream.kind == kind && stream.index == index)
                return stream;
        }
        MediaStreamDescription none;
        none.kind = kind;
        none.index = index;
        return none;
    };
    QList<MediaStreamDescription> streams;
    for (const MediaStreamDescription& stream : source.streams) {
        if (stream.kind == MediaStreamDescription::Video)
            streams.append(stream);
    }
    // The record's video stands in only if the engine found none; otherwise the same stream would
    // be listed twice.
    if (streams.isEmpty() && media.hasVideo) {
        MediaStreamDescription video;
        video.index = media.videoStreamId;
        video.codec = recordString(media.videoCodecName);
        video.width = media.width;
        video.height = media.height;
        video.frameRateNum = media.frameRateNum;
        video.frameRateDen = media.frameRateDen;
        video.bitRate = media.videoBitRate;
        streams.append(video);
    }
    const int audioCount = qBound(0, int(media.audioStreamCount), int(AV_MAX_AUDIO_STREAMS));
    for (int i = 0; i < audioCount; ++i) {
        const AVAudioStreamInfo& entry = media.audioStreams[i];
        MediaStreamDescription audio = found(MediaStreamDescription::Audio, entry.streamId);
        // An empty codec marks a track the engine did not describe, so its details come from the
        // record. Where the engine did describe it, its values are kept.
        if (audio.codec.isEmpty()) {
            audio.codec = recordString(entry.codecName);
            audio.sampleRate = entry.sampleRate;
            audio.channels = entry.channels;
            audio.channelLayout = recordString(entry.channelLayout);
            audio.bitRate = entry.bitRate;
        }
        // The record's language replaces the engine's only when it has one; an empty entry must
        // not wipe out a language the engine read.
        const QString language = recordString(entry.language);
        if (!language.isEmpty())
            audio.language = language;
        streams.append(audio);
    }
    const int subtitleCount =
        qBound(0, int(media.subtitleStreamCount), int(AV_MAX_SUBTITLE_STREAMS));
    // Unlike audio, a subtitle the engine did not find gets no details from the record beyond its
    // language, but it still gets its row.
    for (int i = 0; i < subtitleCount; ++i) {
        const AVSubtitleStreamInfo& entry = media.subtitleStreams[i];
        MediaStreamDescription subtitle = found(MediaStreamDescription::Subtitle, entry.streamId);
        const QString language = recordString(entry.language);
        if (!language.isEmpty())
            subtitle.language = language;
        streams.append(subtitle);
    }
    return streams;
}

// The rate the stream list has for a stream of the source; 0 when it has none.
qint64 MvVideoItemPropertyDlg::listedBitRate(MediaStreamDescription::Kind kind, int index) const
{
    for (const MediaStreamDescription& stream : m_streams) {
        if (stream.kind == kind && stream.index == index)
            return stream.bitRate;
    }
    return 0;
}

// The export's texts of one stream by stream column (the number left empty).
QStringList MvVideoItemPropertyDlg::streamExportTexts(const MediaStreamDescription& stream)
{
    QStringList texts;
    for (int column = 0; column < StreamColumnCount; ++column)
        texts.append(QString());
    texts[StreamType] = kindName(stream.kind);
    texts[StreamCodec] = stream.codec;
    texts[StreamLanguage] = stream.language;
    texts[StreamTitle] = stream.title;
    QStringList details;
    if (stream.kind == MediaStreamDescription::Video && stream.width > 0 && stream.height > 0)
        details << QStringLiteral("%1*%2").arg(stream.width).arg(stream.height);
    // A cover picture counts as video but is a single image, so it gets a size and no frame rate.
    if (stream.kind == MediaStreamDescription::Video && !stream.isCoverPicture)
        details << frameRateText(stream.frameRateNum, stream.frameRateDen);
    if (stream.kind == MediaStreamDescription::Audio) {
        details << stream.channelLayout;
        if (stream.sampleRate > 0)
            details << QStringLiteral("%1 Hz").arg(stream.sampleRate);
    }
    // Drops parts with nothing in them, such as the frame rate of a stream with denominator 0, so
    // the joined text has no stray comma. Full ones read "1920*1080, 29.970 fps" or "stereo, 48000
    // Hz".
    details.removeAll(QString());
    texts[StreamDetails] = details.join(QLatin1String(", "));
    // A cover picture is one picture: it has no rate.
    texts[StreamBitrate] = stream.isCoverPicture ? QString() : bitRateText(stream.bitRate);
    QStringList flags;
    if (stream.isDefault)
        flags << QStringLiteral("default");
    if (stream.isForced)
        flags << QStringLiteral("forced");
    if (stream.isCoverPicture)
        flags << QStringLiteral("cover picture");
    texts[StreamFlags] = flags.join(QLatin1String(", "));
    return texts;
}

// The table's texts: the export's, with its words in the dialog's language.
QStringList MvVideoItemPropertyDlg::streamShownTexts(const MediaStreamDescription& stream) const
{
    QStringList texts = streamExportTexts(stream);
    switch (stream.kind) {
    case MediaStreamDescription::Video: texts[StreamType] = tr("Video"); break;
    case MediaStreamDescription::Audio: texts[StreamType] = tr("Audio"); break;
    case MediaStreamDescription::Subtitle: texts[StreamType] = tr("Subtitle"); break;
    }
    if (texts[StreamBitrate] == kUnknown)
        texts[StreamBitrate] = tr("unknown");
    // Built anew from the stream's flags, since the export's text is already joined and could not
    // be translated word by word.
    QStringList flags;
    if (stream.isDefault)
        flags << tr("default");
    if (stream.isForced)
        flags << tr("forced");
    if (stream.isCoverPicture)
        flags << tr("cover picture");
    texts[StreamFlags] = flags.join(QLatin1String(", "));
    return texts;
}

// Empty is "N/A" (the source has no such thing), the export's "unknown" in the dialog's language.
QString MvVideoItemPropertyDlg::shownText(const QString& exported) const
{
    if (exported.isEmpty())
        return tr("N/A");
    return exported == kUnknown ? tr("unknown") : exported;
}

// Draws the labels and the table from the cached values alone, so it can be called again whenever
// the form's texts have been reset.
void MvVideoItemPropertyDlg::showValues()
{
    const auto show = [this](QLabel* label, const QString& text) {
        // What a file says about itself is shown as text, never as markup.
        JoPlainText::makePlain(label);
        label->setText(shownText(text));
    };
    show(ui->lblVideoCodec, m_texts[VideoEncoder]);
    show(ui->lblResolution, m_texts[Resolution]);
    show(ui->lblAspectRatio, m_aspectRatio);
    show(ui->lblFrameRate, m_texts[FrameRate]);
    show(ui->lblVideoBitrate, m_texts[VideoBitrate]);
    show(ui->lblDynamicRange, m_dynamicRange);
    show(ui->lblAudioCodec, m_texts[AudioEncoder]);
    show(ui->lblSampleRate, m_texts[SampleRate]);
    show(ui->lblChannels, m_texts[Channels]);
    show(ui->lblAudioBitrate, m_texts[AudioBitrate]);
    show(ui->lblContainer, m_texts[Container]);
    show(ui->lblOverallBitrate, m_texts[OverallBitrate]);
    // A known size is shown both rounded and exact: 1048576 bytes becomes "1.00 MiB (1,048,576
    // bytes)" in an English locale. Otherwise the cached text decides between "unknown" and "N/A".
    show(ui->lblFileSize, m_fileSize > 0
             ? tr("%1 (%2 bytes)")
                   .arg(locale().formattedDataSize(m_fileSize), locale().toString(m_fileSize))
             : m_texts[FileSize]);
    showStreams();
}

// Item texts are never read as markup: a title a file gives shows as it is.
void MvVideoItemPropertyDlg::showStreams()
{
    // Deletes the old rows; without it, each language change would append the streams once more.
    ui->twStreams->clear();
    for (int i = 0; i < m_streams.size(); ++i) {
        QStringList texts = streamShownTexts(m_streams[i]);
        // Counts from 1 so that row 1 is the stream the export calls "Stream 1".
        texts[StreamNumber] = QString::number(i + 1);
        // Constructing the row with the tree as parent appends it and gives the tree ownership.
        auto* row = new QTreeWidgetItem(ui->twStreams, texts);
        row->setTextAlignment(StreamNumber, Qt::AlignRight | Qt::AlignVCenter);
        row->setTextAlignment(StreamBitrate, Qt::AlignRight | Qt::AlignVCenter);
    }
}

// Writes the fewest digits that still read back as the same number: 0.1 stays "0.1" rather than a
// long binary approximation. The decimal separator is a point in every locale.
QString MvVideoItemPropertyDlg::numberText(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

// Whole rates show without decimals (25 fps); others with three (29.970 fps). 64-bit
// arithmetic, so that no numerator and denominator can overflow the division.
QString MvVideoItemPropertyDlg::frameRateText(int numerator, int denominator)
{
    // No denominator means no rate, and the empty text is shown as "N/A" on the label and left out
    // of a stream's details.
    if (denominator == 0)
        return QString();
    const qint64 whole = qint64(numerator) / denominator;
    const double exact = double(numerator) / denominator;
    // Compares the rate cut to thousandsths with the whole part: 25/1 gives 25000 on both sides
    // and "25 fps", while 30000/1001 gives 29970 against 29000 and "29.970 fps". A fraction below
    // a thousandth counts as whole.
    if (std::trunc(exact * 1000.0) == double(whole * 1000))
        return QStringLiteral("%1 fps").arg(whole);
    return QStringLiteral("%1 fps").arg(exact, 0, 'f', 3);
}

// From 1000 up, the division drops the remainder: 128500 becomes "128 kbps", and 999 stays "999
// bps".
QString MvVideoItemPropertyDlg::bitRateText(qint64 bitsPerSecond)
{
    if (bitsPerSecond <= 0)
        return kUnknown;
    if (bitsPerSecond < 1000)
        return QStringLiteral("%1 bps").arg(bitsPerSecond);
    return QStringLiteral("%1 kbps").arg(bitsPerSecond / 1000);
}

QString MvVideoItemPropertyDlg::dynamicRangeText(const AVFileMediaInfo& media)
{
    const QString name = MvInputRecord::hdrName(media);
    // No HDR name means SDR, and any light levels in the record are then left out.
    if (name.isEmpty())
        return tr("SDR");
    QStringList parts{ name };
    // Packed fields: read by value.
    const int peak = media.masteringPeak;
    const int brightest = media.maxContentLight;
    // Each level is added only if it is positive, so a peak of 1000 with no content light level
    // gives the name followed by "mastering display 1000 cd/m²" alone.
    if (peak > 0)
        parts << tr("mastering display %1 cd/m²").arg(peak);
    if (brightest > 0)
        parts << tr("MaxCLL %1 cd/m²").arg(brightest);
    return parts.join(QStringLiteral(", "));
}

// Keeps a value on one line and within its column, as tabs and line breaks separate the export's
// fields and records. The backslash is doubled so the escapes can be undone: the path C:\new is
// written C:\\new and cannot be mistaken for a line break.
QString MvVideoItemPropertyDlg::escapedValue(const QString& value)
{
    QString out;
    out.reserve(value.size());
    for (const QChar c : value) {
        switch (c.unicode()) {
        case '\\': out += QLatin1String("\\\\"); break;
        case '\t': out += QLatin1String("\\t"); break;
        case '\n': out += QLatin1String("\\n"); break;
        case '\r': out += QLatin1String("\\r"); break;
        default: out += c; break;
        }
    }
    return out;
}

// One line per key: key, tab, escaped value, line feed. Fields without a value still get their
// line, so the fixed part has the same lines for every source; the streams follow in table order.
QString MvVideoItemPropertyDlg::exportContents() const
{
    const QStringList keys = exportKeys();
    QString contents;
    const auto line = [&contents](const QString& key, const QString& value) {
        contents += key + QLatin1Char('\t') + escapedValue(value) + QLatin1Char('\n');
    };
    for (int i = 0; i < FieldCount; ++i)
        line(keys[i], m_texts[i]);
    for (int i = 0; i < m_streams.size(); ++i) {
        const QStringList texts = streamExportTexts(m_streams[i]);
        // Starts at the type column, because the stream's number is already part of the key.
        for (int column = StreamType; column < StreamColumnCount; ++column)
            line(streamExportKey(i + 1, column), texts[column]);
    }
    return contents;
}

// An existing file is replaced. Cancelling the file dialog gives an empty path and nothing is
// written.
void MvVideoItemPropertyDlg::saveProperty()
{
    const QString path =
        QFileDialog::getSaveFileName(this, tr("Save"), QStringLiteral("property.txt"));
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return;
    // Declared after the file, so it is destroyed first and flushes its buffer while the file is
    // still open.
    QTextStream out(&file);
    out.setEncoding(QStringConverter::System);
    out << exportContents();
}

void MvVideoItemPropertyDlg::changeEvent(QEvent* event)
{
    if (event && event->type() == QEvent::LanguageChange) {
        // Puts the form's own texts back on the labels, so the values have to be shown again after
        // it, not before.
        ui->retranslateUi(this);
        showValues();
    }
    JoDialogBase::changeEvent(event);
}
