#include "support/privatehome.h"

#include <QDir>
#include <QFile>

PrivateHome::PrivateHome()
{
    if (!m_dir.isValid())
        return;
    const QString runtime = m_dir.filePath(QStringLiteral("run"));
    const QString config = m_dir.filePath(QStringLiteral("config"));
    QDir().mkpath(runtime);
    QDir().mkpath(config);
    // The runtime folder must be the user's alone, or Qt and the sound libraries refuse it.
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("HOME", QFile::encodeName(m_dir.path()));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
    qunsetenv("PULSE_SERVER");
}

bool PrivateHome::isValid() const
{
    return m_dir.isValid();
}
