/*
 * Drives the converter window the way a person does, with key strokes and mouse clicks on widgets
 * found by object name, and reads back what it shows. A test first gets a window filled with
 * copied clips, then types the output folder and starts a batch. The end of a batch is recognised
 * from the requests the scripted answerer has recorded, so that answerer must outlive the wait.
 */
#include "windowfixture.h"

#include "hostfixture.h"

#include "host/mvconverterwindow.h"

#include "framework/joscriptedmessageanswerer.h"

#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

namespace WindowFixture {

std::unique_ptr<MvConverterWindow> windowWithCopies(const QStringList& names, const QString& clip,
                                                    const QString& longClip, const QString& sources)
{
    QStringList paths;
    for (const QString& name : names) {
        const QString fixture = name.startsWith(QLatin1String("long")) ? longClip : clip;
        if (!HostFixture::copyMedia(fixture, sources, name))
            return nullptr;
        paths.append(QDir(sources).filePath(name));
    }
    // The copies are all made before the window opens, and they are added in one go.
    auto window = HostFixture::openWindow();
    if (!window || !HostFixture::addAndWait(window.get(), paths, int(names.size())))
        return nullptr;
    return window;
}

QPushButton* button(QWidget* window, const char* name)
{
    return window->findChild<QPushButton*>(QLatin1String(name));
}

QTreeWidget* batchList(QWidget* window)
{
    return window->findChild<QTreeWidget*>(QStringLiteral("batchList"));
}

// Selecting everything first makes the typed path replace the old one, and Return finishes the
// entry.
void typeOutputFolder(MvConverterWindow* window, const QString& folder)
{
    auto* edit = window->findChild<QLineEdit*>(QStringLiteral("editOutputFolder"));
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QDir::toNativeSeparators(folder));
    QTest::keyClick(edit, Qt::Key_Return);
}

// Other message boxes may be recorded too; only an information box titled "Conversion" counts as
// an end message.
static QStringList endMessages(const JoScriptedMessageAnswerer& answerer)
{
    QStringList texts;
    for (const JoMessageBoxRequest& request : answerer.requests()) {
        if (request.kind == JoMessageBoxRequest::Information
            && request.title == QLatin1String("Conversion"))
            texts.append(request.text);
    }
    return texts;
}

QString endMessage(const JoScriptedMessageAnswerer& answerer)
{
    // With several batches in one window, the latest message is the one wanted.
    const QStringList texts = endMessages(answerer);
    return texts.isEmpty() ? QString() : texts.last();
}

int endMessageCount(const JoScriptedMessageAnswerer& answerer)
{
    return int(endMessages(answerer).size());
}

bool waitForEndMessages(const JoScriptedMessageAnswerer& answerer, int count)
{
    // More messages than asked for also satisfy the wait; after five minutes it answers false.
    return QTest::qWaitFor([&answerer, count] { return endMessageCount(answerer) >= count; },
                           300 * 1000);
}

QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

QString rowState(QWidget* window, int row)
{
    // Column 1 holds the state; a row that does not exist gives an empty text.
    QTreeWidgetItem* item = batchList(window)->topLevelItem(row);
    return item ? item->text(1) : QString();
}

QString rowToolTip(QWidget* window, int row)
{
    QTreeWidgetItem* item = batchList(window)->topLevelItem(row);
    return item ? item->toolTip(1) : QString();
}

void selectRows(QWidget* window, const QList<int>& rows)
{
    QTreeWidget* list = batchList(window);
    list->clearSelection();
    for (int row : rows) {
        QTreeWidgetItem* item = list->topLevelItem(row);
        if (!item)
            continue;
        // A click outside the visible part would miss, so the row is scrolled into view before its
        // place is measured.
        list->scrollToItem(item);
        const QRect rect = list->visualItemRect(item);
        // For rows 0 and 2, row 0 gets a plain click and row 2 a Ctrl+click that adds to it.
        QTest::mouseClick(list->viewport(), Qt::LeftButton,
                          item == list->topLevelItem(rows.first()) ? Qt::NoModifier
                                                                   : Qt::ControlModifier,
                          rect.center());
    }
}

QString keepScreenshot(QWidget* widget, const QString& name)
{
    QString dir = qEnvironmentVariable("MV_SCREENSHOT_DIR");
    if (dir.isEmpty())
        dir = QDir::tempPath();
    QDir().mkpath(dir);
    const QString path = QDir(dir).filePath(name + QStringLiteral(".png"));
    widget->grab().save(path);
    return path;
}

} // namespace WindowFixture
