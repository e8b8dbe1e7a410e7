#include "info/mvvideoitempropertydlg.h"
#include "ui_mvvideoitempropertydlg.h"

#include "framework/joplaintext.h"

#include "model/mvinputrecord.h"
#include "model/mvvideomodel.h"
#include "model/mvvideomodelitem.h"

#include "engine/mediarecords.h"
#include "framework/joresourcemgr.h"

#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QLocale>
#include <QModelIndex>
#include <QTextStream>

#include <cmath>

namespace {

constexpr int kCodecLabelWidth = 150;

QString integerText(qint64 value)
{
    return QString::number(value);
}

QString kbpsText(int bitsPerSecond)
{
    return QStringLiteral("%1 kbps").arg(bitsPerSecond / 1000);
}

} // namespace

MvVideoItemPropertyDlg::MvVideoItemPropertyDlg(QWidget* parent)
    : JoDialogBase(parent)
    , ui(new Ui::MvVideoItemPropertyDlg)
{
    ui->setupUi(this);
    for (int i = 0; i < FieldCount; ++i)
        m_texts.append(QString());
    resize(380, 405);
    connect(ui->btnExport, &QPushButton::clicked, this, &MvVideoItemPropertyDlg::saveProperty);
    connect(ui->btnOK, &QPushButton::clicked, this, &QDialog::accept);
    scaleCodecLabels();
    postCreateDerivedDialog(true, false, nullptr);
}

MvVideoItemPropertyDlg::~MvVideoItemPropertyDlg()
{
    delete ui;
}

void MvVideoItemPropertyDlg::scaleCodecLabels()
{
    const int width = int(kCodecLabelWidth * JoResourceMgr::getZoomDPI());
    for (QLabel* label : { ui->lblVideoCodecTag, ui->lblVideoCodec, ui->lblAudioCodecTag,
                           ui->lblAudioCodec })
        label->setMinimumWidth(width);
}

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
    };
    return keys;
}

QString MvVideoItemPropertyDlg::exportText(const QString& key) const
{
    const qsizetype field = exportKeys().indexOf(key);
    return field < 0 ? QString() : m_texts.value(field);
}

bool MvVideoItemPropertyDlg::init(const QModelIndex& index)
{
    if (!index.isValid())
        return false;
    const auto* model = qobject_cast<const MvVideoModel*>(index.model());
    MvVideoModelItem* item = model ? model->itemByModelIndex(index) : nullptr;
    const CIInput* record = item ? item->input() : nullptr;
    if (!record)
        return false;
    for (QString& text : m_texts)
        text.clear();
    m_aspectRatio.clear();
    m_dynamicRange.clear();
    fillEditSettings(*record);
    fillVideo(*record);
    fillAudio(*record);
    showValues();
    return true;
}

void MvVideoItemPropertyDlg::fillEditSettings(const CIInput& record)
{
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

void MvVideoItemPropertyDlg::fillVideo(const CIInput& record)
{
    const AVFileMediaInfo& media = record.mediaInfo;
    if (!media.hasVideo)
        return;
    m_texts[VideoEncoder] = recordString(media.videoCodecName);
    m_texts[Resolution] = QStringLiteral("%1*%2").arg(media.width).arg(media.height);
    m_texts[FrameRate] = frameRateText(media.frameRateNum, media.frameRateDen);
    m_texts[VideoBitrate] = kbpsText(media.videoBitRate);
    m_dynamicRange = dynamicRangeText(media);
    if (media.displayAspectNum != 0 && media.displayAspectDen != 0)
        m_aspectRatio =
            QStringLiteral("%1:%2").arg(media.displayAspectNum).arg(media.displayAspectDen);
}

// The entry the conversion would take its sound from; null when there is none. Counts and
// indexes outside the record's arrays name no entry.
const AVAudioStreamInfo* MvVideoItemPropertyDlg::chosenAudioEntry(const CIInput& record)
{
    const int wanted = record.audioStreamId;
    if (record.hasExtraInputs) {
        const int extraCount = record.extraInputCount;
        const int count = qBound(0, extraCount, int(CI_MAX_EXTRA_INPUTS));
        const int input = wanted == -1 ? 0 : wanted;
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
    if (wanted != -1) {
        for (int i = 0; i < count; ++i) {
            if (media.audioStreams[i].streamId == wanted)
                return &media.audioStreams[i];
        }
    }
    return &media.audioStreams[0];
}

void MvVideoItemPropertyDlg::fillAudio(const CIInput& record)
{
    const AVAudioStreamInfo* entry = chosenAudioEntry(record);
    if (!entry)
        return;
    m_texts[AudioEncoder] = recordString(entry->codecName);
    m_texts[SampleRate] = QStringLiteral("%1 Hz").arg(entry->sampleRate);
    m_texts[Channels] = recordString(entry->channelLayout);
    m_texts[AudioBitrate] = kbpsText(entry->bitRate);
}

void MvVideoItemPropertyDlg::showValues()
{
    const QString none = tr("N/A");
    const auto show = [&none](QLabel* label, const QString& text) {
        // What a file says about itself is shown as text, never as markup.
        JoPlainText::makePlain(label);
        label->setText(text.isEmpty() ? none : text);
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
}

QString MvVideoItemPropertyDlg::numberText(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

// Whole rates show without decimals (25 fps); others with three (29.970 fps). 64-bit
// arithmetic, so that no numerator and denominator can overflow the division.
QString MvVideoItemPropertyDlg::frameRateText(int numerator, int denominator)
{
    if (denominator == 0)
        return QString();
    const qint64 whole = qint64(numerator) / denominator;
    const double exact = double(numerator) / denominator;
    if (std::trunc(exact * 1000.0) == double(whole * 1000))
        return QStringLiteral("%1 fps").arg(whole);
    return QStringLiteral("%1 fps").arg(exact, 0, 'f', 3);
}

QString MvVideoItemPropertyDlg::dynamicRangeText(const AVFileMediaInfo& media)
{
    const QString name = MvInputRecord::hdrName(media);
    if (name.isEmpty())
        return tr("SDR");
    QStringList parts{ name };
    // Packed fields: read by value.
    const int peak = media.masteringPeak;
    const int brightest = media.maxContentLight;
    if (peak > 0)
        parts << tr("mastering display %1 cd/m²").arg(peak);
    if (brightest > 0)
        parts << tr("MaxCLL %1 cd/m²").arg(brightest);
    return parts.join(QStringLiteral(", "));
}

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

QString MvVideoItemPropertyDlg::exportContents() const
{
    const QStringList keys = exportKeys();
    QString contents;
    for (int i = 0; i < FieldCount; ++i)
        contents += keys[i] + QLatin1Char('\t') + escapedValue(m_texts[i]) + QLatin1Char('\n');
    return contents;
}

void MvVideoItemPropertyDlg::saveProperty()
{
    const QString path =
        QFileDialog::getSaveFileName(this, tr("Save"), QStringLiteral("property.txt"));
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return;
    QTextStream out(&file);
    out.setEncoding(QStringConverter::System);
    out << exportContents();
}

void MvVideoItemPropertyDlg::changeEvent(QEvent* event)
{
    if (event && event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        showValues();
    }
    JoDialogBase::changeEvent(event);
}
