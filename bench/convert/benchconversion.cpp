/*
 * Wraps the signal-driven converter in a blocking call, with a local event loop that the stop
 * signal ends.
 */
#include "benchconversion.h"

#include "engine/mediaconverter.h"
#include "engine/mediarecords.h"

#include <QEventLoop>
#include <QObject>
#include <QSize>

bool runConversion(const COOutput& output, const CIInput& input, QStringList* notes)
{
    MediaConverter converter;
    bool finished = false;
    // Also the connections' context: destroyed before finished and converter, it takes along the
    // handlers that refer to them.
    QEventLoop loop;
    QObject::connect(&converter, &MediaConverter::convertStopped, &loop, [&](bool error, bool canceled) {
        finished = !error && !canceled;
        loop.quit();
    });
    if (notes) {
        const auto keep = [notes](const QString& text) { notes->append(text); };
        QObject::connect(&converter, &MediaConverter::gotOutputNote, &loop, keep);
        QObject::connect(&converter, &MediaConverter::gotOutputRemark, &loop, keep);
    }
    // The first step that fails ends the chain, so the loop is entered only after a successful
    // Start.
    if (!converter.Init(QString(), false, QSize(), 0) || !converter.AddTask(&output, &input)
        || !converter.Start())
        return false;
    loop.exec();
    return finished;
}
