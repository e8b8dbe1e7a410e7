/*
 * Counts the output file names in use in a model's tree and finds the first free numbered variant
 * of a base name. Items report being placed, removed, renamed or destroyed; enter() and leave()
 * then walk the members below them, and a scope mark on each item records whether it has been
 * entered. The name an output was counted under is kept in m_registered, so it can be taken out
 * later without asking the output. The counts by full name and the families of numbers change
 * together, through addName() and removeName().
 */
#include "model/mvoutputnameindex.h"

#include "model/mvmediaoutputitem.h"
#include "model/mvmediaoutputitemcontainer.h"
#include "model/mvvideomodelitem.h"

#include <limits>

void MvOutputNameIndex::Family::add(int number, int count)
{
    // The lookup creates a missing entry with 0, so 0 means the number was free until now. Only
    // numbers below the frontier can be among the holes.
    int& used = counts[number];
    if (used == 0 && number < frontier)
        holes.erase(number);
    used += count;
}

void MvOutputNameIndex::Family::remove(int number, int count)
{
    auto it = counts.find(number);
    if (it == counts.end())
        return;
    it.value() -= count;
    // Two outputs may share a name, so the number stays in use until the last of them is gone.
    if (it.value() > 0)
        return;
    counts.erase(it);
    // With 1, 2 and 3 in use and the frontier at 4, freeing 2 makes it a hole and the next answer.
    // A number at or above the frontier needs no entry, as the frontier has yet to pass it.
    if (number < frontier)
        holes.insert(number);
}

// The frontier only moves forward, past numbers in use, so the cost spreads over the additions.
int MvOutputNameIndex::Family::firstFree()
{
    // The set is sorted and its numbers lie below the frontier, so its first entry is the smallest
    // free number.
    if (!holes.empty())
        return *holes.begin();
    // The upper bound keeps the increment from overflowing.
    while (frontier < std::numeric_limits<int>::max() && counts.contains(frontier))
        ++frontier;
    return frontier;
}

MvOutputNameIndex::MvOutputNameIndex(MvVideoModelItem* root)
{
    // The root is only marked, not walked: its children are counted as they are reported through
    // childPlaced().
    setScope(root, Indexed);
}

MvOutputNameIndex::~MvOutputNameIndex() = default;

void MvOutputNameIndex::childPlaced(const MvVideoModelItem* container, MvVideoModelItem* child)
{
    // A container that is not in the tree yet is ignored. What was put into it is counted when its
    // topmost item is placed, as enter() walks down from there.
    if (!m_shutDown && child && scopeOf(container) == Indexed && isMember(container, child))
        enter(child);
}

void MvOutputNameIndex::childRemoved(const MvVideoModelItem* container, MvVideoModelItem* child)
{
    // No member test is needed: a child that was never counted is marked Outside, and leave()
    // returns at once.
    if (!m_shutDown && scopeOf(container) == Indexed)
        leave(child);
}

// Uses the pointer only as a key and takes the name from m_registered, because an item under
// destruction can no longer be asked for it.
void MvOutputNameIndex::forgetItem(const MvVideoModelItem* item)
{
    if (m_shutDown)
        return;
    m_unmodelled.remove(item);
    const auto it = m_registered.constFind(item);
    if (it == m_registered.cend())
        return;
    // The name is copied first, as erasing the entry destroys it.
    const QString fileName = it.value();
    m_registered.erase(it);
    removeName(fileName, 1);
}

void MvOutputNameIndex::outputNameChanged(const MvMediaOutputItem* output)
{
    if (m_shutDown)
        return;
    const auto it = m_registered.find(output);
    // An output outside the tree is not counted; its name is read when it enters.
    if (it == m_registered.end())
        return;
    const QString fileName = output->outputFileName();
    if (fileName == it.value())
        return;
    const QString previous = it.value();
    it.value() = fileName;
    removeName(previous, 1);
    addName(fileName, 1);
}

bool MvOutputNameIndex::isExact() const
{
    return !m_shutDown && m_unmodelled.isEmpty();
}

int MvOutputNameIndex::countedOutputs() const
{
    return int(m_registered.size());
}

QString MvOutputNameIndex::usableBaseName(const MvMediaOutputItem* asking, const QString& baseName,
                                          const QString& extension)
{
    ensureExtension(extension);
    // The asking output's own name never blocks it.
    const auto own = m_registered.constFind(asking);
    const QString ownName = own != m_registered.cend() ? own.value() : QString();
    const bool counted = own != m_registered.cend();
    if (counted)
        removeName(ownName, 1);

    QString answer = baseName;
    if (m_nameCounts.contains(baseName + extension)) {
        // No family means that no number is in use, so the answer is 1. If "clip.mp4" and
        // "clip(1).mp4" are taken, the base name "clip" becomes "clip(2)".
        const auto family = m_families.find(FamilyKey(baseName, extension));
        answer = numberedName(baseName, family == m_families.end() ? 1 : family->firstFree());
    }

    // Puts the asking output's present name back: this function only proposes a name and leaves
    // the counts as it found them.
    if (counted)
        addName(ownName, 1);
    return answer;
}

void MvOutputNameIndex::shutDown()
{
    // From here on the reports of changes return early and isExact() is false. The scope marks on
    // the items stay as they are.
    m_shutDown = true;
    m_nameCounts.clear();
    m_registered.clear();
    m_unmodelled.clear();
    m_families.clear();
}

QString MvOutputNameIndex::numberedName(const QString& baseName, int number)
{
    // One substitution pass: a base name may itself contain "%2".
    return QStringLiteral("%1(%2)").arg(baseName, QString::number(number));
}

void MvOutputNameIndex::enter(MvVideoModelItem* item)
{
    // The mark keeps an item that is reported twice from being counted twice.
    if (!item || scopeOf(item) != Outside)
        return;
    if (auto* output = asOutput(item)) {
        setScope(item, Indexed);
        registerOutput(output);
        return;
    }
    QList<MvVideoModelItem*> members;
    // The outputs below such an item are unknown, so isExact() stays false until it leaves the
    // tree.
    if (!item->outputNameMembers(members)) {
        setScope(item, Unmodelled);
        m_unmodelled.insert(item);
        return;
    }
    // Marked before its members are entered; children it receives later then pass the scope test
    // in childPlaced().
    setScope(item, Indexed);
    for (MvVideoModelItem* member : std::as_const(members))
        enter(member);
}

void MvOutputNameIndex::leave(MvVideoModelItem* item)
{
    if (!item)
        return;
    switch (scopeOf(item)) {
    case Outside:
        return;
    // Nothing below an unmodelled item was entered, so there is nothing further to walk.
    case Unmodelled:
        setScope(item, Outside);
        m_unmodelled.remove(item);
        return;
    default:
        break;
    }
    setScope(item, Outside);
    if (auto* output = asOutput(item)) {
        unregisterOutput(output);
        return;
    }
    QList<MvVideoModelItem*> members;
    // The result can be ignored: an item marked Indexed was able to name its members when it
    // entered.
    item->outputNameMembers(members);
    for (MvVideoModelItem* member : std::as_const(members))
        leave(member);
}

// The long lists (the root, a plain folder of items, an output container) count every row;
// other kinds are asked, as a row of theirs may be a source that holds no outputs to count.
bool MvOutputNameIndex::isMember(const MvVideoModelItem* container, MvVideoModelItem* child)
{
    const MvVideoModelItem::ItemType type = container->itemType();
    if (type == MvVideoModelItem::Type_ModelItemContainer
        || type == MvVideoModelItem::Type_MediaOutputItemContainer)
        return true;
    QList<MvVideoModelItem*> members;
    container->outputNameMembers(members);
    return members.contains(child);
}

MvMediaOutputItem* MvOutputNameIndex::asOutput(MvVideoModelItem* item)
{
    return item->itemType() == MvVideoModelItem::Type_MediaOutput
        ? qobject_cast<MvMediaOutputItem*>(item)
        : nullptr;
}

void MvOutputNameIndex::registerOutput(const MvMediaOutputItem* output)
{
    if (m_registered.contains(output))
        return;
    const QString fileName = output->outputFileName();
    m_registered.insert(output, fileName);
    addName(fileName, 1);
}

void MvOutputNameIndex::unregisterOutput(const MvMediaOutputItem* output)
{
    forgetItem(output);
}

void MvOutputNameIndex::addName(const QString& fileName, int count)
{
    m_nameCounts[fileName] += count;
    countInFamilies(fileName, count);
}

void MvOutputNameIndex::removeName(const QString& fileName, int count)
{
    const auto it = m_nameCounts.find(fileName);
    // A name that was not counted must not reach the families either, or their numbers would drift
    // from m_nameCounts.
    if (it == m_nameCounts.end())
        return;
    it.value() -= count;
    if (it.value() <= 0)
        m_nameCounts.erase(it);
    countInFamilies(fileName, -count);
}

void MvOutputNameIndex::countInFamilies(const QString& fileName, int count)
{
    // A name may end in several known extensions, such as ".gz" and ".tar.gz", and is then counted
    // for each of them.
    for (const QString& extension : std::as_const(m_extensions))
        countInFamily(fileName, extension, count);
}

// A file name "X(n)" + extension is number n of the family (X, extension).
void MvOutputNameIndex::countInFamily(const QString& fileName, const QString& extension, int count)
{
    if (!fileName.endsWith(extension))
        return;
    QString base;
    int number = 0;
    if (!splitNumbered(fileName.chopped(extension.size()), &base, &number))
        return;
    const FamilyKey key(base, extension);
    if (count > 0) {
        m_families[key].add(number, count);
        return;
    }
    const auto it = m_families.find(key);
    if (it == m_families.end())
        return;
    it->remove(number, -count);
    // An empty family goes away with its holes and frontier; a new one starts again at 1.
    if (it->counts.isEmpty())
        m_families.erase(it);
}

void MvOutputNameIndex::ensureExtension(const QString& extension)
{
    if (m_extensions.contains(extension))
        return;
    m_extensions.append(extension);
    // Names counted before the extension was first asked for are caught up here, each with its
    // full count. Later ones arrive through addName().
    for (auto it = m_nameCounts.cbegin(); it != m_nameCounts.cend(); ++it)
        countInFamily(it.key(), extension, it.value());
}

// Only the spelling numberedName() produces counts: no sign, no leading zero, at least 1.
bool MvOutputNameIndex::splitNumbered(const QString& name, QString* base, int* number)
{
    if (!name.endsWith(QLatin1Char(')')))
        return false;
    // Walks back from the closing bracket to the first digit. In "clip(12)" it goes from 7 to 5,
    // which leaves 2 digits, the bracket at 4 and the base "clip".
    qsizetype first = name.size() - 1;
    while (first > 0 && name.at(first - 1) >= QLatin1Char('0') && name.at(first - 1) <= QLatin1Char('9'))
        --first;
    const qsizetype digits = name.size() - 1 - first;
    // The largest int has ten digits, so longer numbers are refused before conversion. Ten digits
    // can still be too large, as 9999999999 is, and the test on the value catches those.
    if (digits < 1 || digits > 10 || first < 1 || name.at(first - 1) != QLatin1Char('(')
        || name.at(first) == QLatin1Char('0'))
        return false;
    bool ok = false;
    const qlonglong value = QStringView(name).mid(first, digits).toLongLong(&ok);
    if (!ok || value > std::numeric_limits<int>::max())
        return false;
    *base = name.left(first - 1);
    *number = int(value);
    return true;
}

unsigned char MvOutputNameIndex::scopeOf(const MvVideoModelItem* item)
{
    return item ? item->m_outputNameScope : static_cast<unsigned char>(Outside);
}

void MvOutputNameIndex::setScope(MvVideoModelItem* item, Scope scope)
{
    if (item)
        item->m_outputNameScope = scope;
}
