#ifndef TESTSKIN_H
#define TESTSKIN_H

#include <QColor>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

class MvVideoView;

// Skin pictures of one solid colour each, so that a test can tell from a pixel which picture
// was drawn.
class TestSkin
{
public:
    TestSkin();

    QString solid(const QString& name, const QColor& colour, const QSize& size);
    // Every button, separator, check and type picture in its own colour (see the constants).
    void apply(MvVideoView* view);

    static const QColor play;
    static const QColor playHover;
    static const QColor pause;
    static const QColor pauseHover;
    static const QColor setting;
    static const QColor remove;
    static const QColor moveUp;
    static const QColor moveUpDisabled;
    static const QColor moveDown;
    static const QColor moveDownDisabled;
    static const QColor partial;
    static const QColor type2D;
    static const QColor type3D;
    static const QColor typeAudio;
    static const QColor text;
    static const QColor separator;

private:
    QString set(const QList<QPair<QString, QColor>>& parts, const QSize& size);

    QTemporaryDir m_dir;
};

#endif // TESTSKIN_H
