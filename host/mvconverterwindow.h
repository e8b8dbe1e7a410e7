#ifndef MVCONVERTERWINDOW_H
#define MVCONVERTERWINDOW_H

#include <QMainWindow>

namespace Ui {
class MvConverterWindow;
}

// The converter's main window: it owns the task list and the panels around it.
class MvConverterWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MvConverterWindow(QWidget* parent = nullptr);
    ~MvConverterWindow() override;

private slots:
    void showAbout();

private:
    Ui::MvConverterWindow* ui;
};

#endif // MVCONVERTERWINDOW_H
