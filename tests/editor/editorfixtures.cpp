/*
 * Gives the editor tests a video list to load into, small generated clips, ways to work dialog
 * controls, a conversion run and measures of the result. A clip's path goes to
 * EditorModel::addFile, which loads it with a profile into the list; convert() then turns that
 * item into an output file and returns its path. Pictures taken before and after an effect go to
 * effectShows(), which judges them by mean() and lineDifference(). Failures come back as null,
 * false, an empty path or a negative measure, so callers check each result.
 */
#include "editorfixtures.h"

#include "model/mvvideoitem.h"
#include "model/mvvideomodel.h"
#include "model/mvvideomodelitemcontainer.h"
#include "preview/mvvideoconverter.h"

#include "engine/mediarecords.h"
#include "framework/jodialogbase.h"
#include "profiles/mvprofilemodel.h"
#include "support/testmedia.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QCheckBox>
#include <QImage>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

#include <cmath>

// The video model gets a plain pointer to the profiles, which stay owned here, so they must exist
// before it and outlive it.
EditorModel::EditorModel()
    : m_profiles(std::make_unique<MvProfileModel>())
    , m_model(std::make_unique<MvVideoModel>())
{
    m_model->setProfileModel(m_profiles.get());
    m_model->setShownColumns(MvVideoModelItem::mvvideo_columnname_translate);
}

// The model goes first: its items hold indexes into the profiles.
EditorModel::~EditorModel()
{
    m_model.reset();
}

MvVideoModel* EditorModel::model() const
{
    return m_model.get();
}

MvProfileModel* EditorModel::profiles() const
{
    return m_profiles.get();
}

QModelIndex EditorModel::profile(const QString& name) const
{
    return m_profiles->indexOfProfile(name);
}

// Returns null, with a warning, when the path is empty or the file can't be loaded. An empty path
// is what a clip that could not be made leaves, and it is caught before loading is tried.
MvVideoItem* EditorModel::addFile(const QString& path, const QString& profileName)
{
    auto* item = new MvVideoItem(m_model.get());
    QString message;
    if (path.isEmpty() || !item->loadFromFile(path, message, false, profile(profileName))) {
        qWarning("cannot load %s: %s", qPrintable(path), qPrintable(message));
        // The item isn't in the model's tree yet, so it has to be deleted here.
        delete item;
        return nullptr;
    }
    m_model->rootItem()->insertChildItem(item, -1);
    return item;
}

QModelIndex EditorModel::indexOf(MvVideoModelItem* item) const
{
    return m_model->itemIndex(item, 0);
}

namespace EditorFixtures {

const QString kMp4 = QStringLiteral("MP4 Video (H.264 + AAC)");
const QString kWav = QStringLiteral("WAV Audio (PCM)");

// A 240x180 picture placed at 40,30 in a 320x240 frame: black borders of 40 columns on the left
// and right (40 + 240 + 40) and 30 rows above and below (30 + 180 + 30). Quantiser 0 keeps their
// edges sharp.
QString borderedClip()
{
    return TestMedia::make(
        QStringLiteral("editor_bordered.mp4"),
        { "-f", "lavfi", "-i", "color=c=0xa06040:s=240x180:r=25:d=2,pad=320:240:40:30:black",
          "-c:v", "libx264", "-preset", "veryfast", "-qp", "0", "-pix_fmt", "yuv420p" });
}

QString blackClip()
{
    return TestMedia::make(
        QStringLiteral("editor_black.mp4"),
        { "-f", "lavfi", "-i", "color=c=black:s=320x240:r=25:d=2", "-c:v", "libx264", "-preset",
          "veryfast", "-qp", "0", "-pix_fmt", "yuv420p" });
}

QString flatClip(int seconds)
{
    // The length is part of the name, so clips of different lengths don't share a file: 5 gives
    // "editor_flat_5s.mp4", while 2 keeps the plain name.
    const QString name = seconds == 2 ? QStringLiteral("editor_flat.mp4")
                                      : QStringLiteral("editor_flat_%1s.mp4").arg(seconds);
    // The colour is R 160, G 96, B 64: a luma near 111 and a spread of 96, which leaves
    // effectShows() room to see it get lighter, darker, grey or blue.
    return TestMedia::make(
        name,
        { "-f", "lavfi", "-i", QStringLiteral("color=c=0xa06040:s=320x240:r=25:d=%1").arg(seconds),
          "-f", "lavfi", "-i",
          QStringLiteral("sine=frequency=440:sample_rate=44100:duration=%1,volume=0.5").arg(seconds),
          "-c:v", "libx264",
          "-preset", "veryfast", "-qp", "0", "-pix_fmt", "yuv420p", "-c:a", "aac", "-b:a",
          "192k", "-ac", "2", "-shortest" });
}

// Even rows have luma 16 and odd rows 235, the pattern of badly interlaced video. A lossless codec
// keeps the rows from blurring into each other.
QString combClip(int seconds)
{
    const QString name = seconds == 2 ? QStringLiteral("editor_comb.mkv")
                                      : QStringLiteral("editor_comb_%1s.mkv").arg(seconds);
    return TestMedia::make(
        name,
        { "-f", "lavfi", "-i",
          QStringLiteral("color=c=gray:s=320x240:r=25:d=%1,format=gray,"
                         "geq=lum='if(mod(Y,2),235,16)'")
              .arg(seconds),
          "-c:v", "ffv1", "-pix_fmt", "yuv420p" });
}

QString toneAudio()
{
    return TestMedia::make(QStringLiteral("editor_tone.wav"),
                           { "-f", "lavfi", "-i",
                             "sine=frequency=440:sample_rate=44100:duration=2,volume=0.5",
                             "-ac", "2", "-c:a", "pcm_s16le" });
}

// Returns false when there is no such spin box or it didn't take the value. With a range of 0 to
// 100, typing 150 stops at 15, because the last digit is refused.
bool setSpin(QWidget* root, const char* name, int value)
{
    auto* spin = root->findChild<QSpinBox*>(QLatin1String(name));
    if (!spin)
        return false;
    spin->setFocus();
    spin->selectAll();
    // Typed digits land as they are typed; Enter would reach the dialog's default button.
    QTest::keyClicks(spin, QString::number(value));
    return spin->value() == value;
}

bool setSlider(QWidget* root, const char* name, int value)
{
    auto* slider = root->findChild<QAbstractSlider*>(QLatin1String(name));
    if (!slider)
        return false;
    // As a drag ends: the slider moves to the value and reports it.
    slider->setSliderDown(true);
    // The position is set while the slider is down, so it counts as a drag. Letting go then
    // commits the position even for a slider that doesn't track, and a value outside the range is
    // clamped and returns false.
    slider->setSliderPosition(value);
    slider->setSliderDown(false);
    return slider->value() == value;
}

// True means the click was sent to an enabled button, not that it had an effect.
bool clickButton(QWidget* root, const char* name)
{
    auto* button = root->findChild<QAbstractButton*>(QLatin1String(name));
    if (!button || !button->isEnabled())
        return false;
    QTest::mouseClick(button, Qt::LeftButton);
    return true;
}

bool setChecked(QWidget* root, const char* name, bool checked)
{
    auto* button = root->findChild<QAbstractButton*>(QLatin1String(name));
    if (!button || !button->isEnabled())
        return false;
    // A control already in the wanted state isn't clicked and sends no signals. The click lands
    // near the left edge, on a check box's indicator, since the empty area of a wide one doesn't
    // respond.
    if (button->isChecked() != checked)
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(4, button->height() / 2));
    return button->isChecked() == checked;
}

// Converts one item, which must already be in the model, and waits for the end. On failure it
// returns an empty string and sets error; on success error is left as it was.
QString convert(MvVideoModel* model, MvVideoModelItem* item, const QString& folder,
                QString* error)
{
    if (!item->prepareConvert(folder, nullptr)) {
        *error = QStringLiteral("the output could not be prepared");
        return QString();
    }
    const COOutput* output = item->output(0, false);
    if (!output) {
        *error = QStringLiteral("the item has no output");
        return QString();
    }
    QString path = QString::fromUtf8(output->filePath);
    // The prefix is six characters long: "ufile:/tmp/a.mp4" becomes "/tmp/a.mp4", which can be
    // opened as a file.
    if (path.startsWith(QLatin1String("ufile:")))
        path = path.mid(6);
    MvVideoConverter runner;
    // Connected before the conversion starts, so that an early stop isn't missed.
    QSignalSpy stopped(&runner, &MvVideoConverter::convertStopped);
    runner.setConvertThreadCount(2);
    runner.setTotalConvertLength(item->calcConvertTime());
    if (!runner.setCurrentItem(model->itemIndex(item, 0), 0)) {
        *error = QStringLiteral("the runner refused the item");
        return QString();
    }
    runner.onConvert();
    // wait() reports just signals that arrive while it waits. A stop sent from within onConvert()
    // is already in the list, so the list is checked as well.
    if (!stopped.wait(120000) && stopped.isEmpty()) {
        *error = QStringLiteral("the conversion did not stop");
        return QString();
    }
    // The signal's first argument is true when the conversion failed.
    if (stopped.first().at(0).toBool()) {
        *error = QStringLiteral("the conversion failed");
        return QString();
    }
    return path;
}

// The average over all pixels of red (0), green (1), blue (2), luma (3) or, for other numbers, the
// spread between the strongest and weakest channel, which is 0 for grey. A null image gives -1,
// which no real picture can.
double mean(const QImage& image, int channel)
{
    if (image.isNull())
        return -1.0;
    // One 32-bit value per pixel, which the cast of each line below depends on.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    double sum = 0.0;
    for (int y = 0; y < rgb.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            const int r = qRed(line[x]);
            const int g = qGreen(line[x]);
            const int b = qBlue(line[x]);
            switch (channel) {
            case 0:
                sum += r;
                break;
            case 1:
                sum += g;
                break;
            case 2:
                sum += b;
                break;
            case 3:
                sum += 0.299 * r + 0.587 * g + 0.114 * b;
                break;
            default:
                sum += qMax(r, qMax(g, b)) - qMin(r, qMin(g, b));
                break;
            }
        }
    }
    // Multiplied as double, so a large picture can't overflow an int.
    return sum / (double(rgb.width()) * rgb.height());
}

// The mean step between a pixel and the one above it: 0 for a flat picture, 255 for rows
// alternating black and white. The height check also catches a null image.
double lineDifference(const QImage& image)
{
    if (image.height() < 2)
        return -1.0;
    const QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
    double sum = 0.0;
    for (int y = 1; y < gray.height(); ++y) {
        const uchar* above = gray.constScanLine(y - 1);
        const uchar* line = gray.constScanLine(y);
        for (int x = 0; x < gray.width(); ++x)
            sum += std::abs(int(line[x]) - int(above[x]));
    }
    // There is one pair of rows fewer than there are rows.
    return sum / (double(gray.width()) * (gray.height() - 1));
}

// Silence and an empty list both give 0. A sine with a peak of 0.5 gives about 0.354.
double rms(const QVector<float>& samples)
{
    if (samples.isEmpty())
        return 0.0;
    double sum = 0.0;
    for (float s : samples)
        sum += double(s) * s;
    return std::sqrt(sum / samples.size());
}

} // namespace EditorFixtures

namespace EditorFixtures {

// Sets why in every case, with the numbers on both sides, so that a failing test can print them.
bool effectShows(const QString& measure, const QImage& before, const QImage& after,
                 QString* why)
{
    if (before.isNull() || after.isNull()) {
        *why = QStringLiteral("no picture to measure");
        return false;
    }
    const double lumaBefore = mean(before, 3);
    const double lumaAfter = mean(after, 3);
    *why = QStringLiteral("luma %1 -> %2, R %3 -> %4, B %5 -> %6, spread %7 -> %8, lines %9 -> %10")
               .arg(lumaBefore, 0, 'f', 1)
               .arg(lumaAfter, 0, 'f', 1)
               .arg(mean(before, 0), 0, 'f', 1)
               .arg(mean(after, 0), 0, 'f', 1)
               .arg(mean(before, 2), 0, 'f', 1)
               .arg(mean(after, 2), 0, 'f', 1)
               .arg(mean(before, 4), 0, 'f', 1)
               .arg(mean(after, 4), 0, 'f', 1)
               .arg(lineDifference(before), 0, 'f', 1)
               .arg(lineDifference(after), 0, 'f', 1);
    if (measure == QLatin1String("lumaUp"))
        return lumaAfter > lumaBefore + 40;
    if (measure == QLatin1String("lumaDown"))
        return lumaAfter < lumaBefore - 40;
    // Contrast is read from the picture getting darker. That fits one below mid grey, such as the
    // flat clip at 111; a brighter one would get lighter instead.
    if (measure == QLatin1String("contrastUp"))
        return lumaAfter < lumaBefore - 8;
    // The picture must have had colour to lose, or a source that was grey already would pass.
    if (measure == QLatin1String("grey"))
        return mean(before, 4) > 60 && mean(after, 4) < 15;
    // Red must lead blue before and blue lead red after, so a mere loss of colour isn't enough.
    if (measure == QLatin1String("hueRotated"))
        return mean(before, 0) > mean(before, 2) + 40 && mean(after, 2) > mean(after, 0) + 20;
    if (measure == QLatin1String("deinterlaced"))
        return lineDifference(after) < 0.5 * lineDifference(before);
    *why = QStringLiteral("unknown measure ") + measure;
    // A measure name that matches nothing fails the test instead of passing unnoticed.
    return false;
}

} // namespace EditorFixtures
