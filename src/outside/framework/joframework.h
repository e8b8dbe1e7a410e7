#ifndef JOFRAMEWORK_H
#define JOFRAMEWORK_H

#include "framework/joframeworkglobal.h"

class QNetworkAccessManager;
class QWidget;

// Services the whole program shares.
class JOFRAMEWORK_EXPORT JoFramework
{
public:
    // The one access manager of the program, created on first use on the GUI thread and owned
    // by the application object. nullptr on any other thread and without an application.
    static QNetworkAccessManager* networkAccessManager();

    // Frame styling that only one desktop needs; nothing to do here.
    static void removeEtchedFrame(QWidget* widget);

private:
    JoFramework() = delete;
};

#endif // JOFRAMEWORK_H
