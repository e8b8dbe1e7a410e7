// Names that look like markup: a folder called "<a href=...>" must read as exactly that in
// every message box, loading dialog, overwrite question and tool tip, and never become a link.

#include "testmediaitem.h"

#include "framework/jomessagebox.h"
#include "framework/joplaintext.h"
#include "framework/josettings.h"
#include "editing/mvtrimpiecewidget.h"
#include "loading/mvadddvdprocessingdlg.h"
#include "loading/mvaddfileprocessingdlg.h"
#include "loading/mvaddfileresultdlg.h"
#include "model/mvvideomodel.h"
#include "model/mvvideomodelitem.h"
#include "model/mvvideomodelitemcontainer.h"
#include "preview/mvconvertfileoverwritedlg.h"
#include "preview/mvfilecannotconvertdlg.h"

#include <QApplication>
#include <QLabel>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// Rendered as markup this name reads "xy.mp4" and the tag disappears, so finding the tag in the
// shown text proves that the name was taken literally.
const QString kHostileName =
    QStringLiteral("<a href=\"http://127.0.0.1:9/\">x</a><b>y</b>.mp4");
// Looked for twice: in the raw text, to tell whether it carries the name, and in the rendered
// text, to tell whether the name survived.
const QLatin1String kTag("<a href");

// AutoText leaves the choice to Qt, which guesses from the content, so the same label can be plain
// for one name and markup for another.
bool rendersAsMarkup(Qt::TextFormat format, const QString& text)
{
    return format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text));
}

// The text a person reads, as Qt renders it.
QString shownText(Qt::TextFormat format, const QString& text)
{
    // Plain text is read as it stands. Markup goes through a document, which drops tags and
    // decodes entities, so an escaped tag comes back as the literal one.
    if (!rendersAsMarkup(format, text))
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

// Every label and tool tip under widget that carries the name must show it literally; false
// with why when one does not, or when none carries it at all.
bool showsNameLiterally(const QWidget* widget, QString* why)
{
    // Counts the texts that hold the raw tag, so that a dialog which shows no name at all cannot
    // pass merely because nothing failed.
    int carriers = 0;
    // Text without the raw tag passes uncounted. Otherwise the tag must still be there after
    // rendering; if not, why names the widget and quotes the text.
    const auto check = [&](const QString& what, Qt::TextFormat format, const QString& text) {
        if (!text.contains(kTag))
            return true;
        ++carriers;
        if (shownText(format, text).contains(kTag))
            return true;
        *why = what + QLatin1String(" renders the name as markup: ") + text;
        return false;
    };
    // findChildren returns descendants only, so the widget itself is put in the list first to have
    // its own tool tip checked.
    QList<const QWidget*> widgets{ widget };
    for (const QWidget* child : widget->findChildren<QWidget*>())
        widgets << child;
    for (const QWidget* each : widgets) {
        // A tool tip has no text format of its own; Qt guesses from the content, which is what
        // AutoText stands for here.
        if (!check(each->objectName() + QLatin1String(" tool tip"), Qt::AutoText, each->toolTip()))
            return false;
        if (const auto* label = qobject_cast<const QLabel*>(each)) {
            if (!check(label->objectName(), label->textFormat(), label->text()))
                return false;
            // The check above passes when one literal copy of the tag survives. A rich label could
            // hold an escaped copy and a raw one, and the raw one would still be a link that
            // opens, so this case is tested separately.
            if (label->text().contains(kTag) && label->openExternalLinks()
                && rendersAsMarkup(label->textFormat(), label->text())) {
                *why = label->objectName() + QLatin1String(" opens links from the name");
                return false;
            }
        }
        // Only the tool tips of the cells are examined: item views draw the cell text itself as
        // plain text, while a tool tip may be taken for markup.
        if (const auto* table = qobject_cast<const QTableWidget*>(each)) {
            for (int row = 0; row < table->rowCount(); ++row) {
                for (int column = 0; column < table->columnCount(); ++column) {
                    // item returns null for a cell that was never filled.
                    const QTableWidgetItem* item = table->item(row, column);
                    if (item && !check(table->objectName() + QLatin1String(" cell tool tip"),
                                       Qt::AutoText, item->toolTip()))
                        return false;
                }
            }
        }
    }
    if (carriers == 0) {
        *why = QStringLiteral("no label or tool tip shows the name");
        return false;
    }
    return true;
}

using Shower = std::function<QWidget*(const QString& name)>;

} // namespace

// Needed to put a Shower in a QVariant, which is how a test data column stores it. The macro
// specialises a Qt template and so has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Shower)

class TstHardeningMarkup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void dialogsShowNamesAsText_data();
    void dialogsShowNamesAsText();
    void messageBoxShowsNamesAsText();
    void markupPromptKeepsItsLink();
    void modelToolTipsShowNamesAsText();
    void plainToolTipsStayAsTheyAre();

private:
    // Removed with its content when the test object is destroyed, so it has to be a member and
    // outlive every dialog the tests open.
    QTemporaryDir m_settings;
};

void TstHardeningMarkup::initTestCase()
{
    QVERIFY(m_settings.isValid());
    // Done before the first test function, so no dialog is built while the settings still point
    // elsewhere.
    JoSettings::setStorageDir(m_settings.path());
}

void TstHardeningMarkup::dialogsShowNamesAsText_data()
{
    // The rows hold functions that build a dialog, not dialogs. Each widget is made only when its
    // row runs, and the test body that calls the function owns the result.
    QTest::addColumn<Shower>("show");
    QTest::newRow("overwrite question") << Shower([](const QString& name) -> QWidget* {
        auto* dialog = new MvConvertFileOverwriteDlg;
        dialog->setMessage(QStringLiteral("File \"/tmp/%1\" exists, Would you like to replace it?").arg(name));
        return dialog;
    });
    QTest::newRow("file loading progress") << Shower([](const QString& name) -> QWidget* {
        auto* dialog = new MvAddFileProcessingDlg;
        dialog->resize(900, 200);
        dialog->setProcessingFilePath(QStringLiteral("/tmp/") + name);
        dialog->setResultText(name);
        return dialog;
    });
    QTest::newRow("disc loading progress") << Shower([](const QString& name) -> QWidget* {
        auto* dialog = new MvAddDVDProcessingDlg;
        dialog->setAddDVDProcessingInfo(name);
        return dialog;
    });
    QTest::newRow("load result") << Shower([](const QString& name) -> QWidget* {
        auto* dialog = new MvAddFileResultDlg;
        dialog->setInfoText(name);
        dialog->setErrorList({ QStringLiteral("/tmp/") + name }, { name });
        return dialog;
    });
    QTest::newRow("trim segment") << Shower([](const QString& name) -> QWidget* {
        auto* piece = new MvTrimPieceWidget;
        piece->setPieceName(name);
        return piece;
    });
    QTest::newRow("cannot convert") << Shower([](const QString& name) -> QWidget* {
        auto* dialog = new MvFileCannotConvertDlg;
        dialog->setInfoText(name);
        dialog->setErrorList({ name }, { name });
        return dialog;
    });
}

void TstHardeningMarkup::dialogsShowNamesAsText()
{
    QFETCH(Shower, show);
    // The builder returns a bare pointer; holding it here deletes the dialog even when a failed
    // check leaves the function early.
    std::unique_ptr<QWidget> dialog(show(kHostileName));
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    QString why;
    QVERIFY2(showsNameLiterally(dialog.get(), &why), qPrintable(why));
}

// A real box, looked at while it is up and then closed.
void TstHardeningMarkup::messageBoxShowsNamesAsText()
{
    // The test needs a real box on screen, so no scripted answerer may be in place.
    QVERIFY(!JoMessageBox::hasAnswerer());
    QString why;
    bool looked = false;
    // Queued before the box opens, because critical blocks in its own event loop. The lambda runs
    // inside that loop, and closing the box is what lets critical return; until then the captured
    // locals stay alive.
    QTimer::singleShot(0, this, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box)
            return;
        looked = true;
        // The result can be ignored: each path that returns false also fills why, so an empty why
        // means success.
        showsNameLiterally(box, &why);
        box->close();
    });
    JoMessageBox::critical(nullptr, QStringLiteral("Add Folder"),
                           QStringLiteral("The folder \"/tmp/%1\" cannot be read.").arg(kHostileName));
    // Without a look at the box why would stay empty and the next check would pass for nothing.
    QVERIFY(looked);
    QVERIFY2(why.isEmpty(), qPrintable(why));
}

// The one prompt built as markup keeps its link.
void TstHardeningMarkup::markupPromptKeepsItsLink()
{
    bool linked = false;
    QTimer::singleShot(0, this, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box)
            return;
        for (const QLabel* label : box->findChildren<QLabel*>()) {
            // linked stays false when no label holds a link. The format must be RichText outright;
            // a label left to guess with AutoText does not count, even if it would render the
            // link.
            if (label->text().contains(QLatin1String("<a href")))
                linked = label->textFormat() == Qt::RichText && label->openExternalLinks();
        }
        box->close();
    });
    JoMessageBox::questionWithMarkup(
        nullptr, QStringLiteral("Conversion"),
        QStringLiteral("Download from:<br /><a href=\"http://127.0.0.1:9/\">here</a>"),
        QDialogButtonBox::Yes | QDialogButtonBox::No);
    QVERIFY(linked);
}

void TstHardeningMarkup::modelToolTipsShowNamesAsText()
{
    MvVideoModel model;
    // The array is passed without a length, so nullptr ends it. With the name as the only column,
    // index(0, 0) below is the name cell.
    const char* keys[] = { MvVideoModelItem::mvvideo_column_name, nullptr };
    model.setShownColumns(keys);
    model.rootItem()->insertChildItem(new TestMediaItem(&model, kHostileName), -1);
    const QString tip = model.data(model.index(0, 0), Qt::ToolTipRole).toString();
    // Compares the whole name rather than just the opening tag, so a closing tag or the bold part
    // lost in rendering also fails.
    QVERIFY2(shownText(Qt::AutoText, tip).contains(kHostileName), qPrintable(tip));
    // The name itself, as the list shows it, is untouched.
    QCOMPARE(model.data(model.index(0, 0), Qt::DisplayRole).toString(), kHostileName);
}

void TstHardeningMarkup::plainToolTipsStayAsTheyAre()
{
    // A lone ampersand does not make Qt take the text for markup, so it must come back unescaped:
    // in a plain tool tip an entity would be shown letter by letter.
    const QString plain = QStringLiteral("/tmp/holiday 2024 & more.mp4");
    QCOMPARE(JoPlainText::toolTip(plain), plain);
    QVERIFY(shownText(Qt::AutoText, JoPlainText::toolTip(kHostileName)).contains(kHostileName));
}

QTEST_MAIN(TstHardeningMarkup)
#include "tst_hardening_markup.moc"
