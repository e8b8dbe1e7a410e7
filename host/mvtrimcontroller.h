#ifndef MVTRIMCONTROLLER_H
#define MVTRIMCONTROLLER_H

#include "host/mvrowactioncontroller.h"

#include <functional>

class MvVideoModelItem;

// The window's Trim action: opens the trim dialog on the current row (a media row for a new
// trim, a trim item or one of its segments to edit it) and puts the accepted result into the
// list, a new trim item at the end, an edited one in place of the old. The preview sound
// setting is kept from one dialog to the next.
class MvTrimController : public MvRowActionController
{
    Q_OBJECT

public:
    // The profile new segments get.
    using ProfileSource = std::function<QModelIndex()>;

    MvTrimController(MvVideoModel* model, MvVideoView* view, QWidget* window,
                     QObject* parent = nullptr);
    ~MvTrimController() override;

    void setProfileSource(ProfileSource source);

    bool canTrim(const QModelIndex& index) const;
    // Enables the action for the current row; idle is false while converting.
    void updateAction(bool idle);

public slots:
    void trimCurrent();
    // True when the list changed.
    bool trimIndex(const QModelIndex& index);

signals:
    // The row that was added or that replaced the edited one.
    void trimmed(MvVideoModelItem* item);

private:
    void retranslate() override;

    ProfileSource m_profileSource;
};

#endif // MVTRIMCONTROLLER_H
