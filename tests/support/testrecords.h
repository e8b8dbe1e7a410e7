#ifndef TESTRECORDS_H
#define TESTRECORDS_H

#include "engine/mediarecords.h"

#include <QString>

#include <memory>

// Input records filled from a probe the way the task model fills a new item's, for tests that
// drive the engine without the model.
class TestRecords
{
public:
    // recordPath as a record holds it: "ufile:" plus a local path, or a disc path. Null when the
    // probe fails.
    static std::unique_ptr<CIInput> inputFor(const QString& recordPath);
    // A local file.
    static std::unique_ptr<CIInput> inputForFile(const QString& path);
};

#endif // TESTRECORDS_H
