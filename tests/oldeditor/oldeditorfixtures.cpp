/*
 * Drives the single-panel editor from tests through its own widgets, found by object name, over a
 * model the helper owns. A test loads a file or initialises the panel on an item first, then sets
 * controls, then applies; the panel gets a model index, never an item pointer. Failures come back
 * as null, false, -1 or empty values for the test to check.
 */
#include "oldeditorfixtures.h"

#include "model/mvvideoitem.h"
#include "model/mvvideomodel.h"

#include <QFile>
#include <QLabel>
#include <QTest>
#include <QTimeEdit>

OldEditorPanel::OldEditorPanel()
{
    panel.resize(760, 520);
    panel.show();
    if (!QTest::qWaitForWindowExposed(&panel))
        qWarning("the panel was not shown");
}

MvVideoItem* OldEditorPanel::load(const QString& path, const QString& profile, int tab)
{
    MvVideoItem* item = model.addFile(path, profile);
    if (!item || !init(item, tab))
        return nullptr;
    return item;
}

bool OldEditorPanel::init(MvVideoModelItem* item, int tab)
{
    return panel.Init(indexOf(item), tab);
}

QModelIndex OldEditorPanel::indexOf(MvVideoModelItem* item) const
{
    return model.model()->itemIndex(item, 0);
}

bool OldEditorPanel::apply(MvVideoModelItem* item, bool* applyToAll)
{
    bool flag = false;
    const bool ok = panel.GetEditParams(indexOf(item), flag);
    if (applyToAll)
        *applyToAll = flag;
    return ok;
}

bool OldEditorPanel::setTime(const char* name, int seconds)
{
    return setMilliseconds(name, seconds * 1000);
}

bool OldEditorPanel::setMilliseconds(const char* name, int milliseconds)
{
    auto* edit = panel.findChild<QTimeEdit*>(QLatin1String(name));
    // setTime() works on a disabled widget too, so a control the user could not reach is refused
    // here.
    if (!edit || !edit->isEnabled())
        return false;
    edit->setTime(QTime::fromMSecsSinceStartOfDay(milliseconds));
    return true;
}

int OldEditorPanel::seconds(const char* name) const
{
    auto* edit = panel.findChild<QTimeEdit*>(QLatin1String(name));
    // Whole seconds since midnight; -1 cannot be mistaken for a time.
    return edit ? QTime(0, 0).secsTo(edit->time()) : -1;
}

QString OldEditorPanel::text(const char* name) const
{
    auto* label = panel.findChild<QLabel*>(QLatin1String(name));
    return label ? label->text() : QString();
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
