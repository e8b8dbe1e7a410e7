#include "mvconverterwindow.h"
#include "ui_mvconverterwindow.h"

#include "joproductinfo.h"

#include <QMessageBox>

MvConverterWindow::MvConverterWindow(QWidget* parent)
    : QMainWindow(parent)
    , ui(new Ui::MvConverterWindow)
{
    ui->setupUi(this);
    setWindowTitle(JoProductInfo::instance()->productName());
    connect(ui->actionExit, &QAction::triggered, this, &QWidget::close);
    connect(ui->actionAbout, &QAction::triggered, this, &MvConverterWindow::showAbout);
}

MvConverterWindow::~MvConverterWindow()
{
    delete ui;
}

void MvConverterWindow::showAbout()
{
    const JoProductInfo* info = JoProductInfo::instance();
    QMessageBox::about(this, tr("About %1").arg(info->productName()),
                       tr("%1 %2").arg(info->productName(), info->productVersion()));
}
