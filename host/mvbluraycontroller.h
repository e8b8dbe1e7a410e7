#ifndef MVBLURAYCONTROLLER_H
#define MVBLURAYCONTROLLER_H

#include <QModelIndex>
#include <QObject>
#include <QString>

#include <functional>

class MvVideoModel;
class QAction;
class QActionGroup;
class QMenu;
class QWidget;

// The window's Blu-ray actions: "Load Blu-ray..." (a disc folder or a mounted disc),
// "Load Blu-ray Image..." (an image file), and the choice between one row per playlist and
// one row per stream file. Switching the choice with a disc loaded shows that disc's other
// tree, reading it only the first time.
class MvBluRayController : public QObject
{
    Q_OBJECT

public:
    using ProfileSource = std::function<QModelIndex()>;
    using ChangeGate = std::function<bool()>;
    // The path chosen for a load; empty when the user gave up.
    using PathChooser = std::function<QString(bool image)>;

    MvBluRayController(MvVideoModel* model, QWidget* window, QObject* parent = nullptr);
    ~MvBluRayController() override;

    QAction* loadAction() const;
    QAction* loadImageAction() const;
    QAction* playlistModeAction() const;
    QAction* fileModeAction() const;
    // "Blu-ray Mode" with the two mode actions.
    QMenu* modeMenu() const;

    void setProfileSource(ProfileSource source);
    void setChangeGate(ChangeGate gate);
    // Replaces the file dialogs (tests).
    void setPathChooser(PathChooser chooser);

    // 1 playlists, 0 stream files.
    int mode() const;
    // A chosen "BDMV" folder stands for the disc folder above it.
    static QString discPathFor(const QString& chosen);

public slots:
    void chooseAndLoad();
    void chooseImageAndLoad();
    // True when a tree was taken in.
    bool loadDisc(const QString& path);
    void setMode(int mode);

signals:
    void discLoaded();

private:
    void retranslate();
    bool eventFilter(QObject* watched, QEvent* event) override;
    QString choosePath(bool image);

    MvVideoModel* m_model;
    QWidget* m_window;
    QAction* m_load;
    QAction* m_loadImage;
    QAction* m_playlistMode;
    QAction* m_fileMode;
    QActionGroup* m_modeGroup;
    QMenu* m_modeMenu;
    ProfileSource m_profileSource;
    ChangeGate m_changeGate;
    PathChooser m_pathChooser;
    int m_mode = 1;
};

#endif // MVBLURAYCONTROLLER_H
