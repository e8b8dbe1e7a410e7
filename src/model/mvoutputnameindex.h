#ifndef MVOUTPUTNAMEINDEX_H
#define MVOUTPUTNAMEINDEX_H

#include "model/mvvideoeditorglobal.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <set>

class MvMediaOutputItem;
class MvVideoModelItem;

// The output file names in use in one model's tree, so that a new name is found without
// asking every output of the tree for every candidate. It answers exactly what the tree's own
// checkOutputFileNameUsablity walk answers for an asking output:
// - containers report every child that joins or leaves them (childPlaced, childRemoved), and
//   outputs report every change of base name or extension (outputNameChanged), so the counted
//   set is always the set of outputs in the tree;
// - every item is descended into through the members it names (outputNameMembers), the items
//   its checkOutputFileNameUsablity asks. While an item that cannot name them is in the tree
//   the index is not exact, and the model asks the tree itself.
class MVVIDEOEDITOR_EXPORT MvOutputNameIndex
{
public:
    explicit MvOutputNameIndex(MvVideoModelItem* root);
    ~MvOutputNameIndex();

    void childPlaced(const MvVideoModelItem* container, MvVideoModelItem* child);
    void childRemoved(const MvVideoModelItem* container, MvVideoModelItem* child);
    // The item is being destroyed: nothing of it may stay behind.
    void forgetItem(const MvVideoModelItem* item);
    void outputNameChanged(const MvMediaOutputItem* output);

    bool isExact() const;
    int countedOutputs() const;
    // The first of baseName, baseName(1), baseName(2), ... that no counted output other than
    // asking uses with this extension.
    QString usableBaseName(const MvMediaOutputItem* asking, const QString& baseName,
                           const QString& extension);

    // The model is going away: items destroyed from now on leave no trace to clean up.
    void shutDown();

    static QString numberedName(const QString& baseName, int number);

private:
    // Numbers n >= 1 in use as "base(n)" + extension, with the first free one kept at hand:
    // every number below the frontier is either in use or listed among the holes.
    struct Family
    {
        QHash<int, int> counts;
        std::set<int> holes;
        int frontier = 1;

        void add(int number, int count);
        void remove(int number, int count);
        int firstFree();
    };
    using FamilyKey = QPair<QString, QString>; // base name, extension

    enum Scope : unsigned char { Outside = 0, Indexed = 1, Unmodelled = 2 };

    void enter(MvVideoModelItem* item);
    void leave(MvVideoModelItem* item);
    static bool isMember(const MvVideoModelItem* container, MvVideoModelItem* child);
    static MvMediaOutputItem* asOutput(MvVideoModelItem* item);
    void registerOutput(const MvMediaOutputItem* output);
    void unregisterOutput(const MvMediaOutputItem* output);
    void addName(const QString& fileName, int count);
    void removeName(const QString& fileName, int count);
    void countInFamilies(const QString& fileName, int count);
    void countInFamily(const QString& fileName, const QString& extension, int count);
    void ensureExtension(const QString& extension);
    static bool splitNumbered(const QString& name, QString* base, int* number);
    static unsigned char scopeOf(const MvVideoModelItem* item);
    static void setScope(MvVideoModelItem* item, Scope scope);

    QHash<QString, int> m_nameCounts;
    QHash<const MvVideoModelItem*, QString> m_registered;
    QSet<const MvVideoModelItem*> m_unmodelled;
    QStringList m_extensions; // few, and walked on every name change
    QHash<FamilyKey, Family> m_families;
    bool m_shutDown = false;
};

#endif // MVOUTPUTNAMEINDEX_H
