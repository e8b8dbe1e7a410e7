#ifndef JOMESSAGEBOX_H
#define JOMESSAGEBOX_H

#include "framework/joframeworkglobal.h"

#include "framework/jodialogbase.h"
#include "framework/jomessageboxrequest.h"

#include <QDialogButtonBox>

#include <functional>

class QAbstractButton;

namespace Ui {
class JoMessageBox;
}

// Modal message boxes. Every call goes through the installed answerer when there is one (tests
// script the user's answers that way); otherwise a real box is shown on the GUI thread.
// Escape or closing the box answers the escape button when one is given, even one that is not
// among the buttons; otherwise the box's reject button (Cancel, Close, Abort, No, ...), or its
// only button, or NoButton.
class JOFRAMEWORK_EXPORT JoMessageBox : public JoDialogBase
{
    Q_OBJECT

public:
    using StandardButton = QDialogButtonBox::StandardButton;
    using StandardButtons = QDialogButtonBox::StandardButtons;
    using Answerer = std::function<StandardButton(const JoMessageBoxRequest&)>;

    ~JoMessageBox() override;

    static StandardButton information(QWidget* parent, const QString& title, const QString& text,
                                      StandardButtons buttons = QDialogButtonBox::Ok,
                                      StandardButton defaultButton = QDialogButtonBox::NoButton,
                                      StandardButton escapeButton = QDialogButtonBox::NoButton);
    static StandardButton question(QWidget* parent, const QString& title, const QString& text,
                                   StandardButtons buttons = QDialogButtonBox::Ok,
                                   StandardButton defaultButton = QDialogButtonBox::NoButton,
                                   StandardButton escapeButton = QDialogButtonBox::NoButton);
    static StandardButton critical(QWidget* parent, const QString& title, const QString& text,
                                   StandardButtons buttons = QDialogButtonBox::Ok,
                                   StandardButton defaultButton = QDialogButtonBox::NoButton,
                                   StandardButton escapeButton = QDialogButtonBox::NoButton);

    // The texts above are shown as plain text. These take markup that the caller built, with
    // every name or outside text in it escaped; its links open in the browser.
    static StandardButton informationWithMarkup(QWidget* parent, const QString& title,
                                                const QString& richText,
                                                StandardButtons buttons = QDialogButtonBox::Ok,
                                                StandardButton defaultButton = QDialogButtonBox::NoButton,
                                                StandardButton escapeButton = QDialogButtonBox::NoButton);
    static StandardButton questionWithMarkup(QWidget* parent, const QString& title,
                                             const QString& richText,
                                             StandardButtons buttons = QDialogButtonBox::Ok,
                                             StandardButton defaultButton = QDialogButtonBox::NoButton,
                                             StandardButton escapeButton = QDialogButtonBox::NoButton);

    // Installs answerer (an empty one restores the real boxes) and returns the previous one.
    // Install and call on the GUI thread.
    static Answerer setAnswerer(Answerer answerer);
    static bool hasAnswerer();
    // What Escape or closing the box answers for request.
    static StandardButton escapeAnswer(const JoMessageBoxRequest& request);

public slots:
    void reject() override;

private slots:
    void onButtonClicked(QAbstractButton* button);

private:
    explicit JoMessageBox(const JoMessageBoxRequest& request);

    static StandardButton ask(JoMessageBoxRequest::Kind kind, QWidget* parent,
                              const QString& title, const QString& text, StandardButtons buttons,
                              StandardButton defaultButton, StandardButton escapeButton,
                              Qt::TextFormat format = Qt::PlainText);
    static StandardButton showModal(const JoMessageBoxRequest& request);
    void showRequest();

    Ui::JoMessageBox* ui;
    JoMessageBoxRequest m_request;
    StandardButton m_answer;
};

#endif // JOMESSAGEBOX_H
