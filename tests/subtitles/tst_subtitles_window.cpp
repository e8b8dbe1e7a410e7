// The window's Subtitles menu on a real row: it offers what the source has (its tracks, the
// subtitle files beside it), shows the row's choice, puts a choice into the row's input record,
// and the choice comes back with the task list.

#include "hostfixture.h"

#include "engine/mediarecords.h"
#include "host/mvconverterwindow.h"
#include "host/mvsubtitlecontroller.h"
#include "session/mvtasklistsaver.h"
#include "model/mvvideomodel.h"
#include "model/mvvideomodelitem.h"
#include "view/mvvideoview.h"

#include "support/testmedia.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Drives a real converter window with a movie that has two subtitle tracks and one subtitle file
// beside it. The media is made once for the whole run, while the settings folder is replaced for
// each test. A test gets a window with the movie's row selected, has the Subtitles menu filled,
// and then either compares the entries as a list of names or triggers one and reads the row's
// input record. The menu has to be filled after the row is selected and before an entry is looked
// up.
class TstSubtitlesWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void menuOffersTheSourcesSubtitles();
    void choiceGoesIntoTheRecordAndComesBack();

private:
    std::unique_ptr<MvConverterWindow> windowWithMovie();
    void selectFirstRow(MvConverterWindow* window) const;
    QMenu* subtitlesMenu(MvConverterWindow* window) const;
    QStringList choices(QMenu* menu) const;

    QTemporaryDir m_home;
    QTemporaryDir m_mediaDir;
    // Held by pointer so that each test can get a new folder and drop it afterwards, unlike the
    // two folders above, which last as long as the test object.
    std::unique_ptr<QTemporaryDir> m_settingsDir;
    QString m_movie;
};

void TstSubtitlesWindow::initTestCase()
{
    QVERIFY(m_home.isValid());
    // The environment is changed before prepareProgram() and the first window, so that whatever
    // looks these folders up later finds the temporary ones.
    qputenv("HOME", m_home.path().toLocal8Bit());
    qputenv("XDG_CACHE_HOME", m_home.filePath(QStringLiteral("cache")).toLocal8Bit());
    QDir().mkpath(m_home.filePath(QStringLiteral("run")));
    qputenv("XDG_RUNTIME_DIR", m_home.filePath(QStringLiteral("run")).toLocal8Bit());
    HostFixture::prepareProgram();
    QVERIFY(m_mediaDir.isValid());
    // Two SubRip tracks, English and Japanese, and a French file beside the source.
    QVERIFY2(HostFixture::copyMedia(TestMedia::withSubtitles(), m_mediaDir.path(), QStringLiteral("movie.mkv")),
             qPrintable(TestMedia::lastError()));
    // The name shares the base "movie" with the source, which is what makes it count as a file
    // beside it. The file is flushed and closed when this object goes out of scope, before a test
    // runs.
    QFile french(m_mediaDir.filePath(QStringLiteral("movie.fr.srt")));
    QVERIFY(french.open(QIODevice::WriteOnly));
    french.write("1\n00:00:00,000 --> 00:00:01,000\nBonjour\n\n");
    m_movie = m_mediaDir.filePath(QStringLiteral("movie.mkv"));
}

void TstSubtitlesWindow::init()
{
    m_settingsDir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_settingsDir->isValid());
    HostFixture::useSettingsIn(m_settingsDir->path());
}

void TstSubtitlesWindow::cleanup()
{
    // Settings are pointed elsewhere before reset() deletes the folder from disk. The tests hold
    // their windows in locals, so those are already destroyed here.
    HostFixture::useSettingsIn(QString());
    m_settingsDir.reset();
}

std::unique_ptr<MvConverterWindow> TstSubtitlesWindow::windowWithMovie()
{
    auto window = HostFixture::openWindow();
    // The steps run in this order and stop at the first that fails; the caller then gets null and
    // checks for it. On success the caller owns the window.
    if (!window || !HostFixture::addAndWait(window.get(), { m_movie }, 1) || !HostFixture::activate(window.get()))
        return nullptr;
    selectFirstRow(window.get());
    return window;
}

void TstSubtitlesWindow::selectFirstRow(MvConverterWindow* window) const
{
    // Replaces any earlier selection with the whole first row, so the list must already hold a
    // row.
    window->videoView()->selectionModel()->select(window->videoModel()->index(0, 0),
                                                  QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// The Edit menu's Subtitles menu, filled as it is when it opens.
QMenu* TstSubtitlesWindow::subtitlesMenu(MvConverterWindow* window) const
{
    QMenu* menu = window->subtitleController()->menu();
    QMenu* edit = window->findChild<QMenu*>(QStringLiteral("menuEdit"));
    // Null means that the menu is missing from the Edit menu, so the tests also check where it
    // hangs.
    if (!edit || !edit->actions().contains(menu->menuAction()))
        return nullptr;
    // Emits the signal without opening a popup, so the entries are refreshed with nothing on
    // screen to close.
    QMetaObject::invokeMethod(menu, "aboutToShow");
    return menu;
}

// Turns the menu into comparable text: separators are skipped and a checked entry gets a star, as
// in "actionSubtitlesKeep*".
QStringList TstSubtitlesWindow::choices(QMenu* menu) const
{
    QStringList names;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator())
            names << action->objectName() + (action->isChecked() ? QStringLiteral("*") : QString());
    }
    return names;
}

void TstSubtitlesWindow::menuOffersTheSourcesSubtitles()
{
    auto window = windowWithMovie();
    QVERIFY(window);
    QMenu* menu = subtitlesMenu(window.get());
    QVERIFY(menu);
    // Each track gives a burn and a forced entry, numbered by its position from 0: English is 0,
    // Japanese is 1. The star shows that a new row starts with keeping its subtitles.
    QCOMPARE(choices(menu), QStringList({ "actionSubtitlesKeep*", "actionSubtitlesNone",
                                          "actionSubtitlesBurnTrack0", "actionSubtitlesBurnForced0",
                                          "actionSubtitlesBurnTrack1", "actionSubtitlesBurnForced1",
                                          "actionSubtitlesBurnFile0" }));
    QVERIFY(menu->findChild<QAction*>(QStringLiteral("actionSubtitlesBurnTrack1"))->text().contains(QStringLiteral("jpn")));
    QVERIFY(menu->findChild<QAction*>(QStringLiteral("actionSubtitlesBurnFile0"))->text().contains(QStringLiteral("movie.fr.srt")));
}

void TstSubtitlesWindow::choiceGoesIntoTheRecordAndComesBack()
{
    const QString list = m_settingsDir->filePath(QStringLiteral("tasklist.json"));
    // Declared outside the block because the stream id is compared again after the first window is
    // gone.
    int japanese = -1;
    {
        auto window = windowWithMovie();
        QVERIFY(window);
        window->taskListSaver()->setFilePath(list);
        QMenu* menu = subtitlesMenu(window.get());
        QVERIFY(menu);
        menu->findChild<QAction*>(QStringLiteral("actionSubtitlesBurnTrack1"))->trigger();
        const CIInputBase* record = window->videoModel()->itemByModelIndex(window->videoModel()->index(0, 0))->inputRecord();
        QVERIFY(record);
        // The entry's number 1 is a position in the stream list, while the record stores that
        // stream's id.
        japanese = record->mediaInfo.subtitleStreams[1].streamId;
        QCOMPARE(record->subtitleMode, int(CI_SUBTITLES_BURN_TRACK));
        QCOMPARE(record->subtitleStreamId, japanese);
        // The menu shows the choice the next time it opens.
        QVERIFY(choices(subtitlesMenu(window.get())).contains(QStringLiteral("actionSubtitlesBurnTrack1*")));
        // Written before the block ends and destroys the window, so the list file is there for the
        // second one.
        QVERIFY(window->taskListSaver()->saveNow());
    }
    auto window = HostFixture::openWindow();
    QVERIFY(window);
    window->taskListSaver()->setFilePath(list);
    // No movie is added to this window; its single row comes from the saved list.
    QCOMPARE(window->taskListSaver()->restore().restoredRows, 1);
    const CIInputBase* record = window->videoModel()->itemByModelIndex(window->videoModel()->index(0, 0))->inputRecord();
    QVERIFY(record);
    QCOMPARE(record->subtitleMode, int(CI_SUBTITLES_BURN_TRACK));
    QCOMPARE(record->subtitleStreamId, japanese);

    // A file beside the source, by its number.
    selectFirstRow(window.get());
    subtitlesMenu(window.get())->findChild<QAction*>(QStringLiteral("actionSubtitlesBurnFile0"))->trigger();
    // The record is fetched again after the choice, so the checks don't depend on the pointer
    // taken before it.
    record = window->videoModel()->itemByModelIndex(window->videoModel()->index(0, 0))->inputRecord();
    QCOMPARE(record->subtitleMode, int(CI_SUBTITLES_BURN_FILE));
    // The French file is the only one beside the movie, so its number is 0.
    QCOMPARE(record->subtitleFileNumber, 0);
}

// The window and its menus are widgets, which need the QApplication this macro creates.
QTEST_MAIN(TstSubtitlesWindow)
#include "tst_subtitles_window.moc"
