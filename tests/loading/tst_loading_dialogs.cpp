/*
 * Drives the loader's progress dialog and its failure list directly, with no loader behind them.
 * Child widgets are reached by object name through named(), so the names are part of what is
 * checked. Each test builds its own dialog on the stack, and the tests share just the settings
 * folder that initTestCase() puts in place first. Tests that depend on layout or visibility show
 * the dialog and wait for its window, and the export tests arrange the save dialog's answer before
 * they start the export.
 */
#include "loadingfixtures.h"

#include "loading/mvaddfileprocessingdlg.h"
#include "loading/mvaddfileresultdlg.h"

#include "framework/joresourcemgr.h"
#include "framework/josettings.h"
#include "framework/jowaitingbar.h"
#include "support/testexport.h"

#include <QStandardPaths>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// findChild() searches the whole child tree and gives null unless a child has both this name and
// this type. processingForm() checks for null before it reads a widget's properties; most other
// tests use the pointer as it comes.
template <typename Widget>
Widget* named(QWidget& dialog, const char* name)
{
    return dialog.findChild<Widget*>(QLatin1String(name));
}

// Each side is cut to a whole number after scaling: at a zoom of 1.25, 418 by 137 becomes 522 by
// 171. The dialog has to round the same way for the comparison to hold at fractional zooms.
QSize zoomed(int width, int height)
{
    const double zoom = JoResourceMgr::getZoomDPI();
    return QSize(int(width * zoom), int(height * zoom));
}

} // namespace

// Qt Test runs initTestCase() once before the tests. A slot ending in _data is not a test itself;
// it supplies the rows for the slot of the same name without the ending.
class TstLoadingDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void processingForm();
    void processingPages();
    void processingProgress();
    void processingTexts();
    void processingLongPathIsElidedInTheMiddle();
    void processingCancelOnlyAsks_data();
    void processingCancelOnlyAsks();

    void resultForm();
    void resultTable_data();
    void resultTable();
    void resultOkAccepts();
    void exportWritesOneLinePerFailure();
    void exportCancelledWritesNothing();

private:
    // A member, so that the folder given to JoSettings lasts through all the tests and is removed
    // with the test object.
    QTemporaryDir m_settings;
};

void TstLoadingDialogs::initTestCase()
{
    // The save dialogs keep their history through standard locations: never the user\'s own.
    QStandardPaths::setTestModeEnabled(true);
    // A failed check here keeps Qt Test from running the test functions, so none of them runs
    // without its own storage folder.
    QVERIFY(m_settings.isValid());
    JoSettings::setStorageDir(m_settings.path());
}

// ---- Processing dialog --------------------------------------------------------------------

void TstLoadingDialogs::processingForm()
{
    MvAddFileProcessingDlg dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("MvAddFileProcessingDlg"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Add File(s)"));
    QCOMPARE(dialog.minimumSize(), zoomed(418, 137));
    // No system menu, minimize or maximize button may be offered. The close button is not ruled
    // out here; processingCancelOnlyAsks() covers what closing does.
    QVERIFY(!(dialog.windowFlags() & Qt::WindowSystemMenuHint));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(dialog.clientFrame());
    QCOMPARE(dialog.clientFrame()->objectName(), QStringLiteral("joDialogExClient"));

    QVERIFY(named<QStackedWidget>(dialog, "stackedWidget"));
    QCOMPARE(named<QStackedWidget>(dialog, "stackedWidget")->count(), 2);
    QLabel* path = named<QLabel>(dialog, "lblProcessFilePath");
    QLabel* result = named<QLabel>(dialog, "lblProcessResult");
    QVERIFY(path && result);
    // Plain pixels: unlike the dialog's own minimum size, the children's limits are not passed
    // through zoomed().
    QCOMPARE(path->minimumHeight(), 32);
    QCOMPARE(result->minimumHeight(), 32);
    QProgressBar* progress = named<QProgressBar>(dialog, "loadProgress");
    QVERIFY(progress);
    QVERIFY(!progress->isTextVisible());
    QCOMPARE(progress->minimumSize(), QSize(400, 20));
    QLabel* info = named<QLabel>(dialog, "lblInfo");
    QVERIFY(info);
    QCOMPARE(info->text(), QStringLiteral("Scanning. Please wait a moment."));
    QVERIFY(info->wordWrap());
    QCOMPARE(info->minimumWidth(), 400);
    JoWaitingBar* scan = named<JoWaitingBar>(dialog, "lblScan");
    QVERIFY(scan);
    QCOMPARE(scan->minimumSize(), QSize(400, 20));
    QProgressBar* busy = named<QProgressBar>(dialog, "progressBar");
    QVERIFY(busy);
    // With Qt's default minimum of 0, a maximum of 0 puts a QProgressBar into its busy state,
    // which shows activity instead of a share done.
    QCOMPARE(busy->maximum(), 0);
    QVERIFY(busy->isHidden());
    QPushButton* cancel = named<QPushButton>(dialog, "btnCancel");
    QVERIFY(cancel);
    QCOMPARE(cancel->text(), QStringLiteral("Cancel"));

    // The host's style sheets reach every child by name.
    for (QWidget* child : dialog.findChildren<QWidget*>())
        QVERIFY2(!child->objectName().isEmpty(), child->metaObject()->className());
}

// The argument fixes the page: false gives index 1 with the scan widgets, true gives index 0 with
// the file progress. isAncestorOf() ties each index to its contents, so exchanging the two pages
// fails as well. Asking for the scan page first makes the second call a real switch, whichever
// page the dialog opens on.
void TstLoadingDialogs::processingPages()
{
    MvAddFileProcessingDlg dialog;
    auto* pages = named<QStackedWidget>(dialog, "stackedWidget");
    dialog.showProgressPage(false);
    QCOMPARE(pages->currentIndex(), 1);
    QVERIFY(pages->currentWidget()->isAncestorOf(named<QLabel>(dialog, "lblInfo")));
    QVERIFY(pages->currentWidget()->isAncestorOf(named<JoWaitingBar>(dialog, "lblScan")));
    dialog.showProgressPage(true);
    QCOMPARE(pages->currentIndex(), 0);
    QVERIFY(pages->currentWidget()->isAncestorOf(named<QProgressBar>(dialog, "loadProgress")));
    QVERIFY(pages->currentWidget()->isAncestorOf(named<QLabel>(dialog, "lblProcessFilePath")));
}

void TstLoadingDialogs::processingProgress()
{
    MvAddFileProcessingDlg dialog;
    auto* progress = named<QProgressBar>(dialog, "loadProgress");
    // A QProgressBar ignores a value outside its range, so the maximum goes in before the value.
    // Here 3 lies within 0 to 7 and must come back unchanged.
    dialog.setMaximum(7);
    dialog.setValue(3);
    QCOMPARE(progress->maximum(), 7);
    QCOMPARE(progress->value(), 3);
}

void TstLoadingDialogs::processingTexts()
{
    MvAddFileProcessingDlg dialog;
    // The path text is fitted to the label's width, so the progress page is chosen and the window
    // exposed before the texts are set. The short path then fits and appears whole, right behind
    // its prefix.
    dialog.showProgressPage(true);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.setProcessingFilePath(QStringLiteral("/media/a.mp4"));
    dialog.setResultText(QStringLiteral("Succeeded"));
    QCOMPARE(named<QLabel>(dialog, "lblProcessFilePath")->text(),
             QStringLiteral("Processing:/media/a.mp4"));
    QCOMPARE(named<QLabel>(dialog, "lblProcessResult")->text(), QStringLiteral("Result:Succeeded"));
}

void TstLoadingDialogs::processingLongPathIsElidedInTheMiddle()
{
    MvAddFileProcessingDlg dialog;
    dialog.showProgressPage(true);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // 7 + 300 + 12 = 319 characters, far more than the label can show, with a recognizable start
    // and end.
    const QString path = QStringLiteral("/start/") + QString(300, QLatin1Char('d'))
        + QStringLiteral("/the-end.mp4");
    dialog.setProcessingFilePath(path);
    QLabel* label = named<QLabel>(dialog, "lblProcessFilePath");
    const QString shown = label->text();
    QVERIFY(shown.startsWith(QLatin1String("Processing:/start/")));
    QVERIFY(shown.endsWith(QLatin1String("/the-end.mp4")));
    // U+2026 is the single ellipsis character that Qt's text eliding inserts. As both ends were
    // found intact, the cut lies between them.
    QVERIFY(shown.contains(QChar(0x2026)));
    // The measured text includes the prefix, so eliding the path alone to the full label width
    // would be too wide here.
    QVERIFY(label->fontMetrics().horizontalAdvance(shown) <= label->width());
    // The dialog does not grow to the path.
    QVERIFY(dialog.width() < label->fontMetrics().horizontalAdvance(path));
}

// The route strings are matched in processingCancelOnlyAsks(), where anything but the first three
// falls through to close(). A new row therefore needs a branch of its own.
void TstLoadingDialogs::processingCancelOnlyAsks_data()
{
    QTest::addColumn<QString>("route");
    QTest::newRow("Cancel button") << QStringLiteral("button");
    QTest::newRow("reject") << QStringLiteral("reject");
    QTest::newRow("Escape") << QStringLiteral("escape");
    QTest::newRow("closing the window") << QStringLiteral("close");
}

void TstLoadingDialogs::processingCancelOnlyAsks()
{
    QFETCH(QString, route);
    MvAddFileProcessingDlg dialog;
    // Both spies must exist before the route is triggered. QDialog emits finished() when it ends
    // through accept(), reject() or done(), so a count of 0 shows that the request did not end the
    // dialog.
    QSignalSpy cancelled(&dialog, &MvAddFileProcessingDlg::userCancelProcess);
    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(!dialog.isCancelled());

    if (route == QLatin1String("button"))
        named<QPushButton>(dialog, "btnCancel")->click();
    else if (route == QLatin1String("reject"))
        dialog.reject();
    else if (route == QLatin1String("escape"))
        QTest::keyClick(&dialog, Qt::Key_Escape);
    else
        dialog.close();

    // In QDialog both Escape and closing a visible window lead to reject(). A dialog that
    // signalled from its close handling and again from reject() would count 2 here.
    QCOMPARE(cancelled.count(), 1);
    QVERIFY(dialog.isCancelled());
    QVERIFY(dialog.isVisible());
    QCOMPARE(finished.count(), 0);
    // Only the owner closes it.
    dialog.accept();
    QVERIFY(!dialog.isVisible());
}

// ---- Result dialog ------------------------------------------------------------------------

void TstLoadingDialogs::resultForm()
{
    MvAddFileResultDlg dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("MvAddFileResultDlg"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Add File"));
    // Not scaled by zoomed(), unlike the processing dialog's minimum, and the dialog opens at its
    // smallest size.
    QCOMPARE(dialog.size(), QSize(500, 300));
    QCOMPARE(dialog.minimumSize(), QSize(500, 300));
    QVERIFY(dialog.clientFrame());
    QCOMPARE(dialog.clientFrame()->objectName(), QStringLiteral("joDialogExClient"));
    QCOMPARE(named<QLabel>(dialog, "lblInfo")->text(),
             QStringLiteral("Failed to add the following file(s):"));
    QVERIFY(named<QTableWidget>(dialog, "tblFailedFiles"));
    QCOMPARE(named<QPushButton>(dialog, "btnExport")->text(), QStringLiteral("Export"));
    QCOMPARE(named<QPushButton>(dialog, "btnOK")->text(), QStringLiteral("OK"));
    // The text is shown as given, without a prefix such as the processing dialog puts before its
    // texts.
    dialog.setInfoText(QStringLiteral("Failed: 2"));
    QCOMPARE(named<QLabel>(dialog, "lblInfo")->text(), QStringLiteral("Failed: 2"));
}

// The row header widens with the digits of the row count: 18 for one digit and 10 more for each
// further one. So 9 rows give 18, 10 give 28 and 123 give 38, while an empty table keeps the width
// for one digit.
void TstLoadingDialogs::resultTable_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("headerWidth");
    QTest::newRow("none") << 0 << 18;
    QTest::newRow("one") << 1 << 18;
    QTest::newRow("nine") << 9 << 18;
    QTest::newRow("ten") << 10 << 28;
    QTest::newRow("123") << 123 << 38;
}

void TstLoadingDialogs::resultTable()
{
    QFETCH(int, rows);
    QFETCH(int, headerWidth);
    QStringList paths;
    QStringList reasons;
    // Path and reason at the same index belong together. Numbering both makes a shifted or
    // exchanged row show up in the comparison below.
    for (int row = 0; row < rows; ++row) {
        paths.append(QStringLiteral("/media/file%1.mp4").arg(row));
        reasons.append(QStringLiteral("reason %1").arg(row));
    }
    MvAddFileResultDlg dialog;
    dialog.setErrorList(paths, reasons);
    QTableWidget* table = named<QTableWidget>(dialog, "tblFailedFiles");
    QCOMPARE(table->rowCount(), rows);
    QCOMPARE(table->columnCount(), 2);
    QCOMPARE(table->horizontalHeaderItem(0)->text(), QStringLiteral("File Name"));
    QCOMPARE(table->horizontalHeaderItem(1)->text(), QStringLiteral("Reason"));
    QCOMPARE(table->columnWidth(0), 200);
    QVERIFY(table->horizontalHeader()->stretchLastSection());
    QCOMPARE(table->verticalHeader()->minimumWidth(), headerWidth);
    // With 0 rows this loop is skipped, but the headings and widths above are still checked for
    // the empty table.
    for (int row = 0; row < rows; ++row) {
        QCOMPARE(table->item(row, 0)->text(), paths.at(row));
        QCOMPARE(table->item(row, 0)->toolTip(), paths.at(row));
        QCOMPARE(table->item(row, 1)->text(), reasons.at(row));
        QCOMPARE(table->item(row, 1)->toolTip(), reasons.at(row));
    }
}

void TstLoadingDialogs::resultOkAccepts()
{
    MvAddFileResultDlg dialog;
    // Shown first, since a dialog that was never visible would pass the visibility check below
    // even if the click did nothing.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    named<QPushButton>(dialog, "btnOK")->click();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void TstLoadingDialogs::exportWritesOneLinePerFailure()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString target = dir.filePath("out.txt");
    // The target already holds other text, so the final comparison also proves that the export
    // replaces the content instead of appending to it.
    QVERIFY(!LoadingFixtures::writeFile(dir.path(), "out.txt", "old content\n").isEmpty());
    MvAddFileResultDlg dialog;
    // The paths are out of alphabetical order on purpose of the check below: the export must keep
    // the order of the list.
    dialog.setErrorList({ QStringLiteral("/b/second.mp4"), QStringLiteral("/a/first.avi") },
                        { QStringLiteral("Failed to load file."),
                          QStringLiteral("No audio found.") });
    QString title;
    QString proposed;
    // Must be set up before the click, because the checks read the title, the proposed name and
    // the file as soon as click() returns.
    TestExport::answerSaveDialog(target, &title, nullptr, &proposed);
    named<QPushButton>(dialog, "btnExport")->click();
    QCOMPARE(title, QStringLiteral("Save"));
    QCOMPARE(proposed, QStringLiteral("loadError.txt"));
    // Path, tab, reason and newline for each failure; the last line ends with a newline too.
    QCOMPARE(TestExport::readAll(target),
             QByteArray("/b/second.mp4\tFailed to load file.\n/a/first.avi\tNo audio found.\n"));
}

void TstLoadingDialogs::exportCancelledWritesNothing()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    MvAddFileResultDlg dialog;
    dialog.setErrorList({ QStringLiteral("/a.mp4") }, { QStringLiteral("No audio found.") });
    QString title;
    QString proposed;
    // A file written under the bare proposed name would land in the working folder, so that is
    // moved to the empty folder inspected at the end.
    QDir::setCurrent(dir.path());
    // An empty path is what a cancelled save dialog gives back. The title check below proves that
    // the dialog was asked at all; otherwise an export that did nothing would pass.
    TestExport::answerSaveDialog(QString(), &title, nullptr, &proposed);
    dialog.onExport();
    QCOMPARE(title, QStringLiteral("Save"));
    QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

// Supplies main() with the QApplication that widgets need. The include after it brings in the
// meta-object code, as the class is declared in a .cpp file.
QTEST_MAIN(TstLoadingDialogs)
#include "tst_loading_dialogs.moc"
