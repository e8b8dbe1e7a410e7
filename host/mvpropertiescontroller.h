#ifndef MVPROPERTIESCONTROLLER_H
#define MVPROPERTIESCONTROLLER_H

#include "host/mvrowactioncontroller.h"

// The window's Properties action: shows the media properties dialog of the current row. Rows
// without a source of their own (a sheet, a disc, a segment group) leave it disabled; an output
// row shows the properties of the source it belongs to.
class MvPropertiesController : public MvRowActionController
{
    Q_OBJECT

public:
    MvPropertiesController(MvVideoModel* model, MvVideoView* view, QWidget* window,
                           QObject* parent = nullptr);
    ~MvPropertiesController() override;

    // The row whose source the dialog shows for index; invalid when there is none.
    QModelIndex sourceIndex(const QModelIndex& index) const;
    void updateAction();

public slots:
    void showCurrent();
    // False when the row has no source to show.
    bool showIndex(const QModelIndex& index);

private:
    void retranslate() override;

};

#endif // MVPROPERTIESCONTROLLER_H
