#ifndef MVVIDEOITEMPROPERTYDLG_H
#define MVVIDEOITEMPROPERTYDLG_H

#include "model/mvvideoeditorglobal.h"

#include "engine/mediasourcedescription.h"
#include "framework/jodialogbase.h"

#include <QList>
#include <QString>
#include <QStringList>

struct AVAudioStreamInfo;
struct AVFileMediaInfo;
struct CIInput;
class QModelIndex;

namespace Ui {
class MvVideoItemPropertyDlg;
}

// The technical description of one source read when init() is called: the video and the sound
// the conversion takes from its input record, and every video, audio and subtitle stream with
// the container, size and bit rates as the engine reads the source (a disc item's tracks as the
// disc lists them, with its languages). Export writes it with the source's edit settings as
// "key<TAB>value" lines: the fixed keys, then seven per stream ("Stream 1 Type", ...). A bit
// rate nobody stored nor can count reads "unknown". The dialog changes nothing.
class MVVIDEOEDITOR_EXPORT MvVideoItemPropertyDlg : public JoDialogBase
{
    Q_OBJECT

public:
    explicit MvVideoItemPropertyDlg(QWidget* parent = nullptr);
    ~MvVideoItemPropertyDlg() override;

    // False, with every value left at "N/A", when the index names no item with an input record.
    bool init(const QModelIndex& index);

    // The exported lines that every source has, in their order; exportText answers these and
    // the stream lines (empty before init()).
    static QStringList exportKeys();
    QString exportText(const QString& key) const;
    // The file's contents as saveProperty() writes them.
    QString exportContents() const;

    // How a number in the export reads: the general format, with as many digits as reading it
    // back needs (12.5, 0, 123.457).
    static QString numberText(double value);
    // "%1 fps", or empty when the rate has no meaning (a zero denominator).
    static QString frameRateText(int numerator, int denominator);
    // "%1 kbps", "%1 bps" below one kilobit, "unknown" for 0 or less: never "0 kbps".
    static QString bitRateText(qint64 bitsPerSecond);
    // "SDR", or the HDR format with the static light the source gives ("HDR10, mastering
    // display 1000 cd/m2, MaxCLL 1000 cd/m2").
    static QString dynamicRangeText(const AVFileMediaInfo& media);
    // A value as one line of the export: tabs, line breaks and backslashes escaped.
    static QString escapedValue(const QString& value);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void saveProperty();

private:
    enum Field {
        VideoEncoder, Resolution, FrameRate, VideoBitrate, AudioEncoder, SampleRate, Channels,
        AudioBitrate, InFile, TrimLength, TrimStart, TrimOffset, EffectBrightness,
        EffectContrast, EffectHue, EffectSaturation, EffectVolume, EffectDeinterlace, CropH,
        CropW, CropX, CropY, MarkTransparency, MarkW, MarkX, MarkY, MarkFile, Zoom, Container,
        FileSize, OverallBitrate, FieldCount
    };
    // The stream table's columns; all but the number are exported.
    enum StreamColumn {
        StreamNumber, StreamType, StreamCodec, StreamLanguage, StreamTitle, StreamDetails,
        StreamBitrate, StreamFlags, StreamColumnCount
    };

    void fillEditSettings(const CIInput& record);
    void fillSource(const CIInput& record);
    void fillVideo(const CIInput& record);
    void fillAudio(const CIInput& record);
    static const AVAudioStreamInfo* chosenAudioEntry(const CIInput& record);
    static QList<MediaStreamDescription> recordStreams(const CIInput& record,
                                                       const MediaSourceDescription& source);
    qint64 listedBitRate(MediaStreamDescription::Kind kind, int index) const;
    static QStringList streamExportTexts(const MediaStreamDescription& stream);
    QStringList streamShownTexts(const MediaStreamDescription& stream) const;
    static QString streamExportKey(int number, int column);
    void showValues();
    void showStreams();
    QString shownText(const QString& exported) const;
    void scaleCodecLabels();

    Ui::MvVideoItemPropertyDlg* ui;
    QStringList m_texts;
    QString m_aspectRatio;
    qint64 m_fileSize = -1;
    QList<MediaStreamDescription> m_streams;
    QString m_dynamicRange;
};

#endif // MVVIDEOITEMPROPERTYDLG_H
