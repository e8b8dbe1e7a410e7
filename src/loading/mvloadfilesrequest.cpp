/*
 * Copies the profiles behind a request's indexes once and later finds them by a linear search over
 * those copies. resolveProfiles() has to run before the first lookup.
 */
#include "loading/mvloadfilesrequest.h"

#include "profiles/mvprofileitem.h"
#include "profiles/mvprofilemodel.h"

MvLoadFilesRequest::MvLoadFilesRequest() = default;

MvLoadFilesRequest::~MvLoadFilesRequest() = default;

// Copies, so that a profile the user deletes while the thread runs stays readable to it.
void MvLoadFilesRequest::resolveProfiles(const MvProfileModel* profiles)
{
    m_resolved.clear();
    for (const QModelIndex& index : std::as_const(profileIndexes)) {
        const MvProfileItem* found = profiles ? profiles->profileByModelIndex(index) : nullptr;
        m_resolved.append({ index, found ? std::make_shared<const MvProfileItem>(*found)
                                         : std::shared_ptr<const MvProfileItem>() });
    }
}

// Null covers both an index that was never resolved and one resolved without a profile. For a
// duplicate index the first entry answers.
const MvProfileItem* MvLoadFilesRequest::resolvedProfile(const QModelIndex& profileIndex) const
{
    for (const auto& entry : m_resolved) {
        if (entry.first == profileIndex)
            return entry.second.get();
    }
    return nullptr;
}
