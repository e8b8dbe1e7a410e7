#include "mediaconverter.h"

MediaConverter::MediaConverter(QObject* parent)
    : QObject(parent)
{
}

MediaConverter::~MediaConverter() = default;

// Converting is not in place yet: every call refuses and the state stays idle.
bool MediaConverter::Init(const QString&, bool, const QSize&, int)
{
    return false;
}

bool MediaConverter::AddTask(const COOutput*, const CIInput*)
{
    return false;
}

bool MediaConverter::AddMergeTask(const COOutput*, int, const CIInput*)
{
    return false;
}

bool MediaConverter::Start()
{
    return false;
}

bool MediaConverter::Pause()
{
    return false;
}

bool MediaConverter::Continue()
{
    return false;
}

bool MediaConverter::Stop()
{
    return false;
}

bool MediaConverter::TogglePreview()
{
    return false;
}

ConverterState MediaConverter::mvConverterState() const
{
    return m_state;
}

bool MediaConverter::retrieveOutputPicture(QImage& image)
{
    image = QImage();
    return false;
}
