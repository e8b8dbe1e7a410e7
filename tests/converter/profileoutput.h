#ifndef PROFILEOUTPUT_H
#define PROFILEOUTPUT_H

#include "engine/mediarecords.h"

#include <QString>

class MvProfileItem;

// The output record of a profile, filled the way the task model fills it.
class ProfileOutput
{
public:
    static COOutput record(const MvProfileItem& profile, const QString& path);
};

#endif // PROFILEOUTPUT_H
