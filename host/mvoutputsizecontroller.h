#ifndef MVOUTPUTSIZECONTROLLER_H
#define MVOUTPUTSIZECONTROLLER_H

#include <QModelIndex>
#include <QObject>

#include <functional>

class MvMediaOutputItem;
class MvOutputSizeDialog;
class MvVideoModel;
class MvVideoView;
class QAction;
class QWidget;

// The window's "Quality and Size..." action: the current output's quality, rate or size over
// its profile's values, and its loudness, in a dialog with an estimate. A media row's choice
// goes to its first output; an output row's to itself.
class MvOutputSizeController : public QObject
{
    Q_OBJECT

public:
    MvOutputSizeController(MvVideoModel* model, MvVideoView* view, QWidget* window,
                           QObject* parent = nullptr);
    ~MvOutputSizeController() override;

    QAction* sizeAction() const;
    // Asked before a choice is taken (e.g. not while converting); none: always taken.
    void setChangeGate(const std::function<bool()>& gate);
    // The output a row's choice is for; null when it has none.
    MvMediaOutputItem* outputOf(const QModelIndex& index) const;
    void updateAction();
    // The dialog while it shows (for the tests); null otherwise.
    MvOutputSizeDialog* openDialog() const;

public slots:
    // False when the current row has no output.
    bool showCurrent();

signals:
    void changed(const QModelIndex& index);

private:
    void retranslate();
    bool eventFilter(QObject* watched, QEvent* event) override;

    MvVideoModel* m_model;
    MvVideoView* m_view;
    QWidget* m_window;
    QAction* m_action;
    MvOutputSizeDialog* m_dialog = nullptr;
    std::function<bool()> m_changeGate;
};

#endif // MVOUTPUTSIZECONTROLLER_H
