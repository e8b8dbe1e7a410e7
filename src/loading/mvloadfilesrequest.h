#ifndef MVLOADFILESREQUEST_H
#define MVLOADFILESREQUEST_H

#include "model/mvvideoeditorglobal.h"

#include <QList>
#include <QModelIndex>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <memory>

class MvProfileItem;
class MvProfileModel;
class MvVideoModelItem;

// One request of the file loader, from the call that makes it to its result: what to load and
// how, the profiles resolved on the model's thread before the loader thread starts (so that it
// never looks them up itself), and what came of it.
class MVVIDEOEDITOR_EXPORT MvLoadFilesRequest
{
public:
    MvLoadFilesRequest();
    ~MvLoadFilesRequest();

    // Looks every profile index up in profiles; an index without a profile resolves to null.
    void resolveProfiles(const MvProfileModel* profiles);
    // The resolved profile of one of the request's indexes, or null.
    const MvProfileItem* resolvedProfile(const QModelIndex& profileIndex) const;

    // What to load and how
    QStringList files;
    bool audioRequired = false;
    QList<QModelIndex> profileIndexes;
    QPointer<QWidget> parentWidget;
    bool singleFileTitle = false;
    // Output names carry the profile's name ("name-profile(.ext-codec)").
    bool outputNameWithProfileName = false;

    // What came of it, counted on the model's thread
    int succeeded = 0;
    int failed = 0;
    QStringList failedPaths;
    QStringList failedReasons;
    // Built and handed over, inserted together when the loader thread ends.
    QList<MvVideoModelItem*> pendingItems;

private:
    QList<QPair<QModelIndex, std::shared_ptr<const MvProfileItem>>> m_resolved;
};

#endif // MVLOADFILESREQUEST_H
