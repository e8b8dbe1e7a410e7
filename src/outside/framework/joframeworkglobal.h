#ifndef JOFRAMEWORKGLOBAL_H
#define JOFRAMEWORKGLOBAL_H

#include <QtCore/qglobal.h>

// Only what the library's headers declare with this macro is visible outside it.
#if defined(JOFRAMEWORK_LIBRARY)
#define JOFRAMEWORK_EXPORT Q_DECL_EXPORT
#else
#define JOFRAMEWORK_EXPORT Q_DECL_IMPORT
#endif

#endif // JOFRAMEWORKGLOBAL_H
