/*
 * Exercises two dialogs, the question asked before a file is overwritten and the list of files
 * that could not be converted, through their real widgets. Each test builds its own dialog, finds
 * the child widgets by object name, drives them with clicks or keys, and then checks the result
 * code, the displayed text or the bytes of an exported file. Functions ending in _data supply rows
 * to the test of the same name. The tests share one temporary settings folder, and one setting in
 * it is put back before every run so that they do not depend on each other.
 */
#include "preview/mvconvertfileoverwritedlg.h"
#include "preview/mvfilecannotconvertdlg.h"

#include "framework/josettings.h"
#include "support/testexport.h"

#include <QStandardPaths>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

const QString kApplySetting = QStringLiteral("Edit/OverwriteDlgShowApplyToFollowing");

// Every widget of a form is reachable by its object name, with the kind the host styles.
template <typename Widget>
Widget* named(QWidget& dialog, const char* name)
{
    return dialog.findChild<Widget*>(QLatin1String(name));
}

} // namespace

// Qt Test finds the private slots by reflection and runs the tests in declaration order.
// initTestCase runs once, init before each test and each data row. A _data slot is tied to its
// test by name alone, so the two must be renamed together.
class TstItemsPrompts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void overwriteForm();
    void overwriteSettingHidesTheBox();
    void overwriteAnswers_data();
    void overwriteAnswers();
    void overwriteKeys_data();
    void overwriteKeys();
    void overwriteExecRunsModal();

    void cannotConvertForm();
    void cannotConvertTable();
    void exportWritesTheList_data();
    void exportWritesTheList();
    void exportCancelledWritesNothing();

private:
    // Lives as long as the test object, so the settings folder outlasts every dialog and is
    // deleted with its contents at the end.
    QTemporaryDir m_storage;
};

void TstItemsPrompts::initTestCase()
{
    // The save dialogs keep their history through standard locations: never the user\'s own.
    QStandardPaths::setTestModeEnabled(true);
    // A failure here makes Qt Test skip all the tests, so none runs with its settings pointed at
    // an unusable path.
    QVERIFY(m_storage.isValid());
    JoSettings::setStorageDir(m_storage.path());
}

void TstItemsPrompts::init()
{
    JoSettings::setStorageDir(m_storage.path());
    // Undoes the false that overwriteSettingHidesTheBox stores; without this the later tests would
    // begin with that value.
    JoSettings::instance()->setApplicationParam(kApplySetting, true);
}

// ---- Overwrite question -------------------------------------------------------------------

void TstItemsPrompts::overwriteForm()
{
    MvConvertFileOverwriteDlg dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("MvConvertFileOverwriteDlg"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Confirm File Replace"));
    QCOMPARE(dialog.size(), QSize(498, 103));
    // The title bar must not offer a close button.
    QVERIFY(!(dialog.windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(dialog.clientFrame());
    QCOMPARE(dialog.clientFrame()->objectName(), QStringLiteral("joDialogExClient"));

    for (const char* frame : { "joDialogExClient", "frmContent", "frmContentContainer",
                               "frmButtonBoxBackGround" })
        QVERIFY2(named<QFrame>(dialog, frame), frame);
    // A fixed vertical policy keeps the button strip at its own height, leaving extra height to
    // the content.
    QCOMPARE(named<QFrame>(dialog, "frmButtonBoxBackGround")->sizePolicy().verticalPolicy(),
             QSizePolicy::Fixed);
    auto* label = named<QLabel>(dialog, "labelMessage");
    QVERIFY(label);
    QVERIFY(label->wordWrap());
    QCOMPARE(label->minimumSize(), QSize(480, 60));
    auto* box = named<QCheckBox>(dialog, "chkApplyToFollowing");
    QVERIFY(box);
    QCOMPARE(box->text(), QStringLiteral("Apply to followings"));
    QVERIFY(!box->isChecked());
    auto* buttons = named<QDialogButtonBox>(dialog, "buttonBox");
    QVERIFY(buttons);
    QCOMPARE(buttons->standardButtons(),
             QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel);
    // The default button is what Return and Enter trigger, which overwriteKeys relies on.
    QVERIFY(buttons->button(QDialogButtonBox::Yes)->isDefault());

    auto* outer = dialog.findChild<QVBoxLayout*>(QStringLiteral("verticalLayout"));
    QVERIFY(outer);
    QCOMPARE(outer->spacing(), 0);
    QCOMPARE(outer->contentsMargins(), QMargins());
    QCOMPARE(dialog.findChild<QVBoxLayout*>(QStringLiteral("verticalLayout_4"))->spacing(), 0);
    QVERIFY(dialog.findChild<QVBoxLayout*>(QStringLiteral("verticalLayout_3")));
    QCOMPARE(dialog.findChild<QGridLayout*>(QStringLiteral("gridLayout"))->contentsMargins(),
             QMargins());
    QCOMPARE(dialog.findChild<QVBoxLayout*>(QStringLiteral("verticalLayout_2"))->contentsMargins(),
             QMargins());
    QCOMPARE(dialog.findChild<QHBoxLayout*>(QStringLiteral("horizontalLayout"))
                 ->contentsMargins()
                 .left(),
             9);

    dialog.setMessage(QStringLiteral("File \"/x/a.mp4\" exists, Would you like to replace it?"));
    QCOMPARE(label->text(), QStringLiteral("File \"/x/a.mp4\" exists, Would you like to replace it?"));
}

void TstItemsPrompts::overwriteSettingHidesTheBox()
{
    // Stored before the dialog is constructed, so the value is already in place whenever the
    // dialog reads it.
    JoSettings::instance()->setApplicationParam(kApplySetting, false);
    MvConvertFileOverwriteDlg dialog;
    dialog.open();
    auto* box = named<QCheckBox>(dialog, "chkApplyToFollowing");
    // isHidden is true only for a widget hidden explicitly, whereas isVisible would also be false
    // merely because a parent is not shown.
    QVERIFY(box->isHidden());
    // Even a box ticked behind the user's back answers for this file only.
    box->setChecked(true);
    named<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::No)->click();
    // With the box offered, ticked plus No would give NoToAll; here the plain No must come back.
    QCOMPARE(dialog.result(), int(QDialogButtonBox::No));
}

void TstItemsPrompts::overwriteAnswers_data()
{
    // Buttons and answers travel as int because QDialog::finished carries an int, so the values
    // compare directly.
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("applyToFollowing");
    QTest::addColumn<int>("answer");

    QTest::newRow("yes") << int(QDialogButtonBox::Yes) << false << int(QDialogButtonBox::Yes);
    QTest::newRow("yes, for all") << int(QDialogButtonBox::Yes) << true << int(QDialogButtonBox::YesToAll);
    QTest::newRow("no") << int(QDialogButtonBox::No) << false << int(QDialogButtonBox::No);
    QTest::newRow("no, for all") << int(QDialogButtonBox::No) << true << int(QDialogButtonBox::NoToAll);
    // Cancel has no "for all" form, so both cancel rows expect the same answer whether or not the
    // box is ticked.
    QTest::newRow("cancel") << int(QDialogButtonBox::Cancel) << false << int(QDialogButtonBox::Cancel);
    QTest::newRow("cancel, for all") << int(QDialogButtonBox::Cancel) << true << int(QDialogButtonBox::Cancel);
}

void TstItemsPrompts::overwriteAnswers()
{
    QFETCH(int, button);
    QFETCH(bool, applyToFollowing);
    QFETCH(int, answer);
    MvConvertFileOverwriteDlg dialog;
    // The spy has to be attached before the answer is given, or the signal would be missed.
    QSignalSpy finished(&dialog, &QDialog::finished);
    // open() returns at once, unlike exec(), so the test can go on to send the clicks itself.
    dialog.open();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* box = named<QCheckBox>(dialog, "chkApplyToFollowing");
    QVERIFY(box->isVisible());
    // The click lands 4 pixels from the left edge at half height, aiming at the tick mark; the
    // default target, the centre of the widget, could miss it if the box is stretched wide.
    if (applyToFollowing)
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
    QCOMPARE(box->isChecked(), applyToFollowing);
    QTest::mouseClick(named<QDialogButtonBox>(dialog, "buttonBox")
                          ->button(QDialogButtonBox::StandardButton(button)),
                      Qt::LeftButton);
    // Exactly one emission: a button wired to finish the dialog twice would fail here.
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), answer);
    QVERIFY(!dialog.isVisible());
}

void TstItemsPrompts::overwriteKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("applyToFollowing");
    QTest::addColumn<int>("answer");

    // Return and keypad Enter are separate key codes in Qt, so each gets a row.
    QTest::newRow("enter") << int(Qt::Key_Return) << false << int(QDialogButtonBox::Yes);
    QTest::newRow("keypad enter") << int(Qt::Key_Enter) << false << int(QDialogButtonBox::Yes);
    QTest::newRow("enter, for all") << int(Qt::Key_Return) << true << int(QDialogButtonBox::YesToAll);
    QTest::newRow("escape") << int(Qt::Key_Escape) << false << int(QDialogButtonBox::Cancel);
    // Escape acts as Cancel and ignores the tick, just as the Cancel button does.
    QTest::newRow("escape, for all") << int(Qt::Key_Escape) << true << int(QDialogButtonBox::Cancel);
}

void TstItemsPrompts::overwriteKeys()
{
    QFETCH(int, key);
    QFETCH(bool, applyToFollowing);
    QFETCH(int, answer);
    MvConvertFileOverwriteDlg dialog;
    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.open();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* box = named<QCheckBox>(dialog, "chkApplyToFollowing");
    box->setChecked(applyToFollowing);
    box->setFocus(); // the key reaches the dialog from the focused box
    QTest::keyClick(box, Qt::Key(key));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), answer);
}

void TstItemsPrompts::overwriteExecRunsModal()
{
    MvConvertFileOverwriteDlg dialog;
    // exec() blocks, so the key press is queued first; the zero timer fires once the dialog's own
    // event loop is running. Looking up the active modal widget also proves that exec() made the
    // dialog modal.
    QTimer::singleShot(0, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            QTest::keyClick(modal, Qt::Key_Return);
    });
    // Passing the dialog as context drops this timer if the dialog is destroyed first. When it
    // does fire, -1 fails the comparison below.
    QTimer::singleShot(5000, &dialog, [&dialog] { dialog.done(-1); }); // never hang
    QCOMPARE(dialog.exec(), int(QDialogButtonBox::Yes));
}

// ---- Cannot-convert list ------------------------------------------------------------------

void TstItemsPrompts::cannotConvertForm()
{
    MvFileCannotConvertDlg dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("MvFileCannotConvertDlg"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Conversion"));
    QCOMPARE(dialog.size(), QSize(500, 300));
    QCOMPARE(dialog.minimumSize(), QSize(500, 300));
    QCOMPARE(dialog.clientFrame()->objectName(), QStringLiteral("joDialogExClient"));
    for (const char* frame : { "joDialogExClient", "frmContent", "frmButtonBoxBackGround" })
        QVERIFY2(named<QFrame>(dialog, frame), frame);
    QCOMPARE(named<QLabel>(dialog, "label")->text(),
             QStringLiteral("Could not perform conversion for the following file(s):"));
    QCOMPARE(named<QTableWidget>(dialog, "tableErrorFiles")->columnCount(), 2);
    QCOMPARE(named<QPushButton>(dialog, "btnExport")->text(), QStringLiteral("Export"));
    QCOMPARE(named<QPushButton>(dialog, "btnOK")->text(), QStringLiteral("OK"));
    auto* outer = dialog.findChild<QVBoxLayout*>(QStringLiteral("verticalLayout_3"));
    QVERIFY(outer);
    QCOMPARE(outer->spacing(), 0);
    QCOMPARE(outer->contentsMargins(), QMargins());
    QVERIFY(dialog.findChild<QVBoxLayout*>(QStringLiteral("verticalLayout_4")));
    QVERIFY(dialog.findChild<QVBoxLayout*>(QStringLiteral("verticalLayout")));
    QCOMPARE(dialog.findChild<QVBoxLayout*>(QStringLiteral("verticalLayout_2"))->contentsMargins(),
             QMargins());
    auto* buttons = dialog.findChild<QHBoxLayout*>(QStringLiteral("horizontalLayout"));
    QVERIFY(buttons);
    // The row starts with a spacer that expands sideways, which takes the spare width and pushes
    // the buttons to the far end.
    QVERIFY(buttons->itemAt(0)->spacerItem());
    QCOMPARE(buttons->itemAt(0)->spacerItem()->sizeHint(), QSize(40, 20));
    QVERIFY(buttons->itemAt(0)->expandingDirections() & Qt::Horizontal);

    dialog.setInfoText(QStringLiteral("Failed to set profile for the following file(s):"));
    QCOMPARE(named<QLabel>(dialog, "label")->text(),
             QStringLiteral("Failed to set profile for the following file(s):"));

    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.open();
    named<QPushButton>(dialog, "btnOK")->click();
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), int(QDialog::Accepted));
}

void TstItemsPrompts::cannotConvertTable()
{
    MvFileCannotConvertDlg dialog;
    // The two lists are parallel: entry n of the first is the file, entry n of the second its
    // reason.
    dialog.setErrorList({ "a.mp4", "Überfahrt.mkv" }, { "Output profile is empty.", "No audio" });
    QTableWidget* table = named<QTableWidget>(dialog, "tableErrorFiles");
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->columnCount(), 2);
    QCOMPARE(table->horizontalHeaderItem(0)->text(), QStringLiteral("File Name"));
    QCOMPARE(table->horizontalHeaderItem(1)->text(), QStringLiteral("Reason"));
    QCOMPARE(table->columnWidth(0), 200);
    // The first column starts at 200 pixels and the last takes whatever width is left.
    QVERIFY(table->horizontalHeader()->stretchLastSection());
    QCOMPARE(table->item(1, 0)->text(), QStringLiteral("Überfahrt.mkv"));
    QCOMPARE(table->item(1, 0)->toolTip(), QStringLiteral("Überfahrt.mkv"));
    QCOMPARE(table->item(0, 1)->text(), QStringLiteral("Output profile is empty."));
    QCOMPARE(table->item(0, 1)->toolTip(), QStringLiteral("Output profile is empty."));

    // A second list replaces the first; a reason without its file still shows.
    dialog.setErrorList({ "b.mp4" }, { "r1", "r2" });
    // The longer list sets the row count: one name and two reasons give two rows. The missing name
    // must still have an item with empty text, since item(1, 0) is dereferenced below.
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("b.mp4"));
    QCOMPARE(table->item(1, 0)->text(), QString());
    QCOMPARE(table->item(1, 1)->text(), QStringLiteral("r2"));
}

void TstItemsPrompts::exportWritesTheList_data()
{
    QTest::addColumn<QStringList>("fileNames");
    QTest::addColumn<QStringList>("reasons");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("replacing");

    // Each row becomes name, tab, reason, newline, encoded as UTF-8, where Ü is the bytes c3 9c.
    // The literal is split after \x9c because the following b is a hex digit and would be read as
    // part of the escape.
    QTest::newRow("two rows") << QStringList({ "a.mp4", "Überfahrt.mkv" })
                              << QStringList({ "Output profile is empty.", "No audio" })
                              << QByteArray("a.mp4\tOutput profile is empty.\n"
                                            "\xc3\x9c" "berfahrt.mkv\tNo audio\n")
                              << false;
    // No rows means no bytes at all, not even a header or a newline.
    QTest::newRow("empty list") << QStringList() << QStringList() << QByteArray() << false;
    QTest::newRow("replacing a longer file") << QStringList({ "x" }) << QStringList({ "y" })
                                             << QByteArray("x\ty\n") << true;
}

void TstItemsPrompts::exportWritesTheList()
{
    QFETCH(QStringList, fileNames);
    QFETCH(QStringList, reasons);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, replacing);
    QTemporaryDir folder;
    const QString target = folder.filePath(QStringLiteral("list.txt"));
    // The old file holds 200 bytes and the new content 4, so an export that did not truncate would
    // leave 196 trailing z characters. Leaving this block closes and flushes the file before the
    // export starts.
    if (replacing) {
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(200, 'z'));
    }
    MvFileCannotConvertDlg dialog;
    dialog.setErrorList(fileNames, reasons);
    dialog.show();
    QString title;
    QString proposed;
    // Set up before the click that opens the save dialog; title and proposed are read only
    // afterwards.
    TestExport::answerSaveDialog(target, &title, &proposed);
    named<QPushButton>(dialog, "btnExport")->click();
    QCOMPARE(title, QStringLiteral("Save"));
    // Only the file name is checked, because the folder in front of it depends on the machine.
    QVERIFY2(proposed.endsWith(QLatin1String("/CannotConvert.txt")), qPrintable(proposed));
    QCOMPARE(TestExport::readAll(target), bytes);
}

void TstItemsPrompts::exportCancelledWritesNothing()
{
    QTemporaryDir folder;
    MvFileCannotConvertDlg dialog;
    dialog.setErrorList({ "a" }, { "b" });
    dialog.show();
    QString title;
    QString proposed;
    TestExport::answerSaveDialog(QString(), &title, &proposed);
    named<QPushButton>(dialog, "btnExport")->click();
    // Shows that the save dialog really appeared, so the absence of a file is not just a click
    // that did nothing.
    QCOMPARE(title, QStringLiteral("Save"));
    QVERIFY(QDir(folder.path()).isEmpty());
    // A relative path, so this looks in the working directory, where a bare default name would end
    // up.
    QVERIFY(!QFile::exists(QStringLiteral("CannotConvert.txt")));
}

// Supplies main() with a QApplication, which widgets need. The .moc include below is required
// because the Q_OBJECT class is declared in a source file rather than a header.
QTEST_MAIN(TstItemsPrompts)
#include "tst_items_prompts.moc"
