/*
 * Prepares the test program, opens converter windows and does with them what a person would do.
 * prepareProgram comes first, and settings for a particular window have to be set before
 * openWindow builds it. answerNextFileDialog must be called before the action that opens the
 * dialog, because that action blocks until the dialog closes; the name filters seen on the way are
 * kept in the one shared static for lastNameFilters. The helpers report failure through false or
 * null instead of failing the test themselves, so callers have to check the results.
 */
#include "hostfixture.h"

#include "host/mvconverterwindow.h"
#include "model/mvvideomodel.h"
#include "model/mvvideomodelitem.h"

#include "profiles/mvprofilebox.h"

#include "framework/joresourcemgr.h"
#include "framework/josettings.h"
#include "support/testmedia.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

QStringList HostFixture::s_lastNameFilters;

void HostFixture::prepareProgram()
{
    // Standard locations and settings of a test never reach the user's own folders; a test that
    // needs settings of its own still points them elsewhere with useSettingsIn.
    QStandardPaths::setTestModeEnabled(true);
    // Static, so the folder lasts until the program ends and later calls reuse it.
    static QTemporaryDir settings;
    if (settings.isValid())
        JoSettings::setStorageDir(settings.path());
    JoResourceMgr::instance()->setProductResourceRoot(QStringLiteral(MV_RESOURCE_DIR));
}

void HostFixture::useSettingsIn(const QString& dir)
{
    JoSettings::setStorageDir(dir);
}

std::unique_ptr<MvConverterWindow> HostFixture::openWindow()
{
    auto window = std::make_unique<MvConverterWindow>();
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        return nullptr;
    // Exposed is not yet active: typed keys and focus need the active window, so both waits must
    // succeed.
    if (!activate(window.get()))
        return nullptr;
    return window;
}

bool HostFixture::activate(MvConverterWindow* window)
{
    window->activateWindow();
    // activateWindow only asks the window system, which may decline; this call sets the active
    // window on Qt's side.
    QApplication::setActiveWindow(window);
    return QTest::qWaitForWindowActive(window);
}

bool HostFixture::copyMedia(const QString& fixture, const QString& folder, const QString& name)
{
    if (fixture.isEmpty() || !QDir().mkpath(folder))
        return false;
    const QString target = QDir(folder).filePath(name);
    // QFile::copy does not overwrite, so an older file of that name has to go first.
    QFile::remove(target);
    return QFile::copy(fixture, target);
}

QString HostFixture::longClip()
{
    return TestMedia::make(
        QStringLiteral("host_long.mp4"),
        { "-f", "lavfi", "-i", "testsrc2=size=640x480:rate=25:duration=30", "-f", "lavfi", "-i",
          "sine=frequency=440:sample_rate=44100:duration=30", "-c:v", "libx264", "-preset",
          "ultrafast", "-pix_fmt", "yuv420p", "-c:a", "aac", "-shortest" });
}

// The dialog is modal: it is found from a timer while its own loop runs.
void HostFixture::answerNextFileDialog(const QStringList& paths)
{
    // Polls every 20 ms until a visible file dialog is the active modal widget. There is no time
    // limit: the timer waits for as long as the application runs.
    auto* timer = new QTimer(qApp);
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, paths] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        // Stopped before the dialog is answered, so that one call answers one dialog. Deletion is
        // deferred because this code runs inside the timer's own signal.
        timer->stop();
        timer->deleteLater();
        s_lastNameFilters = dialog->nameFilters();
        // No paths stands for pressing Cancel.
        if (paths.isEmpty()) {
            dialog->reject();
            return;
        }
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (dialog->fileMode() == QFileDialog::Directory) {
            // With nothing typed, a folder dialog answers the folder it shows.
            dialog->setDirectory(paths.first());
            if (edit)
                edit->clear();
        } else {
            dialog->setDirectory(QFileInfo(paths.first()).absolutePath());
            // Several files are typed as "a.mp4" "b.mp4", the quoted form QFileDialog splits
            // again. Only the file names are kept, so all paths must lie in the folder of the
            // first.
            QStringList quoted;
            for (const QString& path : paths)
                quoted.append(QLatin1Char('"') + QFileInfo(path).fileName() + QLatin1Char('"'));
            if (edit)
                edit->setText(quoted.join(QLatin1Char(' ')));
        }
        // accept is protected in QFileDialog, but as a slot it can be called by name.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    timer->start();
}

QStringList HostFixture::lastNameFilters()
{
    return s_lastNameFilters;
}

// Uses real mouse events and then asks the box what it holds, so true means that the click was
// taken. An invalid index, as from a failed lookup, gives false.
bool HostFixture::pickProfile(MvProfileBox* box, const QModelIndex& profile)
{
    if (!box || !profile.isValid())
        return false;
    QAbstractItemView* view = box->view();
    if (!view->isVisible())
        box->showPopup();
    if (!QTest::qWaitForWindowExposed(view->window()))
        return false;
    // Scrolled first, because a row outside the viewport has a rectangle no click can reach.
    view->scrollTo(profile);
    const QPoint centre = view->visualRect(profile).center();
    QTest::mouseMove(view->viewport(), centre);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    return box->currentItemIndex() == profile;
}

bool HostFixture::waitForLoading(MvVideoModel* model, int rows, int timeoutMs)
{
    // The rows arrive just before the modal progress dialog closes.
    return QTest::qWaitFor(
        [model, rows] {
            return model->rowCount() == rows && !QApplication::activeModalWidget();
        },
        timeoutMs);
}

QStringList HostFixture::rowNames(MvVideoModel* model)
{
    QStringList names;
    // Looked up by key, so the result does not depend on where the name column stands.
    const int column = model->keyColumn(MvVideoModelItem::mvvideo_column_name);
    for (int row = 0; row < model->rowCount(); ++row)
        names.append(model->index(row, column).data(Qt::DisplayRole).toString());
    return names;
}

// rows is the total the list must hold afterwards, not the number of files added.
bool HostFixture::addAndWait(MvConverterWindow* window, const QStringList& paths, int rows)
{
    window->addFiles(paths);
    return waitForLoading(window->videoModel(), rows);
}
