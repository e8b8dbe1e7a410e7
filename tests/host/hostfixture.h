#ifndef HOSTFIXTURE_H
#define HOSTFIXTURE_H

#include <QModelIndex>
#include <QString>
#include <QStringList>

#include <memory>

class MvConverterWindow;
class MvProfileBox;
class MvVideoModel;

// What the window tests share: folders of real media, answering the window's file dialogs and
// picking profiles the way a person does.
class HostFixture
{
public:
    // Points the settings and the skin at test folders; once per test program.
    static void prepareProgram();
    // A settings folder of its own for the next window.
    static void useSettingsIn(const QString& dir);

    // A shown, active window.
    static std::unique_ptr<MvConverterWindow> openWindow();
    // Makes the window active again, as after a modal dialog has closed.
    static bool activate(MvConverterWindow* window);

    // Copies a fixture file to folder/name; false when either is missing.
    static bool copyMedia(const QString& fixture, const QString& folder, const QString& name);
    // 640x480, 30 s with audio: long enough to pause and cancel while it converts.
    static QString longClip();

    // Answers the next file dialog that opens with these paths (a folder for a folder dialog).
    static void answerNextFileDialog(const QStringList& paths);
    // The name filters of the last dialog answered.
    static QStringList lastNameFilters();
    // Opens the box's popup and clicks the profile in it.
    static bool pickProfile(MvProfileBox* box, const QModelIndex& profile);

    // Waits until the list holds rows rows and the loading dialog has closed.
    static bool waitForLoading(MvVideoModel* model, int rows, int timeoutMs = 120000);
    // The file names shown in the first-level rows.
    static QStringList rowNames(MvVideoModel* model);
    // Loads paths through the window as a command line does, and waits for them.
    static bool addAndWait(MvConverterWindow* window, const QStringList& paths, int rows);

private:
    static QStringList s_lastNameFilters;
};

#endif // HOSTFIXTURE_H
