#ifndef MVLOCATIONDIALOG_H
#define MVLOCATIONDIALOG_H

#include "model/mvvideoeditorglobal.h"

#include <QDialog>
#include <QString>
#include <QUrl>

#include <functional>

namespace Ui {
class MvLocationDialog;
}

// Where a file or folder is, for a desktop where nothing could open it: the path to select
// or copy, to paste it into a file manager or a terminal.
class MVVIDEOEDITOR_EXPORT MvLocationDialog : public QDialog
{
    Q_OBJECT

public:
    // Shows a file or folder; answers false when nothing could.
    using Opener = std::function<bool(const QUrl&)>;

    MvLocationDialog(const QString& title, const QString& message, const QString& path,
                     QWidget* parent = nullptr);
    ~MvLocationDialog() override;

    QString path() const;

    // Opens path with opener (the desktop's when empty); where that fails, says where it is.
    static void openOrTell(QWidget* parent, const QString& path, const Opener& opener,
                           const QString& title, const QString& message);

public slots:
    void copyPath();

private:
    Ui::MvLocationDialog* ui;
};

#endif // MVLOCATIONDIALOG_H
