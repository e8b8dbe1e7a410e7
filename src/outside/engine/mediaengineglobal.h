#ifndef MEDIAENGINEGLOBAL_H
#define MEDIAENGINEGLOBAL_H

#include <QtCore/qglobal.h>

// Only what the engine's public headers declare is visible outside the library.
#if defined(MEDIAENGINE_LIBRARY)
#define MEDIAENGINE_EXPORT Q_DECL_EXPORT
#else
#define MEDIAENGINE_EXPORT Q_DECL_IMPORT
#endif

#endif // MEDIAENGINEGLOBAL_H
