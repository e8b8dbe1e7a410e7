#ifndef RUNNERFIXTURES_H
#define RUNNERFIXTURES_H

#include "model/mvvideoitem.h"

#include "framework/jodialogbase.h"

#include <QList>
#include <QModelIndex>
#include <QString>
#include <QStringList>

#include <memory>

class MvProfileModel;
class MvVideoModel;
struct COOutput;

// A video item that keeps the process states the runner gives it (items of the module keep
// none), so that a test can follow them.
class RunnerVideoItem : public MvVideoItem
{
public:
    using MvVideoItem::MvVideoItem;

    void setProcessState(ProcessState state) override;

    QList<int> states;
};

// A model over the shipped profiles, with items loaded from real files.
class RunnerModel
{
public:
    RunnerModel();
    ~RunnerModel();

    MvVideoModel* model() const;
    MvProfileModel* profiles() const;
    QModelIndex profile(const QString& name) const;
    // A profile of the shipped set under another name, with another video codec.
    QModelIndex addProfileWithCodec(const QString& base, const QString& name,
                                    const QString& videoCodec);

    // Probes the file and puts the item at the end of the list; null when the file cannot be
    // loaded (message says why).
    RunnerVideoItem* addFile(const QString& path, const QString& profileName);
    QModelIndex indexOf(MvVideoModelItem* item) const;

private:
    std::unique_ptr<MvProfileModel> m_profiles;
    std::unique_ptr<MvVideoModel> m_model;
};

// Answers every dialog that runs exec() while it lives and records what it showed. The
// overwrite question gets the queued answers (Cancel once none is left); every other dialog is
// accepted.
class DialogAnswers
{
public:
    struct Shown
    {
        QString className;
        QString title;
        QString text;
        QStringList names;
        QStringList reasons;
    };

    explicit DialogAnswers(QList<int> overwriteAnswers = {});
    ~DialogAnswers();

    QList<Shown> shown;

private:
    DialogAnswers(const DialogAnswers&) = delete;
    DialogAnswers& operator=(const DialogAnswers&) = delete;

    QList<int> m_answers;
    JoDialogBase::ExecAnswerer m_previous;
};

namespace RunnerFixtures {

extern const QString kMp4;
extern const QString kMkv;
extern const QString kMp3;
extern const QString kDv;

// 320x240, 25 fps, 2 s with a tone: the common fixture.
QString clip();
// 2 s of stereo tone, wav.
QString audio();
// 320x240, 25 fps, 3 s with a tone, mp4.
QString clip3s();
// 640x360, 25 fps, 30 s with a tone: long enough to pause and cancel.
QString longClip();

// The output file an output record names ("ufile:" taken off).
QString outputPath(const COOutput* output);

} // namespace RunnerFixtures

#endif // RUNNERFIXTURES_H
