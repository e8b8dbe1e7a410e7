/*
 * Gives the runner tests a working video model, dialogs that answer themselves, and generated
 * media. RunnerModel owns a profile model and a video model tied to it; addFile turns a profile
 * name into an index, loads the file with it and hands the item to the model's root. DialogAnswers
 * takes over the exec answerer of JoDialogBase for its lifetime, so a run under test can pass its
 * dialogs unattended while the test later reads what they showed. The functions at the end supply
 * input clips and turn an output record into a plain path.
 */
#include "runnerfixtures.h"

#include "model/mvvideomodel.h"
#include "model/mvvideomodelitemcontainer.h"

#include "engine/mediarecords.h"
#include "preview/mvconvertfileoverwritedlg.h"
#include "preview/mvfilecannotconvertdlg.h"
#include "profiles/mvprofileitem.h"
#include "profiles/mvprofilemodel.h"
#include "support/testmedia.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>

#include <utility>

void RunnerVideoItem::setProcessState(ProcessState state)
{
    // Repeated states are kept, in call order; the base method is not called.
    states.append(int(state));
}

RunnerModel::RunnerModel()
    : m_profiles(std::make_unique<MvProfileModel>())
    , m_model(std::make_unique<MvVideoModel>())
{
    // The video model gets a plain pointer, while m_profiles keeps ownership.
    m_model->setProfileModel(m_profiles.get());
    m_model->setShownColumns(MvVideoModelItem::mvvideo_columnname_translate);
}

// The model goes first: its items hold indexes into the profiles.
RunnerModel::~RunnerModel()
{
    // Reverse member destruction gives the same order, but the explicit reset keeps it even if the
    // declarations are swapped.
    m_model.reset();
}

MvVideoModel* RunnerModel::model() const
{
    return m_model.get();
}

MvProfileModel* RunnerModel::profiles() const
{
    return m_profiles.get();
}

QModelIndex RunnerModel::profile(const QString& name) const
{
    return m_profiles->indexOfProfile(name);
}

QModelIndex RunnerModel::addProfileWithCodec(const QString& base, const QString& name,
                                             const QString& videoCodec)
{
    const MvProfileItem* original = m_profiles->profileByModelIndex(profile(base));
    if (!original)
        return QModelIndex();
    // Editing a copy leaves the base profile as it was for other items.
    MvProfileItem copy(*original);
    copy.setName(name);
    copy.setVideoCodec(videoCodec);
    return m_profiles->addUserProfile(copy);
}

RunnerVideoItem* RunnerModel::addFile(const QString& path, const QString& profileName)
{
    auto* item = new RunnerVideoItem(m_model.get());
    QString message;
    // An empty path stops here before any load, so the warning then has an empty message.
    if (path.isEmpty() || !item->loadFromFile(path, message, false, profile(profileName))) {
        qWarning("cannot load %s: %s", qPrintable(path), qPrintable(message));
        delete item;
        return nullptr;
    }
    // Only a loaded item gets this far; a failed one was never inserted, so it is deleted
    // directly.
    m_model->rootItem()->insertChildItem(item, -1);
    return item;
}

QModelIndex RunnerModel::indexOf(MvVideoModelItem* item) const
{
    return m_model->itemIndex(item, 0);
}

DialogAnswers::DialogAnswers(QList<int> overwriteAnswers)
    : m_answers(std::move(overwriteAnswers))
{
    // The lambda captures this, so the object must stay alive while installed. Nested instances
    // must end in reverse order, or the wrong answerer is restored.
    m_previous = JoDialogBase::setExecAnswerer([this](JoDialogBase* dialog, int* result) {
        Shown seen;
        seen.className = QString::fromLatin1(dialog->metaObject()->className());
        seen.title = dialog->windowTitle();
        if (auto* cannot = qobject_cast<MvFileCannotConvertDlg*>(dialog)) {
            auto* label = cannot->findChild<QLabel*>(QStringLiteral("label"));
            seen.text = label ? label->text() : QString();
            seen.names = cannot->fileNames();
            seen.reasons = cannot->reasons();
            *result = QDialog::Accepted;
        } else if (qobject_cast<MvConvertFileOverwriteDlg*>(dialog)) {
            // With queued answers {Yes, No}, the first question gets Yes, the second No and the
            // third Cancel.
            auto* label = dialog->findChild<QLabel*>(QStringLiteral("labelMessage"));
            seen.text = label ? label->text() : QString();
            *result = m_answers.isEmpty() ? int(QDialogButtonBox::Cancel) : m_answers.takeFirst();
        } else {
            *result = QDialog::Accepted;
        }
        // Names and reasons stay empty except for MvFileCannotConvertDlg.
        shown.append(seen);
        return true;
    });
}

DialogAnswers::~DialogAnswers()
{
    JoDialogBase::setExecAnswerer(m_previous);
}

namespace RunnerFixtures {

// These texts are lookup keys for profile(), so they must match the profile names.
const QString kMp4 = QStringLiteral("MP4 Video (H.264 + AAC)");
const QString kMkv = QStringLiteral("MKV Video (H.264 + AAC)");
const QString kMp3 = QStringLiteral("MP3 Audio");
const QString kDv = QStringLiteral("DV PAL (720x576, 25 fps)");

QString clip()
{
    return TestMedia::videoWithAudio();
}

QString audio()
{
    return TestMedia::audioOnly();
}

QString clip3s()
{
    // 3 s at 25 fps asks for 75 frames.
    return TestMedia::make(QStringLiteral("runner-3s.mp4"),
                           { "-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25:duration=3",
                             "-f", "lavfi", "-i", "sine=frequency=660:sample_rate=44100:duration=3",
                             "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p",
                             "-c:a", "aac", "-shortest" });
}

QString longClip()
{
    return TestMedia::make(QStringLiteral("runner-30s.mp4"),
                           { "-f", "lavfi", "-i", "testsrc2=size=640x360:rate=25:duration=30",
                             "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=44100:duration=30",
                             "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p",
                             "-c:a", "aac", "-shortest" });
}

QString outputPath(const COOutput* output)
{
    if (!output)
        return QString();
    QString path = QString::fromUtf8(recordBytes(output->filePath));
    // "ufile:/tmp/a.mp4" loses its six-character prefix and becomes "/tmp/a.mp4"; a path without
    // it is returned unchanged.
    if (path.startsWith(QLatin1String("ufile:")))
        path.remove(0, 6);
    return path;
}

} // namespace RunnerFixtures
