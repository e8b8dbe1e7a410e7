#ifndef MVVIDEOEDITORGLOBAL_H
#define MVVIDEOEDITORGLOBAL_H

#include <QtCore/qglobal.h>

// The module is one shared library; only what its headers declare with this macro is visible
// to the host and the tests.
#if defined(MVVIDEOEDITOR_LIBRARY)
#define MVVIDEOEDITOR_EXPORT Q_DECL_EXPORT
#else
#define MVVIDEOEDITOR_EXPORT Q_DECL_IMPORT
#endif

#endif // MVVIDEOEDITORGLOBAL_H
