/*
 * Asks about an output file that exists already and returns the answer as a standard button value
 * through done(). Button clicks pass through onButtonBoxClicked, and Escape or closing the window
 * through reject, so these ways out end in one of the three answer slots. Yes and No turn into
 * their "ToAll" forms when the apply-to-following box is shown and checked.
 */
#include "preview/mvconvertfileoverwritedlg.h"
#include "ui_mvconvertfileoverwritedlg.h"

#include "framework/joplaintext.h"
#include "framework/josettings.h"

#include <QEvent>
#include <QPushButton>

MvConvertFileOverwriteDlg::MvConvertFileOverwriteDlg(QWidget* parent)
    : JoDialogBase(parent)
    , ui(new Ui::MvConvertFileOverwriteDlg)
{
    ui->setupUi(this);
    // Shows names of files and folders: as they are, never as markup.
    JoPlainText::makePlain(ui->labelMessage);
    const bool showApply = JoSettings::instance()
                               ->applicationParam(QStringLiteral("Edit/OverwriteDlgShowApplyToFollowing"), true)
                               .toBool();
    ui->chkApplyToFollowing->setVisible(showApply);
    ui->chkApplyToFollowing->setChecked(false);
    if (QPushButton* yes = ui->buttonBox->button(QDialogButtonBox::Yes))
        yes->setDefault(true);
    connect(ui->buttonBox, &QDialogButtonBox::clicked, this,
            &MvConvertFileOverwriteDlg::onButtonBoxClicked);
    postCreateDerivedDialog(true, false, nullptr);
    // The base offers a close button; this question is answered only through its buttons.
    setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint);
}

MvConvertFileOverwriteDlg::~MvConvertFileOverwriteDlg()
{
    delete ui;
}

void MvConvertFileOverwriteDlg::setMessage(const QString& message)
{
    ui->labelMessage->setText(message);
}

void MvConvertFileOverwriteDlg::onBtnYesClicked()
{
    done(appliesToFollowing() ? QDialogButtonBox::YesToAll : QDialogButtonBox::Yes);
}

void MvConvertFileOverwriteDlg::onBtnNoClicked()
{
    done(appliesToFollowing() ? QDialogButtonBox::NoToAll : QDialogButtonBox::No);
}

void MvConvertFileOverwriteDlg::onBtnCancelClicked()
{
    done(QDialogButtonBox::Cancel);
}

void MvConvertFileOverwriteDlg::onButtonBoxClicked(QAbstractButton* button)
{
    switch (ui->buttonBox->standardButton(button)) {
    case QDialogButtonBox::Yes:
        onBtnYesClicked();
        break;
    case QDialogButtonBox::No:
        onBtnNoClicked();
        break;
    case QDialogButtonBox::Cancel:
        onBtnCancelClicked();
        break;
    // A button without one of these three roles leaves the dialog open.
    default:
        break;
    }
}

void MvConvertFileOverwriteDlg::reject()
{
    // QDialog's own reject would end exec() with 0, which is none of the answers callers expect.
    onBtnCancelClicked();
}

void MvConvertFileOverwriteDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi rewrites the form's texts, which can include this label's, so the message
        // is kept and set again.
        const QString message = ui->labelMessage->text();
        ui->retranslateUi(this);
        ui->labelMessage->setText(message);
    }
    JoDialogBase::changeEvent(event);
}

// A hidden box never applies, whatever state it was left in.
bool MvConvertFileOverwriteDlg::appliesToFollowing() const
{
    // isHidden tells whether the box itself was hidden; isVisible would also be false whenever the
    // dialog is not on screen.
    return !ui->chkApplyToFollowing->isHidden() && ui->chkApplyToFollowing->isChecked();
}
