#ifndef MVMEDIAOUTPUTITEM_H
#define MVMEDIAOUTPUTITEM_H

#include "model/mvvideoeditorglobal.h"

#include "model/mvoutputsizechoice.h"
#include "model/mvoutputnametemplate.h"
#include "model/mvvideomodelitem.h"

#include "engine/mediarecords.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <vector>

// One file a conversion of a source makes: the engine's output record, the profile it is
// bound to and the output file name (base name + the profile's extension).
class MVVIDEOEDITOR_EXPORT MvMediaOutputItem : public MvVideoModelItem
{
    Q_OBJECT

public:
    explicit MvMediaOutputItem(MvVideoModel* model, QObject* parent = nullptr);
    ~MvMediaOutputItem() override;

    ItemType itemType() const override;
    QModelIndex profileIndex() override;
    bool setProfileIndex(const QModelIndex& index, const MvProfileItem* profile, bool skipCheck,
                         bool hideMessage, QString& message) override;
    int outputCount(bool checkedOnly) const override;
    COOutput* output(int n, bool checkedOnly) override;
    QVariant data(const QString& key, int role) override;
    bool setData(const QString& key, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QString& key) override;
    bool checkOutputFileNameUsablity(MvVideoModelItem* asking,
                                     const QString& fileName) const override;
    bool prepareConvert(const QString& outputDir, QWidget* parent) override;

    bool setOwner(MvVideoModelItem* owner);
    MvVideoModelItem* owner() const;
    bool copyFrom(const MvMediaOutputItem* other);
    void setProfileWithName(const QModelIndex& profileIndex, const QString& name);
    // The same with the index's profile looked up beforehand (null looks it up).
    void setProfileWithName(const QModelIndex& profileIndex, const QString& name,
                            const MvProfileItem* profile);
    // A new name of the source: the output's name follows it unless it was typed in.
    bool renameIfNotEdited(const QString& name);
    // The same base name with a number against a conflict; the source's name stays.
    void renumberIfNotEdited(const QString& numberedBaseName);

    QString baseName() const;
    QString extension() const;
    // Base name + extension, as the output's file is named.
    QString outputFileName() const;
    QString extraOptions() const;
    // The quality, rate or size chosen over the profile's, and the loudness; they go into the
    // record when the conversion is prepared, and stay through a change of profile.
    MvOutputSizeChoice sizeChoice() const;
    void setSizeChoice(const MvOutputSizeChoice& choice);
    // The record as a conversion with choice would have it, but without its file's path: what
    // an estimate samples with.
    COOutput recordWith(const MvOutputSizeChoice& choice) const;
    // Tags the output is written with over the source's own (a CUE track's title, performer,
    // album, number): pairs of tag name and value. They ride in the record's extra options.
    using Tag = QPair<QByteArray, QString>;
    void setTags(const QList<Tag>& tags);
    QList<Tag> tags() const;
    int renameCounter() const;
    bool isNameEdited() const;
    // The name the source gave the output, before the model's name pattern made it its base name.
    QString sourceName() const;
    // What the model's name pattern may take of this output: its tags, else its source's own
    // (title, artist, album, date, track); the source's tags and the frame size only when
    // asked, as they may take a look at the sources.
    MvOutputNameTemplate::Fields nameFields(bool withFrameSize, bool withTags) const;
    // The base name the model's name pattern gives (not yet numbered against the other outputs).
    QString templatedBaseName() const;

    // Without the characters a file name may not hold.
    static QString strippedFileName(const QString& name);

private:
    enum class Conflict { Replace, Rename, RenameAll, Stop };

    void setBaseName(const QString& baseName);
    void setExtension(const QString& extension);
    void fillRecordFromProfile(const MvProfileItem& profile);
    Conflict decideConflict(const QString& path, QWidget* parent);
    void renameForConflict(const QString& outputDir);
    void appendHardwareOptions(const MvProfileItem& profile);
    bool appendExtraOption(const char* option);
    void appendTagOptions();
    void reportChange(const char* key);
    const MvProfileItem* profileAt(const QModelIndex& index) const;
    QString usableBaseName(const QString& candidate);
    // Whether the output's name follows a pattern of the model other than the default one.
    bool followsNamePattern() const;
    std::vector<CIInput> sourceRecords() const;
    static void fillFromTags(MvOutputNameTemplate::Fields* fields, const QList<Tag>& tags);

    COOutput m_output;
    QModelIndex m_profileIndex;
    QString m_baseName;
    QString m_sourceName;
    QString m_extension;
    QString m_extraOptions;
    QList<Tag> m_tags;
    // The first source's own tags, read once for the name pattern: a pattern is typed a letter
    // at a time, and every letter names every output again.
    mutable QString m_fileTagsPath;
    mutable QList<Tag> m_fileTags;
    MvOutputSizeChoice m_sizeChoice;
    MvVideoModelItem* m_owner = nullptr;
    int m_renameCounter = 0;
    bool m_nameEdited = false;
};

#endif // MVMEDIAOUTPUTITEM_H
