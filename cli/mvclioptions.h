#ifndef MVCLIOPTIONS_H
#define MVCLIOPTIONS_H

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// What the command line asks for, read and checked before anything is loaded: a wrong option
// or value ends the program with the reason and exit status 2.
class MvCliOptions
{
    Q_DECLARE_TR_FUNCTIONS(MvCliOptions)

public:
    enum Action { Action_Convert, Action_ListProfiles, Action_Help, Action_Version };

    // False with the reason in error().
    bool parse(const QStringList& arguments);
    QString helpText() const;

    Action action() const { return m_action; }
    QString error() const { return m_error; }
    QString profile() const { return m_profile; }
    QString outputDir() const { return m_outputDir; }
    QStringList inputs() const { return m_inputs; }
    QStringList taskLists() const { return m_taskLists; }
    // 0: every title or playlist of a disc.
    int title() const { return m_title; }
    // K of N, K from 1; 1 of 1 without --shard.
    int shard() const { return m_shard; }
    int shardCount() const { return m_shardCount; }
    // 0: as many at once as the window's automatic choice takes.
    int jobs() const { return m_jobs; }
    bool skipExisting() const { return m_skipExisting; }
    bool overwrite() const { return m_overwrite; }
    bool json() const { return m_json; }
    // How the outputs are named (MvOutputNameTemplate); empty without --name-template.
    QString nameTemplate() const { return m_nameTemplate; }
    bool keepModificationTime() const { return m_keepModificationTime; }
    bool keepSmallerSource() const { return m_keepSmallerSource; }

private:
    bool fail(const QString& reason);
    bool readShard(const QString& value);
    static bool readCount(const QString& value, int least, int& count);

    Action m_action = Action_Convert;
    QString m_error;
    QString m_profile;
    QString m_outputDir;
    QStringList m_inputs;
    QStringList m_taskLists;
    int m_title = 0;
    int m_shard = 1;
    int m_shardCount = 1;
    int m_jobs = 0;
    bool m_skipExisting = false;
    bool m_overwrite = false;
    bool m_json = false;
    QString m_nameTemplate;
    bool m_keepModificationTime = false;
    bool m_keepSmallerSource = false;
};

#endif // MVCLIOPTIONS_H
