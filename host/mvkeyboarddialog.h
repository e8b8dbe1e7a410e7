#ifndef MVKEYBOARDDIALOG_H
#define MVKEYBOARDDIALOG_H

#include <QDialog>

namespace Ui {
class MvKeyboardDialog;
}

// Help > Keyboard: the keys that drive the previews, as the previews themselves know them.
class MvKeyboardDialog : public QDialog
{
    Q_OBJECT

public:
    explicit MvKeyboardDialog(QWidget* parent = nullptr);
    ~MvKeyboardDialog() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void fillKeys();

    Ui::MvKeyboardDialog* ui;
};

#endif // MVKEYBOARDDIALOG_H
