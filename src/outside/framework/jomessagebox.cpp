/*
 * Shows a message with a choice of buttons and returns the button chosen. The static calls pack
 * their arguments into a request, which ask() gives to the installed answerer or, without one, to
 * a modal box. The box keeps its own copy of the request and records the choice in m_answer, which
 * is read once the modal loop has ended. Where no widgets can be shown, the text is logged and the
 * caller gets the same answer as from dismissing the box.
 */
#include "framework/jomessagebox.h"
#include "ui_jomessagebox.h"

#include "framework/joproductinfo.h"
#include "framework/joresourcemgr.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QStyle>
#include <QThread>

namespace {

JoMessageBox::Answerer& answererSlot()
{
    static JoMessageBox::Answerer answerer;
    return answerer;
}

// The box always offers a way out, also to a caller that passed no buttons.
QDialogButtonBox::StandardButtons shownButtons(QDialogButtonBox::StandardButtons buttons)
{
    return buttons == QDialogButtonBox::NoButton ? QDialogButtonBox::Ok : buttons;
}

QStyle::StandardPixmap iconFor(JoMessageBoxRequest::Kind kind)
{
    switch (kind) {
    case JoMessageBoxRequest::Question:
        return QStyle::SP_MessageBoxQuestion;
    case JoMessageBoxRequest::Critical:
        return QStyle::SP_MessageBoxCritical;
    case JoMessageBoxRequest::Information:
        break;
    }
    return QStyle::SP_MessageBoxInformation;
}

// Widgets need a QApplication, not just a QCoreApplication, and may be used only on its thread.
// The cast is tested first, so thread() is never called without an application.
bool canShowWidgets()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance())
        && QThread::currentThread() == QCoreApplication::instance()->thread();
}

} // namespace

// The order matters: setupUi() creates the button box and label that the next steps use, and the
// layout step comes last so that it finds the finished content.
JoMessageBox::JoMessageBox(const JoMessageBoxRequest& request)
    : JoDialogBase(request.parent.data())
    , ui(new Ui::JoMessageBox)
    , m_request(request)
    , m_answer(QDialogButtonBox::NoButton)
{
    ui->setupUi(this);
    connect(ui->buttonBox, &QDialogButtonBox::clicked, this, &JoMessageBox::onButtonClicked);
    showRequest();
    postCreateDerivedDialog(false, false, nullptr);
}

JoMessageBox::~JoMessageBox()
{
    delete ui;
}

JoMessageBox::StandardButton JoMessageBox::information(QWidget* parent, const QString& title,
                                                       const QString& text, StandardButtons buttons,
                                                       StandardButton defaultButton,
                                                       StandardButton escapeButton)
{
    return ask(JoMessageBoxRequest::Information, parent, title, text, buttons, defaultButton,
               escapeButton);
}

JoMessageBox::StandardButton JoMessageBox::question(QWidget* parent, const QString& title,
                                                    const QString& text, StandardButtons buttons,
                                                    StandardButton defaultButton,
                                                    StandardButton escapeButton)
{
    return ask(JoMessageBoxRequest::Question, parent, title, text, buttons, defaultButton,
               escapeButton);
}

JoMessageBox::StandardButton JoMessageBox::critical(QWidget* parent, const QString& title,
                                                    const QString& text, StandardButtons buttons,
                                                    StandardButton defaultButton,
                                                    StandardButton escapeButton)
{
    return ask(JoMessageBoxRequest::Critical, parent, title, text, buttons, defaultButton,
               escapeButton);
}

// Returns the one replaced, so that a caller can restore it; an empty answerer brings the real
// boxes back.
JoMessageBox::Answerer JoMessageBox::setAnswerer(Answerer answerer)
{
    Answerer previous = std::move(answererSlot());
    answererSlot() = std::move(answerer);
    return previous;
}

bool JoMessageBox::hasAnswerer()
{
    return static_cast<bool>(answererSlot());
}

// What dismissing the box means: the caller's escape button if given, else the first rejecting
// button shown, else a lone button. Yes and No give No, Ok alone gives Ok, and Save with Discard
// gives NoButton because neither is in the list.
JoMessageBox::StandardButton JoMessageBox::escapeAnswer(const JoMessageBoxRequest& request)
{
    if (request.escapeButton != QDialogButtonBox::NoButton) {
        return request.escapeButton;
    }
    // The order is the priority: a box with both No and Cancel answers Cancel.
    static const StandardButton rejecting[] = {
        QDialogButtonBox::Cancel, QDialogButtonBox::Close, QDialogButtonBox::Abort,
        QDialogButtonBox::No,     QDialogButtonBox::NoToAll, QDialogButtonBox::Ignore,
    };
    const StandardButtons buttons = shownButtons(request.buttons);
    for (StandardButton candidate : rejecting) {
        if (buttons.testFlag(candidate)) {
            return candidate;
        }
    }
    // The values are single bits: a lone button is the only one a user could mean.
    const unsigned bits = static_cast<unsigned>(buttons.toInt());
    // Clearing the lowest set bit leaves 0 only for a single button: 0x400 & 0x3ff is 0, but 0xc00
    // & 0xbff is 0x800. bits itself can't be 0, as shownButtons() replaces an empty set by Ok.
    if ((bits & (bits - 1)) == 0) {
        return static_cast<StandardButton>(bits);
    }
    return QDialogButtonBox::NoButton;
}

// QDialog comes here for the Escape key and for closing the window, where no button was clicked to
// give an answer.
void JoMessageBox::reject()
{
    m_answer = escapeAnswer(m_request);
    QDialog::reject();
}

void JoMessageBox::onButtonClicked(QAbstractButton* button)
{
    m_answer = ui->buttonBox->standardButton(button);
    // Accepts for every button, even Cancel, since callers read m_answer and not the dialog's
    // result. Going through reject() would overwrite the clicked button with the escape answer.
    QDialog::accept();
}

// Here the text is taken as markup and its links can be opened, so a caller has to escape any
// names or other outside text it inserts.
JoMessageBox::StandardButton JoMessageBox::informationWithMarkup(QWidget* parent,
                                                                const QString& title,
                                                                const QString& richText,
                                                                StandardButtons buttons,
                                                                StandardButton defaultButton,
                                                                StandardButton escapeButton)
{
    return ask(JoMessageBoxRequest::Information, parent, title, richText, buttons, defaultButton,
               escapeButton, Qt::RichText);
}

JoMessageBox::StandardButton JoMessageBox::questionWithMarkup(QWidget* parent, const QString& title,
                                                              const QString& richText,
                                                              StandardButtons buttons,
                                                              StandardButton defaultButton,
                                                              StandardButton escapeButton)
{
    return ask(JoMessageBoxRequest::Question, parent, title, richText, buttons, defaultButton,
               escapeButton, Qt::RichText);
}

JoMessageBox::StandardButton JoMessageBox::ask(JoMessageBoxRequest::Kind kind, QWidget* parent,
                                               const QString& title, const QString& text,
                                               StandardButtons buttons,
                                               StandardButton defaultButton,
                                               StandardButton escapeButton, Qt::TextFormat format)
{
    JoMessageBoxRequest request;
    request.textFormat = format;
    request.kind = kind;
    request.parent = parent;
    request.title = title;
    request.text = text;
    request.buttons = buttons;
    request.defaultButton = defaultButton;
    request.escapeButton = escapeButton;
    // A copy, so that an answerer may replace itself while it answers.
    const Answerer answerer = answererSlot();
    // Asked before the check for a user interface, so an answerer also serves callers on other
    // threads.
    if (answerer) {
        return answerer(request);
    }
    return showModal(request);
}

JoMessageBox::StandardButton JoMessageBox::showModal(const JoMessageBoxRequest& request)
{
    // Returning the escape answer lets a worker thread or a program without windows go on instead
    // of failing.
    if (!canShowWidgets()) {
        qWarning("JoMessageBox: no user interface on this thread to show \"%s\": %s",
                 qUtf8Printable(request.title), qUtf8Printable(request.text));
        return escapeAnswer(request);
    }
    JoMessageBox box(request);
    // Message boxes have their own answerer; the dialog answerer of JoDialogBase stays out.
    box.QDialog::exec();
    // Stays NoButton until reject() or onButtonClicked() has set it.
    return box.m_answer;
}

// Fills the form from m_request. It runs before the dialog is fixed at its size hint, so text,
// icon and buttons all count towards that size.
void JoMessageBox::showRequest()
{
    // An untitled message carries the product's name.
    const QString title =
        m_request.title.isEmpty() ? JoProductInfo::instance()->productName() : m_request.title;
    setWindowTitle(title);
    // A file named like markup must not become markup, nor a live link to somewhere else.
    const bool rich = m_request.textFormat == Qt::RichText;
    ui->lblText->setTextFormat(rich ? Qt::RichText : Qt::PlainText);
    ui->lblText->setOpenExternalLinks(rich);
    ui->lblText->setTextInteractionFlags(rich ? Qt::LinksAccessibleByMouse | Qt::TextSelectableByMouse
                                              : Qt::TextSelectableByMouse);
    ui->lblText->setText(m_request.text);
    const double zoom = JoResourceMgr::getZoomDPI();
    // Sizes are given for a zoom of 1: at 1.5 the text is at least 420 wide and the icon 48.
    ui->lblText->setMinimumWidth(int(280 * zoom));
    const int iconSize = int(32 * zoom);
    ui->lblIcon->setPixmap(style()->standardIcon(iconFor(m_request.kind), nullptr, this)
                               .pixmap(iconSize, iconSize));
    // Has to come before the default button is looked up, because the buttons are created here.
    ui->buttonBox->setStandardButtons(shownButtons(m_request.buttons));
    // Null when the default is NoButton or isn't among the buttons shown; the box then keeps Qt's
    // own choice.
    if (QPushButton* button = ui->buttonBox->button(m_request.defaultButton)) {
        button->setDefault(true);
        button->setFocus();
    }
}
