/*
 * Keeps two tables, one from a live object to its label and one from a label to its destruction
 * count. Watching enters an object in both with a count of 0; its destroyed signal then takes the
 * label out of the first table and raises the count in the second. The queries read the counts,
 * which outlive the objects.
 */
#include "trimdeletionlog.h"

#include "model/mvvideomodelitem.h"

void TrimDeletionLog::watch(QObject* object, const QString& label)
{
    if (!object)
        return;
    const auto known = m_labelOf.constFind(object);
    // The connection from the first watch stays and looks the label up when it fires, so
    // relabelling must not connect again: one deletion would count twice.
    if (known != m_labelOf.cend()) {
        // An explicit label replaces one given on the way down a tree.
        m_counts.remove(known.value());
        m_labelOf.remove(object);
    } else {
        // The object is half destroyed when this runs, so its pointer serves as a hash key and
        // nothing more. Taking the entry out frees the address for a later object.
        connect(object, &QObject::destroyed, this,
                [this, object] { ++m_counts[m_labelOf.take(object)]; });
    }
    m_labelOf.insert(object, uniqueLabel(label));
    m_counts.insert(m_labelOf.value(object), 0);
}

QString TrimDeletionLog::uniqueLabel(const QString& label) const
{
    QString unique = label;
    // A second "A/row" becomes "A/row#2", a third "A/row#3".
    for (int i = 2; m_counts.contains(unique); ++i)
        unique = label + QLatin1Char('#') + QString::number(i);
    return unique;
}

void TrimDeletionLog::watchQuietly(QObject* object, const QString& label)
{
    if (object && !m_labelOf.contains(object))
        watch(object, label);
}

void TrimDeletionLog::watchTree(MvVideoModelItem* item, const QString& label)
{
    if (!item)
        return;
    watchQuietly(item, label);
    const QString base = m_labelOf.value(item, label);
    const QList<QObject*> owned = item->findChildren<QObject*>(Qt::FindDirectChildrenOnly);
    for (QObject* child : owned) {
        watchQuietly(child, base + QStringLiteral("/owned"));
        if (auto* childItem = qobject_cast<MvVideoModelItem*>(child))
            watchTree(childItem, m_labelOf.value(child));
    }
    for (int row = 0; row < item->itemCount(); ++row)
        watchTree(item->item(row), base + QStringLiteral("/row"));
}

int TrimDeletionLog::count(const QString& label) const
{
    return m_counts.value(label, -1);
}

QStringList TrimDeletionLog::unexpected(const QStringList& gone) const
{
    QStringList result;
    for (auto it = m_counts.cbegin(); it != m_counts.cend(); ++it) {
        bool expected = false;
        for (const QString& label : gone) {
            // The separators keep "old" from matching a label such as "older".
            if (it.key() == label || it.key().startsWith(label + QLatin1Char('/'))
                || it.key().startsWith(label + QLatin1Char('#')))
                expected = true;
        }
        if (it.value() != (expected ? 1 : 0))
            result.append(QStringLiteral("%1 destroyed %2 times").arg(it.key()).arg(it.value()));
    }
    result.sort();
    return result;
}

QStringList TrimDeletionLog::notOnce() const
{
    QStringList result;
    for (auto it = m_counts.cbegin(); it != m_counts.cend(); ++it) {
        if (it.value() != 1)
            result.append(QStringLiteral("%1 destroyed %2 times").arg(it.key()).arg(it.value()));
    }
    result.sort();
    return result;
}
