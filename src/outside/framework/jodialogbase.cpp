/*
 * Gives dialogs a shared way to be laid out, titled and run. A derived constructor creates its
 * widgets first and then calls postCreateDerivedDialog(), which finds the client frame by object
 * name and sets layout, resizing and title bar. exec() first offers the dialog to a process-wide
 * answerer and starts the modal loop only if that declines.
 */
#include "framework/jodialogbase.h"

#include <QFrame>
#include <QLayout>
#include <QMenuBar>
#include <QVBoxLayout>

namespace {

const char* const kClientFrameName = "joDialogExClient";

JoDialogBase::ExecAnswerer& execAnswererSlot()
{
    static JoDialogBase::ExecAnswerer answerer;
    return answerer;
}

Qt::WindowFlags asDialog(Qt::WindowFlags flags)
{
    // Hints alone name no type: with just Qt::WindowStaysOnTopHint the type bits are 0, so
    // Qt::Dialog is added, while a given type is kept.
    if ((flags & Qt::WindowType_Mask) == 0) {
        flags |= Qt::Dialog;
    }
    return flags;
}

} // namespace

JoDialogBase::JoDialogBase(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, asDialog(flags))
{
}

JoDialogBase::~JoDialogBase() = default;

void JoDialogBase::setWindowFlags(Qt::WindowFlags flags)
{
    QDialog::setWindowFlags(asDialog(flags));
}

QFrame* JoDialogBase::clientFrame() const
{
    return m_client.data();
}

// Returns the replaced answerer so that the caller can put it back; an empty one switches
// answering off.
JoDialogBase::ExecAnswerer JoDialogBase::setExecAnswerer(ExecAnswerer answerer)
{
    ExecAnswerer previous = std::move(execAnswererSlot());
    execAnswererSlot() = std::move(answerer);
    return previous;
}

int JoDialogBase::exec()
{
    // A copy stays valid even if the answerer installs another one during the call.
    const ExecAnswerer answerer = execAnswererSlot();
    int result = QDialog::Rejected;
    if (answerer && answerer(this, &result)) {
        // Leaves result() as a real run would.
        setResult(result);
        return result;
    }
    return QDialog::exec();
}

void JoDialogBase::postCreateDerivedDialog(bool resizable, bool showMinMaxButtons,
                                           QMenuBar* menuBar)
{
    if (m_created) {
        qWarning("JoDialogBase: %s is already laid out", metaObject()->className());
        return;
    }
    m_created = true;
    m_client = findChild<QFrame*>(QLatin1String(kClientFrameName));
    if (!m_client) {
        qWarning("JoDialogBase: %s has no \"%s\" frame", metaObject()->className(),
                 kClientFrameName);
    }
    QLayout* top = layout();
    if (!top) {
        auto* box = new QVBoxLayout(this);
        box->setContentsMargins(0, 0, 0, 0);
        box->setSpacing(0);
        if (m_client) {
            if (m_client->parentWidget() != this) {
                m_client->setParent(this);
            }
            box->addWidget(m_client);
        }
        top = box;
    }
    if (menuBar) {
        if (menuBar->parentWidget() != this) {
            menuBar->setParent(this);
        }
        top->setMenuBar(menuBar);
    }
    // SetFixedSize ties the dialog to its size hint, so it also follows later changes of the
    // content.
    top->setSizeConstraint(resizable ? QLayout::SetDefaultConstraint : QLayout::SetFixedSize);
    applyTitleBarHints(showMinMaxButtons);
}

void JoDialogBase::applyTitleBarHints(bool showMinMaxButtons)
{
    Qt::WindowFlags flags = windowFlags();
    flags |= Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    flags &= ~Qt::WindowContextHelpButtonHint;
    flags.setFlag(Qt::WindowMinMaxButtonsHint, showMinMaxButtons);
    if (flags != windowFlags()) {
        // Changing the flags of a window hides it, so one that was visible has to be shown again.
        const bool wasVisible = isVisible();
        QDialog::setWindowFlags(flags);
        if (wasVisible) {
            show();
        }
    }
}
