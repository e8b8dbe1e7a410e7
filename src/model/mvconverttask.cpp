/*
 * Carries an item's output through a conversion in steps that keep no state between calls. The
 * input records are copied out and the output looked up, both are handed to the converter as a
 * single or a merge task, and the length and frame size are worked out from the same records. The
 * frame size is in the unit that the choice of parallel tasks expects. Once the output file is
 * finished, the last two functions work on the file itself: one gives it the source's date, the
 * other removes it when it has grown too big.
 */
#include "model/mvconverttask.h"

#include "model/mvinputrecord.h"
#include "model/mvvideomodelitem.h"

#include "engine/mediaconverter.h"
#include "engine/mediarecords.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

// Past these, tasks beside each other stop paying: their frames crowd the memory and each
// encoder already keeps several cores busy on its own.
constexpr qint64 kSmallPixels = 640 * 480;
constexpr qint64 kSdPixels = 720 * 576;
constexpr qint64 kHdPixels = 1280 * 720;
// Takes in frames of 1088 lines, which is 1080 rounded up to a multiple of 16, as well as 1080
// itself.
constexpr qint64 kFullHdPixels = 1920 * 1088;
// A merge opens its inputs one after the other and holds the output longer than any file.
constexpr int kManyInputs = 3;

} // namespace

const int MvConvertTask::mostLanes = 16;

bool MvConvertTask::takeItemTask(MvVideoModelItem* item, int outputIndex,
                                 std::vector<CIInput>& inputs, const COOutput*& output,
                                 QString& reason)
{
    // A call without an array only returns the count; the second call fills an array of that size.
    // A count of zero or less leaves the vector empty and ends in the failure below.
    const int count = item->inputList(nullptr, 0);
    inputs.assign(std::size_t(count > 0 ? count : 0), CIInput());
    if (count > 0)
        item->inputList(inputs.data(), count);
    output = item->output(outputIndex, true);
    if (count <= 0 || !output) {
        reason = tr("\"%1\" has nothing to convert.").arg(item->name());
        return false;
    }
    return true;
}

bool MvConvertTask::addAndStart(MediaConverter* converter, const COOutput* output,
                                const std::vector<CIInput>& inputs, const QString& name,
                                QString& reason)
{
    // The engine copies the records: the array may go once the task is added.
    const int count = int(inputs.size());
    // One input makes a plain task, any other number a merge, so the inputs must not be empty;
    // takeItemTask sees to that. Start() is not called when adding failed.
    const bool added = count == 1 ? converter->AddTask(output, inputs.data())
                                  : converter->AddMergeTask(output, count, inputs.data());
    if (!added || !converter->Start()) {
        reason = tr("The conversion of \"%1\" could not be started.").arg(name);
        return false;
    }
    return true;
}

int MvConvertTask::taskLength(const CIInput* inputs, int count)
{
    double seconds = 0.0;
    for (int i = 0; i < count; ++i)
        seconds += MvInputRecord::shownLength(inputs[i]);
    const int whole = int(seconds);
    // Fractions are cut off, but something short must not look like nothing: 2.9 gives 2, 0.4
    // gives 1, and 0 stays 0.
    return whole == 0 && seconds > 0.0 ? 1 : whole;
}

qint64 MvConvertTask::outputPixels(MvVideoModelItem* item, int outputIndex)
{
    const int count = item ? item->inputList(nullptr, 0) : 0;
    if (count <= 0)
        return 0;
    std::vector<CIInput> inputs(static_cast<std::size_t>(count));
    item->inputList(inputs.data(), count);
    const COOutput* output = item->output(outputIndex, true);
    const AVFileMediaInfo& source = inputs.front().mediaInfo;
    if (!output || output->audioOnly == 1 || !source.hasVideo)
        return 0;
    // Each side falls back to the source by itself: an output of 1280 x 0 from a 1920 x 1080
    // source gives 1280 * 1080 = 1382400. In a merge the first input stands for all.
    const qint64 width = output->width > 0 ? output->width : source.width;
    const qint64 height = output->height > 0 ? output->height : source.height;
    // At least 1, because 0 means that there is no video.
    return std::max<qint64>(1, width * height);
}

int MvConvertTask::automaticLanes(int cores, qint64 pixels, int inputCount)
{
    if (inputCount >= kManyInputs || pixels > kFullHdPixels)
        return 1;
    // Small frames keep an encoder's threads waiting on each other: a task per core, each
    // with one thread, uses the cores best. Sound alone is as light.
    int lanes = 1;
    if (pixels <= kSmallPixels)
        lanes = cores;
    else if (pixels <= kSdPixels)
        lanes = cores / 2;
    else if (pixels <= kHdPixels)
        lanes = cores / 4;
    else
        lanes = cores / 8;
    // With 8 cores, 640 x 480 gives 8 tasks, 720 x 576 gives 4, 1280 x 720 gives 2 and 1920 x 1080
    // gives 1. The division may yield 0, as 2 / 4 does, which is raised to 1; 32 cores with small
    // frames are held at 16.
    return std::clamp(lanes, 1, mostLanes);
}

QString MvConvertTask::localFileOf(const char* recordPath)
{
    const QString path = QString::fromUtf8(recordPath);
    // Six is the length of "ufile:". A path without it gives an empty string here, whereas
    // outputPathOf returns such a path unchanged.
    return path.startsWith(QLatin1String("ufile:")) ? path.mid(6) : QString();
}

QString MvConvertTask::outputPathOf(const COOutput* output)
{
    QString path = recordString(output->filePath);
    if (path.startsWith(QLatin1String("ufile:")))
        path.remove(0, 6);
    return path;
}

bool MvConvertTask::keepModificationTime(const QString& sourcePath, const QString& outputPath)
{
    if (sourcePath.isEmpty() || outputPath.isEmpty())
        return false;
    const QFileInfo source(sourcePath);
    if (!source.isFile())
        return false;
    QFile output(outputPath);
    // Opened for appending, which writes nothing: the time is set through the handle.
    if (!output.open(QIODevice::Append))
        return false;
    return output.setFileTime(source.lastModified(), QFileDevice::FileModificationTime);
}

bool MvConvertTask::removeIfBiggerThanSources(MvVideoModelItem* item, int outputIndex,
                                              const QString& outputPath, qint64* outputBytes,
                                              qint64* sourceBytes)
{
    std::vector<CIInput> inputs;
    const COOutput* output = nullptr;
    QString reason;
    if (!item || !takeItemTask(item, outputIndex, inputs, output, reason))
        return false;
    qint64 sources = 0;
    for (const CIInput& input : inputs) {
        const QFileInfo source(localFileOf(input.filePath));
        // One source without a size makes the sum meaningless, so the output stays.
        if (!source.isFile())
            return false;
        sources += source.size();
    }
    const QFileInfo converted(outputPath);
    // Equal size is not bigger: parts of 300 and 200 bytes let an output of 500 stay and one of
    // 501 go.
    if (!converted.isFile() || converted.size() <= sources)
        return false;
    // Written before the removal, so the sizes are also there when the file cannot be removed.
    // Either pointer may be null.
    if (outputBytes)
        *outputBytes = converted.size();
    if (sourceBytes)
        *sourceBytes = sources;
    return QFile::remove(outputPath);
}
