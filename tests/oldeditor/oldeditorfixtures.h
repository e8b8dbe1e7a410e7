#ifndef OLDEDITORFIXTURES_H
#define OLDEDITORFIXTURES_H

#include "editorfixtures.h"

#include "editing/mvvideoeditor.h"

#include <QModelIndex>
#include <QString>
#include <QTime>

class MvVideoItem;
class MvVideoModelItem;

// A single-panel editor over a model of its own, shown at a size a dialog gives it.
class OldEditorPanel
{
public:
    OldEditorPanel();

    // Loads the file as an item of the model (with the profile) and the panel on it.
    MvVideoItem* load(const QString& path, const QString& profile = EditorFixtures::kMp4,
                      int tab = MvVideoEditor::Tab_Effect);
    bool init(MvVideoModelItem* item, int tab = MvVideoEditor::Tab_Effect);
    QModelIndex indexOf(MvVideoModelItem* item) const;
    // Writes the working settings into item; false when the panel refused.
    bool apply(MvVideoModelItem* item, bool* applyToAll = nullptr);

    // A time editor set as typing does it: the editor reports the new time through its signal.
    bool setTime(const char* name, int seconds);
    bool setMilliseconds(const char* name, int milliseconds);
    int seconds(const char* name) const;
    QString text(const char* name) const;

    EditorModel model;
    MvVideoEditor panel;
};

// The bytes of a file, empty when it cannot be read.
QByteArray fileBytes(const QString& path);

#endif // OLDEDITORFIXTURES_H
