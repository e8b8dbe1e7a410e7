#ifndef MVCONVERTTASK_H
#define MVCONVERTTASK_H

#include "model/mvvideoeditorglobal.h"

#include <QCoreApplication>
#include <QString>

#include <vector>

class MediaConverter;
class MvVideoModelItem;
struct CIInput;
struct COOutput;

// The steps of converting one checked output of an item that every front end takes alike:
// the item's input records and output, handing them to an initialised engine converter, the
// task's length, and how many such tasks the machine converts at once when left to choose.
class MVVIDEOEDITOR_EXPORT MvConvertTask
{
    Q_DECLARE_TR_FUNCTIONS(MvConvertTask)

public:
    // The item's input records and its checked output; false with the reason when there is
    // nothing to convert.
    static bool takeItemTask(MvVideoModelItem* item, int outputIndex, std::vector<CIInput>& inputs,
                             const COOutput*& output, QString& reason);
    static bool addAndStart(MediaConverter* converter, const COOutput* output,
                            const std::vector<CIInput>& inputs, const QString& name, QString& reason);
    // Whole seconds the inputs last (at least 1 when they last anything).
    static int taskLength(const CIInput* inputs, int count);
    // Output pixels per frame of the item's output (0 without video).
    static qint64 outputPixels(MvVideoModelItem* item, int outputIndex);
    // The automatic choice for a task of this many output pixels per frame (0 without video)
    // and this many inputs merged into it: enough tasks beside each other to keep every core
    // busy, fewer as frames grow, one alone for very large frames or a long merge.
    static int automaticLanes(int cores, qint64 pixels, int inputCount);
    // The local file a record names ("ufile:" path); empty for discs and other schemes.
    static QString localFileOf(const char* recordPath);
    // The file an output record writes, without its "ufile:" scheme.
    static QString outputPathOf(const COOutput* output);
    // Gives the finished output the modification time of its source, so that a folder sorted
    // by date keeps the sources' order; false when either is no local file or the time cannot
    // be set.
    static bool keepModificationTime(const QString& sourcePath, const QString& outputPath);
    // Removes the item's finished output file when it came out bigger than the item's sources
    // together (all the parts of a merge); outputBytes and sourceBytes get the sizes compared.
    // False when it is not bigger, a source is no local file (a disc title has none to compare
    // with, and its output stays) or the file cannot be removed.
    static bool removeIfBiggerThanSources(MvVideoModelItem* item, int outputIndex,
                                          const QString& outputPath, qint64* outputBytes,
                                          qint64* sourceBytes);
    // The most tasks that ever convert at once.
    static const int mostLanes;
};

#endif // MVCONVERTTASK_H
