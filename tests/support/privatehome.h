#ifndef PRIVATEHOME_H
#define PRIVATEHOME_H

#include <QTemporaryDir>

// A home of the test's own: made before the application object, it points HOME,
// XDG_RUNTIME_DIR and XDG_CONFIG_HOME of this process at a fresh folder and forgets any sound
// server named in the environment, so that nothing a test starts finds the user's settings,
// sound server or running window.
class PrivateHome
{
public:
    PrivateHome();
    bool isValid() const;

private:
    QTemporaryDir m_dir;
};

#endif // PRIVATEHOME_H
