#ifndef MVVIDEOITEMPROPERTYDLG_H
#define MVVIDEOITEMPROPERTYDLG_H

#include "model/mvvideoeditorglobal.h"

#include "framework/jodialogbase.h"

#include <QString>
#include <QStringList>

struct AVAudioStreamInfo;
struct AVFileMediaInfo;
struct CIInput;
class QModelIndex;

namespace Ui {
class MvVideoItemPropertyDlg;
}

// The technical description of one source (video and audio) read from its input record when
// init() is called; Export writes it with the source's edit settings as "key<TAB>value" lines.
// The dialog changes nothing.
class MVVIDEOEDITOR_EXPORT MvVideoItemPropertyDlg : public JoDialogBase
{
    Q_OBJECT

public:
    explicit MvVideoItemPropertyDlg(QWidget* parent = nullptr);
    ~MvVideoItemPropertyDlg() override;

    // False, with every value left at "N/A", when the index names no item with an input record.
    bool init(const QModelIndex& index);

    // The exported lines in their order: each key with its text (empty before init()).
    static QStringList exportKeys();
    QString exportText(const QString& key) const;
    // The file's contents as saveProperty() writes them.
    QString exportContents() const;

    // How a number in the export reads: the general format, with as many digits as reading it
    // back needs (12.5, 0, 123.457).
    static QString numberText(double value);
    // "%1 fps", or empty when the rate has no meaning (a zero denominator).
    static QString frameRateText(int numerator, int denominator);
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
        CropW, CropX, CropY, MarkTransparency, MarkW, MarkX, MarkY, MarkFile, Zoom, FieldCount
    };

    void fillEditSettings(const CIInput& record);
    void fillVideo(const CIInput& record);
    void fillAudio(const CIInput& record);
    static const AVAudioStreamInfo* chosenAudioEntry(const CIInput& record);
    void showValues();
    void scaleCodecLabels();

    Ui::MvVideoItemPropertyDlg* ui;
    QStringList m_texts;
    QString m_aspectRatio;
    QString m_dynamicRange;
};

#endif // MVVIDEOITEMPROPERTYDLG_H
