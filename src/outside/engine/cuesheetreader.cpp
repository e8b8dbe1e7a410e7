#include "engine/cuesheetreader.h"

CueSheetReader::CueSheetReader(const QString& cuePath, QObject* parent)
    : QObject(parent)
    , m_cuePath(cuePath)
{
}

CueSheetReader::~CueSheetReader() = default;

// Reading sheets is not in place yet: a sheet has no tracks.
int CueSheetReader::getTrackNumber() const
{
    return 0;
}

QString CueSheetReader::getTrackFileName(int) const
{
    return QString();
}

int CueSheetReader::getTrackStart(int) const
{
    return 0;
}

double CueSheetReader::getTrackLength(int) const
{
    return 0.0;
}

double CueSheetReader::getTrackLastLength(int) const
{
    return 0.0;
}

QString CueSheetReader::getTitlePerformer(int, int) const
{
    return QString();
}
