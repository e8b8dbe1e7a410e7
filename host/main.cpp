#include "mvconverterwindow.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("MvConverter"));
    QCoreApplication::setApplicationName(QStringLiteral("MvConverter"));

    MvConverterWindow window;
    window.show();
    return app.exec();
}
