/*
 * Sets up a video model together with the profile model it depends on and fills it from files on
 * disk. addFile() looks up a profile by name, loads the file with it and appends the item;
 * indexOf() then gives that item's index in column 0.
 */
#include "playerfixtures.h"

#include "model/mvvideoitem.h"
#include "model/mvvideomodel.h"
#include "model/mvvideomodelitemcontainer.h"

#include "profiles/mvprofilemodel.h"

PlayerModel::PlayerModel()
    : m_profiles(std::make_unique<MvProfileModel>())
    , m_model(std::make_unique<MvVideoModel>())
{
    m_model->setProfileModel(m_profiles.get());
    m_model->setShownColumns(MvVideoModelItem::mvvideo_columnname_translate);
}

// The model goes first: its items hold indexes into the profiles.
PlayerModel::~PlayerModel()
{
    m_model.reset();
}

MvVideoModel* PlayerModel::model() const
{
    return m_model.get();
}

MvVideoItem* PlayerModel::addFile(const QString& path)
{
    auto* item = new MvVideoItem(m_model.get());
    QString message;
    const QModelIndex profile = m_profiles->indexOfProfile(QStringLiteral("MP4 Video (H.264 + AAC)"));
    if (path.isEmpty() || !item->loadFromFile(path, message, false, profile)) {
        qWarning("cannot load %s: %s", qPrintable(path), qPrintable(message));
        // The item is in no list yet, so it has to be deleted here.
        delete item;
        return nullptr;
    }
    m_model->rootItem()->insertChildItem(item, -1);
    return item;
}

QModelIndex PlayerModel::indexOf(MvVideoModelItem* item) const
{
    return m_model->itemIndex(item, 0);
}
