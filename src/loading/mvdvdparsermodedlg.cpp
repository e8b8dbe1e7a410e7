/*
 * Lets the user choose a DVD loading mode with one of two pairs of radio buttons. A product value
 * read once in the constructor decides which pair is visible, and setMode() and mode() translate
 * between the buttons and the mode numbers according to it. The same button can therefore stand
 * for different numbers.
 */
#include "loading/mvdvdparsermodedlg.h"
#include "ui_mvdvdparsermodedlg.h"

#include "framework/joproductinfo.h"

#include <QEvent>

MvDVDParserModeDlg::MvDVDParserModeDlg(QWidget* parent)
    : JoDialogBase(parent)
    , ui(new Ui::MvDVDParserModeDlg)
{
    ui->setupUi(this);
    ui->radNavMode->setChecked(true);
    m_type = JoProductInfo::instance()->extendParam(QStringLiteral("DVDLoadingModeType")).toInt();
    // A missing or non-numeric value reads as 0 and is treated as type 1.
    if (m_type == 0)
        m_type = 1;
    if (m_type == 1 || m_type == 3) {
        ui->radNavMode->show();
        ui->radParserMode->show();
        ui->rBtnDeepMode->hide();
        ui->rBtnFastMode->hide();
    } else if (m_type == 2) {
        ui->radNavMode->hide();
        ui->radParserMode->hide();
        ui->rBtnDeepMode->show();
        ui->rBtnFastMode->show();
    }
    connect(ui->chkBoxHide, &QCheckBox::clicked, this, &MvDVDParserModeDlg::onChkBoxHideClicked);
    postCreateDerivedDialog(true, false, nullptr);
}

MvDVDParserModeDlg::~MvDVDParserModeDlg()
{
    delete ui;
}

void MvDVDParserModeDlg::setMode(int mode)
{
    // Numbers the type does not offer select a default: setMode(3) under type 1 checks the
    // navigator, and mode() then returns 1.
    if (m_type == 1 || m_type == 3) {
        if (mode == 2)
            ui->radParserMode->setChecked(true);
        else
            ui->radNavMode->setChecked(true);
    } else if (m_type == 2) {
        if (mode == 1)
            ui->rBtnFastMode->setChecked(true);
        else
            ui->rBtnDeepMode->setChecked(true);
    }
}

int MvDVDParserModeDlg::mode() const
{
    // The navigator button means 1 under type 1 but 3 under type 3; parser is 2 in both. Under
    // type 2, fast is 1 and deep is 3. Keep this in step with setMode().
    switch (m_type) {
    case 1:
        return ui->radNavMode->isChecked() ? 1 : ui->radParserMode->isChecked() ? 2 : 1;
    case 2:
        return ui->rBtnFastMode->isChecked() ? 1 : 3;
    case 3:
        return ui->radNavMode->isChecked() ? 3 : ui->radParserMode->isChecked() ? 2 : 3;
    default:
        // A type the dialog does not know keeps the navigator's mode.
        return ui->radParserMode->isChecked() ? 2 : 1;
    }
}

bool MvDVDParserModeDlg::isShowAgain() const
{
    return m_showAgain;
}

void MvDVDParserModeDlg::onChkBoxHideClicked()
{
    // The box says "hide", so the stored flag is its opposite.
    m_showAgain = !ui->chkBoxHide->isChecked();
}

void MvDVDParserModeDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    JoDialogBase::changeEvent(event);
}
