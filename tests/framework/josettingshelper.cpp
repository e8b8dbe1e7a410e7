// Reads or writes one setting in a process of its own:
//   jo_settings_helper <storage dir> read <key>            prints "<type>:<value>"
//   jo_settings_helper <storage dir> write <key> <value>   exit code 0 when written
#include "framework/josettings.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        return 2;
    }
    JoSettings::setStorageDir(args.at(1));
    JoSettings* settings = JoSettings::instance();
    const QString& command = args.at(2);
    const QString& key = args.at(3);
    if (command == QLatin1String("read")) {
        const QVariant value = settings->applicationParam(key);
        QTextStream out(stdout);
        out << (value.isValid() ? value.metaType().name() : "invalid") << ':' << value.toString();
        return 0;
    }
    if (command == QLatin1String("write") && args.size() == 5) {
        return settings->setApplicationParam(key, args.at(4)) ? 0 : 1;
    }
    return 2;
}
