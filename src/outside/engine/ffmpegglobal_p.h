#ifndef FFMPEGGLOBAL_P_H
#define FFMPEGGLOBAL_P_H

// One-time set-up of the media libraries (their log level); safe from any thread.
void ffmpegGlobalInit();

#endif // FFMPEGGLOBAL_P_H
