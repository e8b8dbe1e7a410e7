#ifndef MVDVDCONTROLLER_H
#define MVDVDCONTROLLER_H

#include <QModelIndex>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class MvVideoModel;
class QAction;
class QMenu;
class QWidget;

// The window's DVD actions: "Load DVD..." (a DVD folder, its VIDEO_TS folder or a mounted
// disc), "Load DVD Image..." (an ISO image file) and "DVD Drives" (the discs mounted now).
// Loading asks for the loading mode as the user last left it, and replaces a loaded DVD after
// the model's question.
class MvDVDController : public QObject
{
    Q_OBJECT

public:
    using ProfileSource = std::function<QModelIndex()>;
    using ChangeGate = std::function<bool()>;
    // The path chosen for a load; empty when the user gave up.
    using PathChooser = std::function<QString(bool image)>;

    MvDVDController(MvVideoModel* model, QWidget* window, QObject* parent = nullptr);
    ~MvDVDController() override;

    QAction* loadAction() const;
    QAction* loadImageAction() const;
    QMenu* drivesMenu() const;

    void setProfileSource(ProfileSource source);
    void setChangeGate(ChangeGate gate);
    // Replaces the file dialogs (tests).
    void setPathChooser(PathChooser chooser);

    // The mount points of the DVDs in the machine's drives now.
    static QStringList mountedDiscs();
    // The disc root (with a trailing "/") a chosen path stands for: a VIDEO_TS folder stands
    // for the folder above it, an image file for itself.
    static QString discRootFor(const QString& chosen);

public slots:
    void chooseAndLoad();
    void chooseImageAndLoad();
    // True when a disc was taken in. A path that holds no DVD is said so.
    bool loadDisc(const QString& path);

signals:
    void discLoaded();

private:
    void retranslate();
    void fillDrivesMenu();
    bool eventFilter(QObject* watched, QEvent* event) override;
    QString choosePath(bool image);

    MvVideoModel* m_model;
    QWidget* m_window;
    QAction* m_load;
    QAction* m_loadImage;
    QMenu* m_drivesMenu;
    ProfileSource m_profileSource;
    ChangeGate m_changeGate;
    PathChooser m_pathChooser;
};

#endif // MVDVDCONTROLLER_H
