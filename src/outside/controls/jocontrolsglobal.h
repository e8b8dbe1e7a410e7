#ifndef JOCONTROLSGLOBAL_H
#define JOCONTROLSGLOBAL_H

#include <QtCore/qglobal.h>

// Only what the library's headers declare with this macro is visible outside it.
#if defined(JOCONTROLS_LIBRARY)
#define JOCONTROLS_EXPORT Q_DECL_EXPORT
#else
#define JOCONTROLS_EXPORT Q_DECL_IMPORT
#endif

#endif // JOCONTROLSGLOBAL_H
