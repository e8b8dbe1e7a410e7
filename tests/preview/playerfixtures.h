#ifndef PLAYERFIXTURES_H
#define PLAYERFIXTURES_H

#include <QModelIndex>
#include <QString>

#include <memory>

class MvProfileModel;
class MvVideoItem;
class MvVideoModel;
class MvVideoModelItem;

// A task model over the shipped profiles with items loaded from real files, as the window
// holds one.
class PlayerModel
{
public:
    PlayerModel();
    ~PlayerModel();

    MvVideoModel* model() const;
    // Probes the file and puts its item at the end of the list; null when it cannot be loaded.
    MvVideoItem* addFile(const QString& path);
    QModelIndex indexOf(MvVideoModelItem* item) const;

private:
    std::unique_ptr<MvProfileModel> m_profiles;
    std::unique_ptr<MvVideoModel> m_model;
};

#endif // PLAYERFIXTURES_H
