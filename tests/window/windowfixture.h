#ifndef WINDOWFIXTURE_H
#define WINDOWFIXTURE_H

#include <QString>
#include <QStringList>

#include <memory>

class JoScriptedMessageAnswerer;
class MvConverterWindow;
class QPushButton;
class QTreeWidget;
class QWidget;

// What the window tests share beyond the host fixture: typing the output folder, reading the
// batch list and the end message, keeping screenshots.
namespace WindowFixture {

QPushButton* button(QWidget* window, const char* name);
// A window listing copies of the clips as names, in this order, from sources; names starting
// with "long" are copies of longClip, the others of clip. Null when one cannot be added.
std::unique_ptr<MvConverterWindow> windowWithCopies(const QStringList& names, const QString& clip,
                                                    const QString& longClip, const QString& sources);
QTreeWidget* batchList(QWidget* window);
void typeOutputFolder(MvConverterWindow* window, const QString& folder);
// The message the window shows when a batch has ended; empty while there is none.
QString endMessage(const JoScriptedMessageAnswerer& answerer);
int endMessageCount(const JoScriptedMessageAnswerer& answerer);
bool waitForEndMessages(const JoScriptedMessageAnswerer& answerer, int count);
QStringList filesIn(const QString& folder);
// The batch list row's state text and tool tip.
QString rowState(QWidget* window, int row);
QString rowToolTip(QWidget* window, int row);
// Selects exactly these rows of the batch list (from 0), as a click and Ctrl+clicks do.
void selectRows(QWidget* window, const QList<int>& rows);
// Keeps a picture of the widget under MV_SCREENSHOT_DIR (default: the system's temporary
// folder) and answers its path.
QString keepScreenshot(QWidget* widget, const QString& name);

} // namespace WindowFixture

#endif // WINDOWFIXTURE_H
