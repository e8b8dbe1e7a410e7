/*
 * Starts the windowed converter: sets the application's identity and language, reads the command
 * line, and then prints an installation check, hands the files to a window already open, or opens
 * a window of its own. In the last case the saved list is restored, leftovers are cleaned and the
 * given files are added, in that order. Paths and activation requests from later starts reach the
 * window through signals of the single-instance object, which are connected just before the event
 * loop runs.
 */
#include "host/mvconverterwindow.h"
#include "host/mvfirstpaintreport.h"
#include "session/mvlanguage.h"
#include "host/mvleftovercleaner.h"
#include "host/mvsingleinstance.h"
#include "session/mvtasklistsaver.h"

#include "profiles/mvprofilemodel.h"

#include "framework/joproductinfo.h"
#include "framework/joresourcemgr.h"
#include "framework/josettings.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QTextStream>

namespace {

// Tells where the program found what it reads at start; for packagers and the install test.
int checkInstallation()
{
    QTextStream out(stdout);
    const QString productFile = JoProductInfo::instance()->loadedFile();
    const QString resources = JoResourceMgr::instance()->productResourceRoot();
    MvProfileModel profiles(JoSettings::instance()->presetDir());
    const int profileCount = profiles.profiles().size();
    out << "program: " << QCoreApplication::applicationFilePath() << '\n'
        << "product: " << (productFile.isEmpty() ? QStringLiteral("(missing)") : productFile) << '\n'
        << "resources: " << resources << '\n'
        << "profiles: " << profileCount << '\n'
        << "languages: " << MvLanguage::available().join(QLatin1Char(' ')) << '\n';
    const bool imagesFound = QFileInfo(resources + QStringLiteral("/MvVideoEditor")).isDir();
    // The exit status is 0 only when the product file, the image folder and at least one profile
    // were found; with 0 profiles it is 1 even if the rest is there. The languages are printed but
    // do not count.
    return !productFile.isEmpty() && imagesFound && profileCount > 0 ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("MvConverter"));
    QCoreApplication::setApplicationName(QStringLiteral("MvConverter"));
    QCoreApplication::setApplicationVersion(JoProductInfo::instance()->productVersion());
    QGuiApplication::setDesktopFileName(QStringLiteral("org.mvconverter.mvconverter"));

    // The command line's own texts come up in the person's language too.
    MvLanguage language;
    // Has to run before the options are built: translate() returns its text at once, so a language
    // applied later would not reach the parser.
    language.applySaved();

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("main", "Converts video and audio files."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption newWindow(
        QStringLiteral("new-window"),
        QCoreApplication::translate("main", "Opens a window of its own even when one is open."));
    const QCommandLineOption check(
        QStringLiteral("check-installation"),
        QCoreApplication::translate("main", "Says where the program finds its files, and ends."));
    parser.addOption(newWindow);
    parser.addOption(check);
    parser.addPositionalArgument(
        QStringLiteral("files"),
        QCoreApplication::translate("main", "Files or folders to add to the list."),
        QStringLiteral("[files...]"));
    // Ends the program itself on --help, --version or an unknown option, so nothing below runs in
    // those cases.
    parser.process(app);
    // Answered before the single-instance step, so the check reports on this program even when a
    // window is open.
    if (parser.isSet(check))
        return checkInstallation();

    // Made absolute here because a relative path counts from this process's working directory, and
    // the process that receives it may have another one.
    QStringList files;
    for (const QString& path : parser.positionalArguments())
        files.append(QFileInfo(path).absoluteFilePath());

    // Files of a second start join the window that is open.
    MvSingleInstance instance;
    // With --new-window this process neither forwards nor listens. Otherwise even a start without
    // files calls forwardToRunning(), with an empty list, and ends if that returns true.
    if (!parser.isSet(newWindow)) {
        if (instance.forwardToRunning(files))
            return 0;
        instance.listen();
    }

    MvConverterWindow window;
    if (QMenu* view = window.findChild<QMenu*>(QStringLiteral("menuView"))) {
        view->addSeparator();
        view->addMenu(language.createMenu(&window));
    }
    MvFirstPaintReport::installIfAsked(&window);
    window.show();
    // The list of the last session first, so that files given now join it at the end.
    window.restoreTaskList();
    // After the restore, so that the folders the list's outputs went to are cleared too.
    MvLeftoverCleaner::cleanAtStart(window);
    if (!files.isEmpty())
        window.addFiles(files);
    QObject::connect(&instance, &MvSingleInstance::pathsReceived, &window,
                     &MvConverterWindow::addFiles);
    // The window is also the context object, so the connection goes when the window is destroyed
    // and the lambda cannot run on a dead reference.
    QObject::connect(&instance, &MvSingleInstance::activationRequested, &window, [&window] {
        // Takes the window out of its minimized state, which raise() does not do.
        window.showNormal();
        window.raise();
        window.activateWindow();
    });
    return app.exec();
}
