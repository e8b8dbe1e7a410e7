#ifndef MVCONVERSIONOPTIONS_H
#define MVCONVERSIONOPTIONS_H

#include "host/mvconversionprompts.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

class MvConversionController;
class QAction;

// The window's conversion choices beyond the model's: skipping outputs that exist already,
// and the conversion log kept as a file beside the settings, which "Open log" shows.
class MvConversionOptions : public QObject
{
    Q_OBJECT

public:
    // JoSettings key of the skip choice.
    static const char* const settingSkipExisting;
    // Shows a file; answers false when nothing could.
    using Opener = std::function<bool(const QUrl&)>;

    explicit MvConversionOptions(MvConversionController* controller, QObject* parent = nullptr);
    ~MvConversionOptions() override;

    QAction* skipExistingAction() const;
    QAction* openLogAction() const;
    bool isSkippingExisting() const;
    QString logFilePath() const;
    // An empty opener uses the desktop's.
    void setOpener(Opener opener);

public slots:
    void setSkipExisting(bool skip);
    // Adds a line to the log file.
    void writeLog(const QString& line);
    void openLog();

signals:
    // The log file could not be shown or written; the text says why.
    void problem(const QString& text);

private:
    void retranslate();
    bool eventFilter(QObject* watched, QEvent* event) override;
    void trimLogFile();

    MvConversionController* m_controller;
    MvConversionPrompts m_prompts;
    QAction* m_skipExisting;
    QAction* m_openLog;
    Opener m_opener;
    bool m_writeFailed = false;
};

#endif // MVCONVERSIONOPTIONS_H
