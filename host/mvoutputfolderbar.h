#ifndef MVOUTPUTFOLDERBAR_H
#define MVOUTPUTFOLDERBAR_H

#include "preview/mvlocationdialog.h"

#include <QString>
#include <QWidget>

namespace Ui {
class MvOutputFolderBar;
}

// Where the converted files go: a path the user types or browses to, remembered between runs.
class MvOutputFolderBar : public QWidget
{
    Q_OBJECT

public:
    // JoSettings key of the remembered folder.
    static const char* const settingKey;

    explicit MvOutputFolderBar(QWidget* parent = nullptr);
    ~MvOutputFolderBar() override;

    // The user's Videos folder when there is one, else the home folder.
    static QString defaultFolder();

    // The folder as shown, in the platform's own notation.
    QString folder() const;
    // Shows and remembers a folder.
    void setFolder(const QString& folder);
    // An empty opener uses the desktop's.
    void setOpener(MvLocationDialog::Opener opener);

    // The absolute folder to convert into. A missing folder is created once the user agrees;
    // anything unusable is explained in a message box and gives an empty string.
    QString prepareFolder(QWidget* parent);

signals:
    void folderChanged(const QString& folder);

public slots:
    void browse();
    void openFolder();

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void onEditingFinished();

private:
    QString absoluteFolder() const;
    void remember(const QString& folder);

    Ui::MvOutputFolderBar* ui;
    QString m_remembered;
    MvLocationDialog::Opener m_opener;
};

#endif // MVOUTPUTFOLDERBAR_H
