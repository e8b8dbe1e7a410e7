#include "engine/ffmpegglobal_p.h"

#include <QByteArray>

#include <mutex>

extern "C" {
#include <libavutil/log.h>
}

void ffmpegGlobalInit()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // The libraries talk to stderr by default; a desktop program keeps quiet unless asked.
        bool ok = false;
        const int level = qEnvironmentVariableIntValue("MV_ENGINE_LOG_LEVEL", &ok);
        av_log_set_level(ok ? level : AV_LOG_QUIET);
    });
}
