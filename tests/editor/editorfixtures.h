#ifndef EDITORFIXTURES_H
#define EDITORFIXTURES_H

#include <QModelIndex>
#include <QString>
#include <QWidget>

#include <memory>

class MvProfileModel;
class MvVideoItem;
class MvVideoModel;
class MvVideoModelItem;
class QAbstractSlider;
class QSpinBox;

// A task model over the shipped profiles, with items loaded from real files.
class EditorModel
{
public:
    EditorModel();
    ~EditorModel();

    MvVideoModel* model() const;
    MvProfileModel* profiles() const;
    QModelIndex profile(const QString& name) const;
    // Probes the file and puts the item at the end of the list; null when it cannot be loaded.
    MvVideoItem* addFile(const QString& path, const QString& profileName);
    QModelIndex indexOf(MvVideoModelItem* item) const;

private:
    std::unique_ptr<MvProfileModel> m_profiles;
    std::unique_ptr<MvVideoModel> m_model;
};

namespace EditorFixtures {

extern const QString kMp4;
extern const QString kWav;

// 320x240, 25 fps, 2 s (or seconds) of one flat colour (R 160, G 96, B 64) with a 440 Hz tone, mp4: the
// effects show plainly in the picture's means.
QString flatClip(int seconds = 2);
// 320x240, 2 s (or seconds), every other line white and black (a picture that combs like interlaced video),
// encoded losslessly in matroska.
QString combClip(int seconds = 2);
// 320x240, 2 s: the flat colour in a 240x180 picture at (40, 30) with black borders around it
// (losslessly coded, so that the borders end exactly there).
QString borderedClip();
// 320x240, 2 s of black and nothing else.
QString blackClip();
// 2 s of 440 Hz (the tone source's own level, halved), wav.
QString toneAudio();

// Sets a control by object name the way a person does: the value lands through the control's
// own signals. False when there is no such control.
bool setSpin(QWidget* root, const char* name, int value);
bool setSlider(QWidget* root, const char* name, int value);
bool clickButton(QWidget* root, const char* name);
bool setChecked(QWidget* root, const char* name, bool checked);

// Converts the item's first output into folder with the module's conversion runner, as the
// host does. Answers the output file, or an empty string (error says why).
QString convert(MvVideoModel* model, MvVideoModelItem* item, const QString& folder,
                QString* error);

// Mean of a channel over the whole picture (0 red, 1 green, 2 blue, 3 luma, 4 saturation
// spread: the mean of max - min over the channels).
double mean(const QImage& image, int channel);
// Mean absolute luma difference between neighbouring lines: high for combing.
double lineDifference(const QImage& image);
// Root mean square of the samples.
double rms(const QVector<float>& samples);

} // namespace EditorFixtures

#endif // EDITORFIXTURES_H

namespace EditorFixtures {

// Whether after shows what measure expects of an effect applied to before: "lumaUp",
// "lumaDown", "contrastUp" (flat mid picture gets darker as it is pushed away from mid grey),
// "grey", "hueRotated", "deinterlaced". why says what was measured.
bool effectShows(const QString& measure, const QImage& before, const QImage& after,
                 QString* why);

} // namespace EditorFixtures
