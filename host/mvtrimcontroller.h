#ifndef MVTRIMCONTROLLER_H
#define MVTRIMCONTROLLER_H

#include <QModelIndex>
#include <QObject>

#include <functional>

class MvVideoModel;
class MvVideoModelItem;
class MvVideoView;
class QAction;
class QWidget;

// The window's Trim action: opens the trim dialog on the current row (a media row for a new
// trim, a trim item or one of its segments to edit it) and puts the accepted result into the
// list, a new trim item at the end, an edited one in place of the old. The preview sound
// setting is kept from one dialog to the next.
class MvTrimController : public QObject
{
    Q_OBJECT

public:
    // The profile new segments get, and whether the list may change now (false while
    // converting; the window says why).
    using ProfileSource = std::function<QModelIndex()>;
    using ChangeGate = std::function<bool()>;

    MvTrimController(MvVideoModel* model, MvVideoView* view, QWidget* window,
                     QObject* parent = nullptr);
    ~MvTrimController() override;

    QAction* trimAction() const;
    void setProfileSource(ProfileSource source);
    void setChangeGate(ChangeGate gate);

    bool canTrim(const QModelIndex& index) const;
    // Enables the action for the current row; idle is false while converting.
    void updateAction(bool idle);

public slots:
    void trimCurrent();
    // True when the list changed.
    bool trimIndex(const QModelIndex& index);

signals:
    // The row that was added or that replaced the edited one.
    void trimmed(MvVideoModelItem* item);

private:
    void retranslate();
    bool eventFilter(QObject* watched, QEvent* event) override;

    MvVideoModel* m_model;
    MvVideoView* m_view;
    QWidget* m_window;
    QAction* m_action;
    ProfileSource m_profileSource;
    ChangeGate m_changeGate;
    bool m_soundOn = true;
    int m_previewVolume = 50;
};

#endif // MVTRIMCONTROLLER_H
