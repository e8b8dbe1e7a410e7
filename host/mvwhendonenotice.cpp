/*
 * Shows a text and a countdown that is refreshed once a second, and emits timeUp when it reaches
 * zero. Canceling stops the timer, so timeUp does not follow. The caller supplies the wording
 * through a function that takes the seconds left.
 */
#include "host/mvwhendonenotice.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

MvWhenDoneNotice::MvWhenDoneNotice(const QString& text, Countdown countdown, int seconds,
                                   QWidget* parent)
    : QDialog(parent)
    , m_text(new QLabel(this))
    , m_countdown(new QLabel(this))
    , m_cancel(nullptr)
    , m_countdownText(std::move(countdown))
    , m_left(seconds)
{
    setObjectName(QStringLiteral("MvWhenDoneNotice"));
    setWindowTitle(tr("Conversion"));
    // The dialog frees itself once closed, so whoever keeps a pointer to it needs one that
    // notices.
    setAttribute(Qt::WA_DeleteOnClose);
    m_text->setObjectName(QStringLiteral("lblWhenDoneText"));
    // Plain text, so characters such as "<" in the summary appear as they are.
    m_text->setTextFormat(Qt::PlainText);
    m_text->setWordWrap(true);
    m_text->setText(text);
    m_countdown->setObjectName(QStringLiteral("lblWhenDoneCountdown"));
    m_countdown->setTextFormat(Qt::PlainText);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("whenDoneButtons"));
    m_cancel = buttons->button(QDialogButtonBox::Cancel);
    m_cancel->setObjectName(QStringLiteral("btnWhenDoneCancel"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("whenDoneLayout"));
    layout->addWidget(m_text);
    layout->addWidget(m_countdown);
    layout->addWidget(buttons);
    // Shows the full number at once; the first tick comes a second later.
    showLeft();
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, &MvWhenDoneNotice::tick);
    m_timer.start();
    // Covers the button and Escape alike, since both end in reject.
    connect(this, &QDialog::rejected, &m_timer, &QTimer::stop);
}

MvWhenDoneNotice::~MvWhenDoneNotice() = default;

int MvWhenDoneNotice::secondsLeft() const
{
    return m_left;
}

void MvWhenDoneNotice::tick()
{
    // Starting from 3 the label shows 3, 2, 1, 0, and timeUp comes with the third tick.
    m_left = std::max(0, m_left - 1);
    showLeft();
    if (m_left > 0)
        return;
    // Stopped before timeUp, so a slow listener cannot bring on another tick.
    m_timer.stop();
    emit timeUp();
    accept();
}

void MvWhenDoneNotice::showLeft()
{
    m_countdown->setText(m_countdownText(m_left));
}
