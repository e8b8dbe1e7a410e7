#ifndef MVOUTPUTFOLDERBAR_H
#define MVOUTPUTFOLDERBAR_H

#include "preview/mvlocationdialog.h"

#include <QString>
#include <QWidget>

namespace Ui {
class MvOutputFolderBar;
}

// Where the converted files go: a path the user types or browses to, remembered between runs,
// and the pattern the outputs written there are named by (MvOutputNameTemplate), remembered for
// each folder, with the name it gives the selected row beside it.
class MvOutputFolderBar : public QWidget
{
    Q_OBJECT

public:
    // JoSettings key of the remembered folder.
    static const char* const settingKey;
    // JoSettings key of the name patterns, a map from folder to pattern.
    static const char* const nameTemplatesKey;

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

    // The usable pattern in force for the folder ("{name}" unless another was given).
    QString nameTemplate() const;
    void setNameTemplate(const QString& pattern);
    // The output file name the pattern gives the selected row; empty when none is selected.
    void setNamePreview(const QString& fileName);

signals:
    void folderChanged(const QString& folder);
    // A usable pattern was typed, or came with another folder.
    void nameTemplateChanged(const QString& pattern);

public slots:
    void browse();
    void openFolder();

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void onEditingFinished();
    void onNameTemplateEdited(const QString& text);

private:
    QString absoluteFolder() const;
    void remember(const QString& folder);
    static QString storedNameTemplate(const QString& folder);
    static void storeNameTemplate(const QString& folder, const QString& pattern);
    void showNamePreview();

    Ui::MvOutputFolderBar* ui;
    QString m_remembered;
    QString m_nameTemplate;
    QString m_namePreview;
    QString m_nameError;
    MvLocationDialog::Opener m_opener;
};

#endif // MVOUTPUTFOLDERBAR_H
