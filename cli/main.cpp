/*
 * Runs the converter from a command line and turns the outcome into an exit status. The arguments
 * are parsed first; help, the version and the profile list are answered at once, while a
 * conversion goes on to a batch that reads its inputs before the event loop starts and converts
 * them inside it. The report, the prompts and the stop signals are locals that must outlive the
 * batch, so they are created before it.
 */
#include "cli/mvclibatch.h"
#include "cli/mvclioptions.h"
#include "cli/mvcliprompts.h"
#include "cli/mvclireport.h"
#include "cli/mvclistopsignals.h"

#include "profiles/mvprofileitem.h"
#include "profiles/mvprofilemodel.h"

#include "session/mvlanguage.h"

#include "framework/joproductinfo.h"
#include "framework/josettings.h"

#include <QCoreApplication>
#include <QTextStream>

namespace {

// Having no profiles at all gives status 1, so that a script can tell it from a list.
int listProfiles()
{
    QTextStream out(stdout);
    MvProfileModel profiles(JoSettings::instance()->presetDir());
    const QList<MvProfileItem*> all = profiles.profiles();
    for (const MvProfileItem* profile : all)
        out << profile->name() << '\n';
    return all.isEmpty() ? 1 : 0;
}

} // namespace

int main(int argc, char* argv[])
{
    // No window and no display: the model, the loaders and the engine need only the core.
    QCoreApplication app(argc, argv);
    // The window's names, so that both find the same profiles and settings.
    QCoreApplication::setOrganizationName(QStringLiteral("MvConverter"));
    QCoreApplication::setApplicationName(QStringLiteral("MvConverter"));
    QCoreApplication::setApplicationVersion(JoProductInfo::instance()->productVersion());
    // The window's language: the one picked in it, or else the system's.
    MvLanguage language;
    // Applied before the parsing, so that its errors and the help text can come out translated.
    language.applySaved();

    MvCliOptions options;
    QTextStream err(stderr);
    if (!options.parse(QCoreApplication::arguments())) {
        err << "mvconvert: " << options.error() << '\n';
        return 2;
    }
    switch (options.action()) {
    case MvCliOptions::Action_Help:
        QTextStream(stdout) << options.helpText();
        return 0;
    case MvCliOptions::Action_Version:
        QTextStream(stdout) << "mvconvert " << QCoreApplication::applicationVersion() << '\n';
        return 0;
    case MvCliOptions::Action_ListProfiles:
        return listProfiles();
    case MvCliOptions::Action_Convert:
        break;
    }

    MvCliReport report(options.json());
    MvCliPrompts prompts([&report](const QString& text) { report.message(text); });
    MvPrompts::install(&prompts);
    MvCliStopSignals stopSignals;
    if (!stopSignals.install())
        report.message(QCoreApplication::translate("main", "SIGINT and SIGTERM cannot be caught."));

    MvCliBatch batch(options, &report);
    const int prepared = batch.prepare();
    if (prepared != 0) {
        // prompts is a local, so its pointer is withdrawn on each way out after the install.
        MvPrompts::install(nullptr);
        return prepared;
    }
    QObject::connect(&stopSignals, &MvCliStopSignals::stopRequested, &batch, &MvCliBatch::stop);
    QObject::connect(&batch, &MvCliBatch::finished, &app, &QCoreApplication::exit);
    // run() only queues the start, so finished() cannot come before exec(), when exit() would have
    // no effect.
    batch.run();
    const int status = app.exec();
    MvPrompts::install(nullptr);
    return status;
}
