// Builds the ten-row task list (with "discs", the rows of a DVD, a Blu-ray and a sheet after
// them) in a real window that keeps its list the way the program does, says "ready" once the
// list is on disk, and then waits to be killed.

#include "tasklistfixture.h"

#include "host/mvconverterwindow.h"
#include "session/mvtasklistsaver.h"

#include "framework/joresourcemgr.h"
#include "framework/josettings.h"

#include <QApplication>
#include <QTextStream>
#include <QtTest>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const bool discs = args.size() == 4 && args.at(3) == QLatin1String("discs");
    if (args.size() != 3 && !discs) {
        QTextStream(stderr) << "usage: tasklistwriter <settings folder> <media folder> [discs]\n";
        return 2;
    }
    JoSettings::setStorageDir(args.at(1));
    JoResourceMgr::instance()->setProductResourceRoot(QStringLiteral(MV_RESOURCE_DIR));
    MvConverterWindow window;
    window.show();
    MvTaskListSaver* saver = window.taskListSaver();
    saver->restoreAndFollow(&window);
    QString error;
    if (!TaskListFixture::buildTenRows(&window, TaskListFixture::copyClips(args.at(2)), &error)) {
        QTextStream(stderr) << error << '\n';
        return 1;
    }
    TaskListFixture::DiscRows made;
    if (discs && !TaskListFixture::addDiscRows(&window, args.at(2), &made, &error)) {
        QTextStream(stderr) << error << '\n';
        return 1;
    }
    // Only the saver's own writing puts the list on disk: nothing here saves it.
    if (!QTest::qWaitFor([saver] { return !saver->hasPendingSave(); }, 10000)) {
        QTextStream(stderr) << "the list was not written\n";
        return 1;
    }
    QTextStream(stdout) << "ready" << Qt::endl;
    return app.exec();
}
