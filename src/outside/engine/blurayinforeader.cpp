#include "engine/blurayinforeader.h"

#include <cstring>

namespace {

void clearStreamInfo(StreamInfo_s* info)
{
    if (info)
        std::memset(info, 0, sizeof(StreamInfo_s));
}

} // namespace

BluRayInfoReader::BluRayInfoReader(QObject* parent)
    : QObject(parent)
{
}

BluRayInfoReader::~BluRayInfoReader() = default;

// Reading discs is not in place yet: every query answers "nothing there".
bool BluRayInfoReader::openBDDisc(const QString&)
{
    return false;
}

int BluRayInfoReader::getPlaylistCount()
{
    return 0;
}

QString BluRayInfoReader::getPlaylistID(int)
{
    return QString();
}

bool BluRayInfoReader::openPlaylist(const QString&, void*& handle)
{
    handle = nullptr;
    return false;
}

double BluRayInfoReader::getPlaylistDuration(void*)
{
    return 0.0;
}

int BluRayInfoReader::getPlaylistVideoStreamCount(void*)
{
    return 0;
}

int BluRayInfoReader::getPlaylistAudioStreamCount(void*)
{
    return 0;
}

bool BluRayInfoReader::getPlaylistAudioStreamInfo(void*, int, StreamInfo_s* info)
{
    clearStreamInfo(info);
    return false;
}

int BluRayInfoReader::getPlaylistSubtitleStreamCount(void*)
{
    return 0;
}

bool BluRayInfoReader::getPlaylistSubtitleStreamInfo(void*, int, StreamInfo_s* info)
{
    clearStreamInfo(info);
    return false;
}

void BluRayInfoReader::closePlaylist(void*)
{
}

bool BluRayInfoReader::openBDFile(const QString&, const QString&)
{
    return false;
}

int BluRayInfoReader::getBDFileVideoStreamCount()
{
    return 0;
}

int BluRayInfoReader::getBDFileAudioStreamCount()
{
    return 0;
}

bool BluRayInfoReader::getBDFileAudioStreamInfo(int, StreamInfo_s* info)
{
    clearStreamInfo(info);
    return false;
}

int BluRayInfoReader::getBDFileSubtitleStreamCount()
{
    return 0;
}

bool BluRayInfoReader::getBDFileSubtitleStreamInfo(int, StreamInfo_s* info)
{
    clearStreamInfo(info);
    return false;
}

void BluRayInfoReader::closeBDFile()
{
}

bool BluRayInfoReader::isBDEncrypted(const QString&)
{
    return false;
}

void BluRayInfoReader::initBDCache(bool)
{
}

void BluRayInfoReader::resetBDCache()
{
}

int BluRayInfoReader::BDClientStart(const QString&, int, const char* const*, const char* const*)
{
    return 0;
}

int BluRayInfoReader::BDClientLoadFail(const QString&, int, const char* const*,
                                       const char* const*)
{
    return 0;
}

QString BluRayInfoReader::BDGetLimitInfoMsgUrl()
{
    return QString();
}
