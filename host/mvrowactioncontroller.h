#ifndef MVROWACTIONCONTROLLER_H
#define MVROWACTIONCONTROLLER_H

#include <QModelIndex>
#include <QObject>

#include <functional>

class MvVideoModel;
class MvVideoView;
class QAction;
class QEvent;
class QWidget;

// What the window's row actions (edit, quick edit, trim, properties) share: one action that
// works on the current row of the list, with its texts kept in the window's language, the gate
// that says whether the list may change now, and the preview sound setting that one dialog
// hands to the next.
class MvRowActionController : public QObject
{
    Q_OBJECT

public:
    // Whether the list may change now (false while converting; the window says why).
    using ChangeGate = std::function<bool()>;

    ~MvRowActionController() override;

    QAction* action() const;
    void setChangeGate(ChangeGate gate);

protected:
    // The action is named actionName, disabled until the first update; the subclass sets its
    // texts by calling retranslate() once constructed.
    MvRowActionController(const QString& actionName, MvVideoModel* model, MvVideoView* view,
                          QWidget* window, QObject* parent);

    // The action's texts in the current language, again at each change of language.
    virtual void retranslate() = 0;
    // The list's current row; invalid without a view.
    QModelIndex currentRow() const;
    // False when the gate refuses a change of the list now.
    bool mayChangeList() const;

    MvVideoModel* const m_model;
    MvVideoView* const m_view;
    QWidget* const m_window;
    QAction* const m_action;
    bool m_soundOn = true;
    int m_previewVolume = 50;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    ChangeGate m_changeGate;
};

#endif // MVROWACTIONCONTROLLER_H
