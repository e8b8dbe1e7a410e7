#ifndef MVPROFILESGLOBAL_H
#define MVPROFILESGLOBAL_H

#include <QtCore/qglobal.h>

// Only what the library's headers declare with this macro is visible outside it.
#if defined(MVPROFILES_LIBRARY)
#define MVPROFILES_EXPORT Q_DECL_EXPORT
#else
#define MVPROFILES_EXPORT Q_DECL_IMPORT
#endif

#endif // MVPROFILESGLOBAL_H
