/*
 * Builds a conversion task that owns its records. The factory checks the output and each input,
 * copies them, and redirects each copy's watermark pointer to a name held in the task. Making a
 * task for another output runs the same factory again, so the new task owns its own names.
 */
#include "engine/mediaconverttask_p.h"

#include "engine/mediafilterbuilder.h"

#include <cstring>
#include <vector>

std::unique_ptr<MediaConvertTask> MediaConvertTask::create(const COOutput* output, int inputCount,
                                                           const CIInput* inputs)
{
    if (!output || !inputs || inputCount <= 0)
        return nullptr;
    if (recordBytes(output->filePath).trimmed().isEmpty())
        return nullptr;
    std::unique_ptr<MediaConvertTask> task(new MediaConvertTask);
    task->m_output = *output;
    // The fixed fields keep their terminators whatever the caller wrote.
    task->m_output.filePath[sizeof(task->m_output.filePath) - 1] = 0;
    task->m_output.extraOptions[sizeof(task->m_output.extraOptions) - 1] = 0;
    task->m_watermarkFiles.resize(std::size_t(inputCount));
    for (int i = 0; i < inputCount; ++i) {
        const CIInput& source = inputs[i];
        // One blank input path rejects the whole task; the copies made so far are freed with it.
        if (recordBytes(source.filePath).trimmed().isEmpty())
            return nullptr;
        auto copy = std::make_unique<CIInput>(source);
        copy->filePath[sizeof(copy->filePath) - 1] = 0;
        QByteArray& file = task->m_watermarkFiles[std::size_t(i)];
        if (const char* name = MediaFilterBuilder::watermarkFile(source))
            file = QByteArray(name);
        // Until this call the copy still holds the caller's pointer, which may dangle once the
        // caller frees its records.
        MediaFilterBuilder::setWatermarkFile(*copy, file.isEmpty() ? nullptr : file.constData());
        task->m_inputs.push_back(std::move(copy));
    }
    return task;
}

std::unique_ptr<MediaConvertTask> MediaConvertTask::withOutput(const COOutput& output) const
{
    // These plain copies still point at this task's names, so this task must outlive the call
    // below, which copies them.
    std::vector<CIInput> inputs;
    inputs.reserve(m_inputs.size());
    for (const std::unique_ptr<CIInput>& input : m_inputs)
        inputs.push_back(*input);
    return create(&output, int(inputs.size()), inputs.data());
}

const COOutput& MediaConvertTask::output() const
{
    return m_output;
}

int MediaConvertTask::inputCount() const
{
    return int(m_inputs.size());
}

const CIInput& MediaConvertTask::input(int index) const
{
    // The index is not checked: it must lie between 0 and inputCount() - 1.
    return *m_inputs[std::size_t(index)];
}
