#ifndef MVEDITDIALOGVIDEOVIEW_H
#define MVEDITDIALOGVIDEOVIEW_H

#include "model/mvvideoeditorglobal.h"

#include <QTreeView>

class MvVideoModel;

// The edit dialog's list of the task model's items. Only a task model is taken; setting the
// model it already shows changes nothing (the view keeps its selection and expansion).
class MVVIDEOEDITOR_EXPORT MvEditDialogVideoView : public QTreeView
{
    Q_OBJECT

public:
    explicit MvEditDialogVideoView(QWidget* parent = nullptr);
    ~MvEditDialogVideoView() override;

    void setModel(QAbstractItemModel* model) override;
    MvVideoModel* videoModel() const;

private:
    MvVideoModel* m_videoModel = nullptr;
};

#endif // MVEDITDIALOGVIDEOVIEW_H
