#ifndef JODIALOGBASE_H
#define JODIALOGBASE_H

#include "framework/joframeworkglobal.h"

#include <QDialog>
#include <QPointer>

#include <functional>

class QFrame;
class QMenuBar;

// Base of the converter's dialogs. A derived dialog builds its content inside a child QFrame
// named "joDialogExClient" and calls postCreateDerivedDialog() once at the end of its constructor.
class JOFRAMEWORK_EXPORT JoDialogBase : public QDialog
{
    Q_OBJECT

public:
    // Answers exec() without a modal loop: returns true and fills *result when it answered,
    // false to let the dialog run for real. Tests install one on the GUI thread.
    using ExecAnswerer = std::function<bool(JoDialogBase* dialog, int* result)>;

    explicit JoDialogBase(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~JoDialogBase() override;

    // Keeps the window a dialog when flags name no window type.
    void setWindowFlags(Qt::WindowFlags flags);
    // The content frame found by postCreateDerivedDialog(), or nullptr.
    QFrame* clientFrame() const;

    static ExecAnswerer setExecAnswerer(ExecAnswerer answerer);

public slots:
    int exec() override;

protected:
    // Lays the "joDialogExClient" frame out to fill the dialog, unless the form already gave
    // the dialog a layout. resizable: the user may resize the dialog; false fixes it at its
    // size hint. showMinMaxButtons: the title bar offers minimise and maximise; the context help
    // button is never shown. menuBar, when given, is placed above the content.
    void postCreateDerivedDialog(bool resizable, bool showMinMaxButtons, QMenuBar* menuBar);

private:
    void applyTitleBarHints(bool showMinMaxButtons);

    QPointer<QFrame> m_client;
    bool m_created = false;
};

#endif // JODIALOGBASE_H
