#ifndef MEDIACONVERTTASK_P_H
#define MEDIACONVERTTASK_P_H

#include "engine/mediarecords.h"

#include <QByteArray>

#include <memory>
#include <vector>

// One conversion as the engine keeps it: its own copies of the records, so that the caller may
// free them once the task is added. The watermark file names the caller's records point at are
// copied too, and each copy's pointer points into this task.
class MediaConvertTask
{
public:
    // Null when the records cannot make a task (no output path, no input path, no count).
    static std::unique_ptr<MediaConvertTask> create(const COOutput* output, int inputCount,
                                                    const CIInput* inputs);

    // The same inputs into another output.
    std::unique_ptr<MediaConvertTask> withOutput(const COOutput& output) const;

    const COOutput& output() const;
    int inputCount() const;
    const CIInput& input(int index) const;

private:
    MediaConvertTask() = default;

    COOutput m_output{};
    std::vector<std::unique_ptr<CIInput>> m_inputs;
    std::vector<QByteArray> m_watermarkFiles;
};

#endif // MEDIACONVERTTASK_P_H
