#include "host/mvconverterwindow.h"
#include "host/mvtasklistsaver.h"

#include "framework/joproductinfo.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("MvConverter"));
    QCoreApplication::setApplicationName(QStringLiteral("MvConverter"));
    QCoreApplication::setApplicationVersion(JoProductInfo::instance()->productVersion());

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("main", "Converts video and audio files."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(
        QStringLiteral("files"),
        QCoreApplication::translate("main", "Files or folders to add to the list."),
        QStringLiteral("[files...]"));
    parser.process(app);

    QStringList files;
    for (const QString& path : parser.positionalArguments())
        files.append(QFileInfo(path).absoluteFilePath());

    MvConverterWindow window;
    window.show();
    // The list of the last session first, so that files given now join it at the end.
    window.taskListSaver()->restoreAndFollow(&window);
    if (!files.isEmpty())
        window.addFiles(files);
    return app.exec();
}
