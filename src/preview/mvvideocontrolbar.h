#ifndef MVVIDEOCONTROLBAR_H
#define MVVIDEOCONTROLBAR_H

#include "model/mvvideoeditorglobal.h"

#include <QFrame>

namespace Ui {
class MvVideoControlBar;
}

// The control row the preview player lends to its full-screen viewer. It only holds the
// controls; the player connects them to its own slots.
class MVVIDEOEDITOR_EXPORT MvVideoControlBar : public QFrame
{
    Q_OBJECT

public:
    explicit MvVideoControlBar(QWidget* parent = nullptr);
    ~MvVideoControlBar() override;

    Ui::MvVideoControlBar* form() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    Ui::MvVideoControlBar* ui;
};

#endif // MVVIDEOCONTROLBAR_H
