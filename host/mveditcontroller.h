#ifndef MVEDITCONTROLLER_H
#define MVEDITCONTROLLER_H

#include "host/mvrowactioncontroller.h"

#include <functional>

class MvVideoEditDialog;

// The window's Edit action: opens the edit dialog on the current row (from the toolbar, the
// menus, or a double-click on a row's name) and announces the edited rows to the model. The
// last page and the preview sound setting are kept from one dialog to the next.
class MvEditController : public MvRowActionController
{
    Q_OBJECT

public:
    // Called with the dialog after init, before it runs (tests answer it from here).
    using DialogHook = std::function<void(MvVideoEditDialog*)>;

    MvEditController(MvVideoModel* model, MvVideoView* view, QWidget* window,
                     QObject* parent = nullptr);
    ~MvEditController() override;

    void setDialogHook(DialogHook hook);

    bool canEdit(const QModelIndex& index) const;
    // Enables the action for the current row; idle is false while converting.
    void updateAction(bool idle);
    int lastPage() const;

public slots:
    void editCurrent();
    // Runs the dialog on index; false when it could not be opened.
    bool editIndex(const QModelIndex& index);

signals:
    void edited(const QModelIndex& lastEdited);

private slots:
    void onRowDoubleClicked(const QModelIndex& index);

private:
    void retranslate() override;

    DialogHook m_dialogHook;
    int m_page = 3;
};

#endif // MVEDITCONTROLLER_H
