/*
 * Lets a test read back, in call order, the check states asked of a container and how often a
 * child reported a change.
 */
#ifndef TESTCONTAINER_H
#define TESTCONTAINER_H

#include "model/mvvideomodelitemcontainer.h"

// A named, checkable container that records the check calls it receives.
class TestContainer : public MvVideoModelItemContainer
{
    Q_OBJECT

public:
    TestContainer(MvVideoModel* model, const QString& name);

    void setCheckState(Qt::CheckState state) override;
    void onItemCheckStateChanged(MvVideoModelItem* child, Qt::CheckState state) override;
    QVariant data(const QString& key, int role) override;
    bool setData(const QString& key, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QString& key) override;

    // Repeated requests for the same state are kept as well, since nothing is filtered.
    QList<Qt::CheckState> checkRequests;
    int childReports = 0;
};

#endif // TESTCONTAINER_H
