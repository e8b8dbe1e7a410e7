#ifndef TRIMDELETIONLOG_H
#define TRIMDELETIONLOG_H

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

class MvVideoModelItem;

// Counts how often each watched object is destroyed, by label, so that a test can tell an
// item deleted once from one never deleted (a double deletion is the sanitizer's to catch).
// Objects watched through watchTree are labelled after their nearest labelled ancestor:
// "A/owned", "A/row/owned", ...
class TrimDeletionLog : public QObject
{
    Q_OBJECT

public:
    // Labels the object, also when a tree already labelled it.
    void watch(QObject* object, const QString& label);
    // The item, every QObject it owns, and every row below it, where not labelled yet.
    void watchTree(MvVideoModelItem* item, const QString& label);

    int count(const QString& label) const;
    // The labels whose destruction count differs from what the gone labels imply: 1 for a gone
    // label and everything labelled below it, 0 for the rest.
    QStringList unexpected(const QStringList& gone) const;
    // Labels destroyed other than exactly once.
    QStringList notOnce() const;

private:
    void watchQuietly(QObject* object, const QString& label);
    QString uniqueLabel(const QString& label) const;

    QHash<QString, int> m_counts;
    QHash<const QObject*, QString> m_labelOf;
};

#endif // TRIMDELETIONLOG_H
