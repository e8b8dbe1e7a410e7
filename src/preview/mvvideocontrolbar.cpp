/*
 * Builds the control row from its form, hands that form out through form(), which stays owned by
 * the bar, and renews its texts on a language change.
 */
#include "preview/mvvideocontrolbar.h"
#include "ui_mvvideocontrolbar.h"

#include <QEvent>

MvVideoControlBar::MvVideoControlBar(QWidget* parent)
    : QFrame(parent)
    , ui(new Ui::MvVideoControlBar)
{
    ui->setupUi(this);
}

MvVideoControlBar::~MvVideoControlBar()
{
    delete ui;
}

Ui::MvVideoControlBar* MvVideoControlBar::form() const
{
    return ui;
}

void MvVideoControlBar::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QFrame::changeEvent(event);
}
