#ifndef MVCONVERSIONOPTIONS_H
#define MVCONVERSIONOPTIONS_H

#include "host/mvconversionprompts.h"
#include "preview/mvlocationdialog.h"

#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>

class MvConversionController;
class QAction;
class QActionGroup;

// The window's conversion choices beyond the model's: skipping outputs that exist already,
// how many files convert at once, and the conversion log kept as a file in the state folder,
// which "Open log" shows.
class MvConversionOptions : public QObject
{
    Q_OBJECT

public:
    // JoSettings key of the skip choice.
    static const char* const settingSkipExisting;
    // JoSettings key of how many files convert at once; 0 (the default) is automatic.
    static const char* const settingFilesAtOnce;
    // JoSettings key of whether outputs take their sources' modification times (default off).
    static const char* const settingKeepModificationTime;
    // JoSettings key of whether an output bigger than its source is removed (default off).
    static const char* const settingKeepSmallerSource;
    using Opener = MvLocationDialog::Opener;

    explicit MvConversionOptions(MvConversionController* controller, QObject* parent = nullptr);
    ~MvConversionOptions() override;

    QAction* skipExistingAction() const;
    QAction* keepModificationTimeAction() const;
    QAction* keepSmallerSourceAction() const;
    QAction* openLogAction() const;
    // "Automatic" and the fixed counts, one of them checked.
    QMenu* filesAtOnceMenu() const;
    int filesAtOnce() const;
    bool isSkippingExisting() const;
    bool isKeepingModificationTime() const;
    bool isKeepingSmallerSource() const;
    QString logFilePath() const;
    // An empty opener uses the desktop's.
    void setOpener(Opener opener);

public slots:
    void setSkipExisting(bool skip);
    void setKeepModificationTime(bool keep);
    void setKeepSmallerSource(bool keep);
    // 0 is automatic; other counts are taken as they are, up to the largest offered.
    void setFilesAtOnce(int count);
    // Adds a line to the log file.
    void writeLog(const QString& line);
    void openLog();

signals:
    // There is no log yet, or it could not be written; the text says why.
    void problem(const QString& text);

private:
    void retranslate();
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Once, from the settings folder to the state folder.
    void moveOldLogFile();
    void trimLogFile();
    void createFilesAtOnceMenu(QWidget* parent);

    MvConversionController* m_controller;
    MvConversionPrompts m_prompts;
    QAction* m_skipExisting;
    QAction* m_keepModificationTime;
    QAction* m_keepSmallerSource;
    QAction* m_openLog;
    QPointer<QMenu> m_filesAtOnceMenu;
    QActionGroup* m_filesAtOnce = nullptr;
    Opener m_opener;
    bool m_writeFailed = false;
};

#endif // MVCONVERSIONOPTIONS_H
