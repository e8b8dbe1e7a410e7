#include "engine/dvdinforeader.h"

DvdInfoReader::DvdInfoReader(QObject* parent)
    : QObject(parent)
{
}

DvdInfoReader::~DvdInfoReader()
{
    releaseSrc();
}

// Reading discs is not in place yet: every query answers "nothing there".
bool DvdInfoReader::authorizeDVD(const QString&)
{
    return false;
}

bool DvdInfoReader::loadDVD(const QString&)
{
    return false;
}

void DvdInfoReader::set_parse_mode(int mode)
{
    m_parseMode = mode;
}

bool DvdInfoReader::load_ifo(int)
{
    return false;
}

int DvdInfoReader::get_title_num()
{
    return 0;
}

int DvdInfoReader::get_title_id(int)
{
    return 0;
}

double DvdInfoReader::get_title_time(int)
{
    return 0.0;
}

int DvdInfoReader::get_title_parts_num(int)
{
    return 0;
}

double DvdInfoReader::get_title_part_time(int, int)
{
    return 0.0;
}

bool DvdInfoReader::isEncrypted(int)
{
    return false;
}

bool DvdInfoReader::get_video_info(DvdVideoInfo* info)
{
    if (info)
        *info = DvdVideoInfo();
    return false;
}

int DvdInfoReader::get_audio_stream_cnt(int)
{
    return 0;
}

bool DvdInfoReader::get_audio_stream_info(int, int, DvdAudioStreamInfo* info)
{
    if (info)
        *info = DvdAudioStreamInfo();
    return false;
}

int DvdInfoReader::get_subp_stream_cnt(int)
{
    return 0;
}

bool DvdInfoReader::get_subp_stream_info(int, int, DvdSubpStreamInfo* info)
{
    if (info)
        *info = DvdSubpStreamInfo();
    return false;
}

void DvdInfoReader::setUserCanceled(bool canceled)
{
    m_canceled.store(canceled);
}

void DvdInfoReader::releaseSrc()
{
}
