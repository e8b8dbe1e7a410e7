#ifndef MVQUICKEDITCONTROLLER_H
#define MVQUICKEDITCONTROLLER_H

#include "host/mvrowactioncontroller.h"

#include <functional>

class MvVideoEditor;
class MvVideoModelItem;
class QDialog;

// The window's Quick Edit action: the single-panel editor in a dialog of its own, for one
// media row or segment that has records of its own. OK writes the panel's settings into the
// item; with "Apply to all" checked the effects, the crop and zoom and the watermark then go
// to every other item as well.
class MvQuickEditController : public MvRowActionController
{
    Q_OBJECT

public:
    // Called with the dialog and its panel after Init, before the dialog runs.
    using DialogHook = std::function<void(QDialog*, MvVideoEditor*)>;

    MvQuickEditController(MvVideoModel* model, MvVideoView* view, QWidget* window,
                          QObject* parent = nullptr);
    ~MvQuickEditController() override;

    void setDialogHook(DialogHook hook);

    bool canQuickEdit(const QModelIndex& index) const;
    // Enabled for a single selected row that can be edited; idle is false while converting.
    void updateAction(bool idle);

public slots:
    void quickEditCurrent();
    // Runs the dialog on index; false when it could not be opened.
    bool quickEditIndex(const QModelIndex& index);

signals:
    void edited(const QModelIndex& index);

private:
    void applyToOtherItems(MvVideoModelItem* source);
    void retranslate() override;

    DialogHook m_dialogHook;
    int m_tab = 0;
};

#endif // MVQUICKEDITCONTROLLER_H
