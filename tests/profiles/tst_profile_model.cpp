/*
 * Tests the two-level tree of groups and profiles, the profile items and the JSON set files they
 * are read from, through to adding, storing and deleting user profiles. Tests that write files
 * share one temporary folder, which is emptied before each test so that no stored profile reaches
 * the next. Storage is checked by building a second model on the same folder, which can know a
 * profile only from disk. Where a warning is expected, the test announces it before the call that
 * logs it.
 */
#include "engine/mediarecords.h"
#include "profiles/mvprofilegroupitem.h"
#include "profiles/mvprofileitem.h"
#include "profiles/mvprofilemodel.h"
#include "profiles/mvprofilesetfile.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Walks the tree depth first in column 0, so a group comes right before its own profiles. An empty
// parent starts at the root.
QList<QModelIndex> allIndexes(const QAbstractItemModel& model, const QModelIndex& parent = QModelIndex())
{
    QList<QModelIndex> result;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        result << index << allIndexes(model, index);
    }
    return result;
}

QStringList groupNames(const MvProfileModel& model)
{
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row)
        names << model.index(row, 0).data().toString();
    return names;
}

QModelIndex groupIndex(const MvProfileModel& model, const QString& name)
{
    for (int row = 0; row < model.rowCount(); ++row) {
        if (model.index(row, 0).data().toString() == name)
            return model.index(row, 0);
    }
    return QModelIndex();
}

// The group must exist. An invalid parent stands for the root, whose rows are groups, and the list
// would then hold null pointers.
QList<MvProfileItem*> profilesOf(const MvProfileModel& model, const QString& group)
{
    QList<MvProfileItem*> result;
    const QModelIndex parent = groupIndex(model, group);
    for (int row = 0; row < model.rowCount(parent); ++row)
        result << model.profileByModelIndex(model.index(row, 0, parent));
    return result;
}

// Builds a profile that the model accepts in each field, so a test can spoil one value and know
// what caused the refusal. The caller keeps ownership; addUserProfile() is handed a reference.
std::unique_ptr<MvProfileItem> userProfile(const QString& name)
{
    auto profile = std::make_unique<MvProfileItem>();
    profile->setName(name);
    profile->setExtension(QStringLiteral(".mp4"));
    profile->setFormatName(QStringLiteral("mp4"));
    profile->setVideoCodec(QStringLiteral("libx264"));
    profile->setWidth(640);
    profile->setHeight(360);
    profile->setFrameRate(25000);
    profile->setVideoParam(900);
    profile->setDisplayAspectNum(16);
    profile->setDisplayAspectDen(9);
    profile->setAudioCodec(QStringLiteral("aac"));
    profile->setAudioParam1(96);
    profile->setChannels(2);
    profile->setAudioParam2(44100);
    profile->setExtraOptions(QStringLiteral("-preset fast"));
    return profile;
}

// A failed open marks the running test as failed but returns just from this helper, so the caller
// carries on.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A file that cannot be opened reads as empty, so compare the result with content that is not
// empty.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The smallest useful set: one group with one profile marked as default. It leaves out size and
// frame rate on purpose, and loadFromFileUsesValidSet() checks the values they then take.
const char* const kOneGroupSet = R"({"groups": [{"name": "Mine", "profiles": [
    {"name": "Tiny", "extension": ".mkv", "formatName": "matroska", "videoCodec": "libx264",
     "audioCodec": "aac", "default": true}]}]})";

} // namespace

class TstProfileModel : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void shippedSetReadsCleanly();
    void shippedGroups();
    void defaultProfile();
    void audioProfilesCarryNoVideo();
    void psp_and_dv_profiles();
    void finalCutProfiles();
    void threeDDefaultsOnlyInTheirGroup();
    void idsAreUniqueAndRoundTrip();
    void lookupsRefuseForeignAndGroupIndexes();
    void keptIndexFollowsItsProfile();
    void modelTesterThroughEdits();
    void rolesAndFlags();

    void userProfilesPersistAcrossModels();
    void deleteSignalsBeforeRowGoes();
    void deleteRefusesShippedProfiles();
    void addRefusesUnusableProfile_data();
    void addRefusesUnusableProfile();
    void addNumbersClashingNames();
    void brokenUserFileIsKeptAside();

    void loadFromFileFallsBack_data();
    void loadFromFileFallsBack();
    void loadFromFileUsesValidSet();
    void loadFromFileNamesSkippedProfiles();

    void copyKeepsValuesButNoGroup();
    void adjustByOutput_data();
    void adjustByOutput();
    void hardwareCodecs_data();
    void hardwareCodecs();
    void encoderForVideoCodec_data();
    void encoderForVideoCodec();
    void icons();

private:
    // Shared by the tests and lives as long as the test object; init() clears it in between.
    QTemporaryDir m_dir;
};

void TstProfileModel::init()
{
    // A fresh preset folder per test.
    QDir dir(m_dir.path());
    // QtTest calls init() before each test function and again before each data row, so rows do not
    // see each other's files either. Subfolders would be left alone.
    for (const QString& entry : dir.entryList(QDir::Files))
        dir.remove(entry);
}

void TstProfileModel::shippedSetReadsCleanly()
{
    // The file is parsed directly first, because a model falls back or skips profiles and could
    // hide a mistake in the shipped set.
    QFile file(MvProfileModel::builtInSetPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QList<MvProfileGroupItem*> groups;
    QString error;
    QStringList notes;
    QVERIFY2(MvProfileSetFile::readSet(file.readAll(), groups, &error, &notes), qPrintable(error));
    // A note stands for something the reader had to pass over, so the shipped set must give none
    // even when reading succeeds.
    QVERIFY2(notes.isEmpty(), qPrintable(notes.join(QLatin1Char('\n'))));
    // readSet() leaves the groups to its caller, who has to delete them.
    qDeleteAll(groups);

    const MvProfileModel model;
    QSet<QString> names;
    for (const MvProfileItem* profile : model.profiles()) {
        QString reason;
        QVERIFY2(profile->isUsable(&reason), qPrintable(profile->name() + QLatin1String(": ") + reason));
        names.insert(profile->name());
    }
    // The set drops duplicates, so equal sizes mean unique names. indexOfProfile() finds profiles
    // by name and depends on that.
    QCOMPARE(names.size(), model.profiles().size());
}

void TstProfileModel::shippedGroups()
{
    const MvProfileModel model;
    // The order is compared as well as the names. These seven rows are also the count that other
    // tests expect when there are no user profiles.
    QCOMPARE(groupNames(model),
             QStringList({"General Video", "Audio", "Devices", "PSP / PS3", "3D Video", "DV", "Final Cut Pro"}));
    for (int row = 0; row < model.rowCount(); ++row)
        QVERIFY(model.rowCount(model.index(row, 0)) > 0);
}

void TstProfileModel::defaultProfile()
{
    const MvProfileModel model;
    const MvProfileItem* profile = model.profileByModelIndex(model.defaultIndex());
    QVERIFY(profile);
    QCOMPARE(profile->name(), QStringLiteral("MP4 Video (H.264 + AAC)"));
    QCOMPARE(profile->extension(), QStringLiteral(".mp4"));
    QCOMPARE(profile->formatName(), QStringLiteral("mp4"));
    QCOMPARE(profile->videoCodec(), QStringLiteral("libx264"));
    QCOMPARE(profile->audioCodec(), QStringLiteral("aac"));
    // -1 stands for no fixed frame rate, unlike 0, which addRefusesUnusableProfile_data() lists as
    // a value to refuse.
    QCOMPARE(profile->frameRate(), -1);
    QCOMPARE(profile->parentGroup()->name(), QStringLiteral("General Video"));
}

void TstProfileModel::audioProfilesCarryNoVideo()
{
    const MvProfileModel model;
    const QList<MvProfileItem*> audio = profilesOf(model, QStringLiteral("Audio"));
    QSet<QString> extensions;
    for (const MvProfileItem* profile : audio) {
        QVERIFY(profile->isAudioOnly());
        QVERIFY(profile->videoCodec().isEmpty());
        QVERIFY(!profile->audioCodec().isEmpty());
        extensions.insert(profile->extension());
    }
    // Whole sets are compared, so an extension that is missing fails and so does one that was
    // added without changing this list.
    QCOMPARE(extensions, QSet<QString>({".mp3", ".m4a", ".flac", ".wav", ".ogg"}));
    const MvProfileItem* m4a = model.profileByModelIndex(model.indexOfProfile(QStringLiteral("M4A Audio (AAC)")));
    QVERIFY(m4a);
    // The muxer does not follow from the extension: an .m4a file is written by the one called
    // ipod.
    QCOMPARE(m4a->formatName(), QStringLiteral("ipod"));
    // The reverse direction: a profile without video placed in another group would fail here.
    for (const MvProfileItem* profile : model.profiles()) {
        if (profile->parentGroup()->name() != QLatin1String("Audio"))
            QVERIFY2(!profile->isAudioOnly(), qPrintable(profile->name()));
    }
}

void TstProfileModel::psp_and_dv_profiles()
{
    const MvProfileModel model;
    const QList<MvProfileItem*> psp = profilesOf(model, QStringLiteral("PSP / PS3"));
    QVERIFY(psp.size() >= 2);
    bool sawPsp = false;
    for (const MvProfileItem* profile : psp) {
        QCOMPARE(profile->formatName(), QStringLiteral("psp"));
        QCOMPARE(profile->extension(), QStringLiteral(".mp4"));
        QCOMPARE(profile->audioCodec(), QStringLiteral("aac"));
        // One profile of this kind is enough; the others in the group may have different codecs or
        // sizes.
        if (profile->videoCodec() == QLatin1String("mpeg4") && profile->width() == 480 && profile->height() == 272)
            sawPsp = true;
    }
    QVERIFY(sawPsp);

    // DV takes exactly 720x576 at 25 fps or 720x480 at 29.97.
    const QList<MvProfileItem*> dv = profilesOf(model, QStringLiteral("DV"));
    QVERIFY(!dv.isEmpty());
    for (const MvProfileItem* profile : dv) {
        QCOMPARE(profile->formatName(), QStringLiteral("dv"));
        QCOMPARE(profile->extension(), QStringLiteral(".dv"));
        QCOMPARE(profile->videoCodec(), QStringLiteral("dvvideo"));
        QCOMPARE(profile->audioCodec(), QStringLiteral("pcm_s16le"));
        QCOMPARE(profile->audioParam2(), 48000);
        QCOMPARE(profile->channels(), 2);
        QCOMPARE(profile->width(), 720);
        // Height and rate are tested as a pair, since 576 lines with 29970 would pass two separate
        // checks and still be no DV format. Rates are in thousandths, so 29970 means 29.97.
        QVERIFY((profile->height() == 576 && profile->frameRate() == 25000)
                || (profile->height() == 480 && profile->frameRate() == 29970));
    }
}

void TstProfileModel::finalCutProfiles()
{
    const MvProfileModel model;
    const QList<MvProfileItem*> finalCut = profilesOf(model, QStringLiteral("Final Cut Pro"));
    QVERIFY(finalCut.size() >= 4);
    for (const MvProfileItem* profile : finalCut) {
        QVERIFY(profile->videoCodec().startsWith(QLatin1String("qtv_")));
        // This codec name has no encoder, as encoderForVideoCodec_data() shows, so a profile with
        // it could not be converted.
        QVERIFY(!profile->videoCodec().startsWith(QLatin1String("qtv_aic")));
        // An empty answer means that no encoder is known for the name.
        QVERIFY(!MvProfileItem::encoderForVideoCodec(profile->videoCodec()).isEmpty());
        QCOMPARE(profile->formatName(), QStringLiteral("mov"));
        QCOMPARE(profile->extension(), QStringLiteral(".mov"));
    }
    // The other groups must name their codecs without the qtv_ prefix.
    for (const MvProfileItem* profile : model.profiles()) {
        if (profile->parentGroup()->name() != QLatin1String("Final Cut Pro"))
            QVERIFY(!profile->videoCodec().startsWith(QLatin1String("qtv_")));
    }
}

void TstProfileModel::threeDDefaultsOnlyInTheirGroup()
{
    const MvProfileModel model;
    QSet<int> types;
    for (const MvProfileItem* profile : model.profiles()) {
        const bool in3D = profile->parentGroup()->name() == QLatin1String("3D Video");
        if (!in3D) {
            // Outside the 3D group type, depth and switch must be zero, so choosing such a profile
            // brings no 3D setting with it.
            QCOMPARE(profile->default3DType(), 0);
            QCOMPARE(profile->default3DDepth(), 0);
            QCOMPARE(profile->default3DSwitch(), 0);
            continue;
        }
        QCOMPARE(profile->formatName(), QStringLiteral("mp4"));
        QVERIFY(profile->default3DDepth() >= 1 && profile->default3DDepth() <= 50);
        types.insert(profile->default3DType());
    }
    // Side by side, top and bottom, and a red/cyan anaglyph.
    QVERIFY(types.contains(1) || types.contains(2));
    QVERIFY(types.contains(3) || types.contains(4));
    QVERIFY(types.contains(10) || types.contains(11) || types.contains(12) || types.contains(13));
}

void TstProfileModel::idsAreUniqueAndRoundTrip()
{
    MvProfileModel model(m_dir.path());
    // A profile is added first so that an id given out after loading is tested along with those
    // from the shipped set.
    QVERIFY(model.addUserProfile(*userProfile(QStringLiteral("Mine"))).isValid());
    QSet<quintptr> ids;
    const QList<QModelIndex> indexes = allIndexes(model);
    // More indexes than groups shows that the walk reached the profiles, so the loop below does
    // not pass on headings alone.
    QVERIFY(indexes.size() > model.rowCount());
    for (const QModelIndex& index : indexes) {
        const quintptr id = index.internalId();
        // Ids fill 16 bits at most, and 0 is kept free to mean no item.
        QVERIFY(id != 0 && id <= 0xFFFF);
        QVERIFY2(!ids.contains(id), "internal ids must be unique");
        ids.insert(id);

        MvProfileModelItem* item = model.modelItemByModelIndexID(id);
        QVERIFY(item);
        QCOMPARE(quintptr(item->id()), id);
        // Goes from index to id to item and back to an equal index, so an id alone is enough to
        // find a row again.
        QCOMPARE(model.indexOfItem(item), index);
        // Depth and type must agree: 1 is a group at the top level, 2 a profile below a group. The
        // cast further down relies on this.
        QCOMPARE(item->itemType(), index.parent().isValid() ? 2 : 1);
        QCOMPARE(item->name(), index.data().toString());
        if (item->itemType() == 2) {
            QCOMPARE(model.profileByModelIndex(index), static_cast<MvProfileItem*>(item));
            QCOMPARE(model.indexOfItem(item->parentGroup()), index.parent());
        }
    }
}

void TstProfileModel::lookupsRefuseForeignAndGroupIndexes()
{
    const MvProfileModel model;
    const MvProfileModel other;
    QVERIFY(!model.profileByModelIndex(QModelIndex()));
    QVERIFY(!model.profileByModelIndex(model.index(0, 0)));
    // This index has a valid row and id, but it belongs to another model, and that alone must make
    // the lookup return null.
    QVERIFY(!model.profileByModelIndex(other.defaultIndex()));
    QVERIFY(!model.modelItemByModelIndexID(0));
    // The low 16 bits equal those of a real id: with id 5 the argument is 0x10005. A lookup that
    // cut the value down to 16 bits would wrongly return the default profile.
    QVERIFY(!model.modelItemByModelIndexID(0x10000 + model.defaultIndex().internalId()));
    QVERIFY(!model.indexOfProfile(QStringLiteral("no such profile")).isValid());
}

void TstProfileModel::keptIndexFollowsItsProfile()
{
    // The task list keeps plain indexes; they must stay good when rows around them change.
    MvProfileModel model(m_dir.path());
    const QModelIndex first = model.addUserProfile(*userProfile(QStringLiteral("First")));
    const QModelIndex second = model.addUserProfile(*userProfile(QStringLiteral("Second")));
    const QModelIndex shipped = model.defaultIndex();
    QCOMPARE(second.row(), 1);
    // Removing "First" moves "Second" from row 1 to row 0. The index kept for "Second" still says
    // row 1, yet its id leads to the right profile.
    QVERIFY(model.deleteUserProfile(first));
    // The id of a deleted profile must lead nowhere, not to whichever profile took over its row.
    QVERIFY(!model.profileByModelIndex(first));
    QCOMPARE(model.profileByModelIndex(second)->name(), QStringLiteral("Second"));
    // Asking the model for the item's index gives the present row, unlike the kept index.
    QCOMPARE(model.indexOfItem(model.profileByModelIndex(second)).row(), 0);
    QCOMPARE(model.profileByModelIndex(shipped), model.profileByModelIndex(model.defaultIndex()));
}

void TstProfileModel::modelTesterThroughEdits()
{
    MvProfileModel model(m_dir.path());
    // The tester listens to the model's signals and checks its structure around each insert,
    // removal and reset, so the calls below need few checks of their own.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const QModelIndex a = model.addUserProfile(*userProfile(QStringLiteral("A")));
    const QModelIndex b = model.addUserProfile(*userProfile(QStringLiteral("B")));
    QVERIFY(a.isValid() && b.isValid());
    QVERIFY(model.deleteUserProfile(a));
    // Looked up again by name, because b was made before the row above it went. This removes the
    // last user profile, and its group goes with it.
    QVERIFY(model.deleteUserProfile(model.indexOfProfile(QStringLiteral("B"))));
    QString error;
    // The expected warning must be announced before the call, and QtTest fails the test if it does
    // not come.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot be opened"));
    QVERIFY(!model.loadFromFile(QStringLiteral("/nonexistent/set.json"), &error));
    model.loadDefaults();
    QVERIFY(model.setPresetDir(m_dir.path()));
}

void TstProfileModel::rolesAndFlags()
{
    const MvProfileModel model;
    const QModelIndex group = model.index(0, 0);
    const QModelIndex profile = model.defaultIndex();
    // Groups are enabled but not selectable: they show as normal headings and cannot be picked.
    // The combo box tests depend on both flags.
    QVERIFY(!(model.flags(group) & Qt::ItemIsSelectable));
    QVERIFY(model.flags(group) & Qt::ItemIsEnabled);
    QVERIFY(model.flags(profile) & Qt::ItemIsSelectable);
    QCOMPARE(profile.data(Qt::DisplayRole).toString(), model.profileByModelIndex(profile)->name());
    QVERIFY(!profile.data(Qt::DecorationRole).value<QIcon>().isNull());
    QVERIFY(!profile.data(MvProfileModel::LargeIconRole).value<QIcon>().isNull());
    // The tooltip must name the codec, which the display text need not do.
    QVERIFY(profile.data(Qt::ToolTipRole).toString().contains(QLatin1String("libx264")));
    QCOMPARE(profile.data(MvProfileModel::ItemTypeRole).toInt(), 2);
    QCOMPARE(group.data(MvProfileModel::ItemTypeRole).toInt(), 1);
    QCOMPARE(quintptr(profile.data(MvProfileModel::ItemIdRole).toInt()), profile.internalId());
}

void TstProfileModel::userProfilesPersistAcrossModels()
{
    {
        // The inner scope ends this model before the next one is built, so what the second one
        // finds must have been read from the file.
        MvProfileModel model(m_dir.path());
        QString error;
        const QModelIndex added = model.addUserProfile(*userProfile(QStringLiteral("My Phone")), &error);
        QVERIFY2(added.isValid(), qPrintable(error));
        QVERIFY(error.isEmpty());
        QVERIFY(model.isUserProfile(added));
        // User profiles go into a group of their own, which exists only while it has something to
        // hold.
        QCOMPARE(added.parent().data().toString(), QStringLiteral("Custom"));
    }
    QVERIFY(QFile::exists(QDir(m_dir.path()).filePath(MvProfileModel::userProfileFileName())));
    {
        MvProfileModel model(m_dir.path());
        const QModelIndex index = model.indexOfProfile(QStringLiteral("My Phone"));
        const MvProfileItem* profile = model.profileByModelIndex(index);
        QVERIFY(profile);
        // Built afresh by the same helper, so the values read back are compared with what was
        // stored and not with a live object.
        const std::unique_ptr<MvProfileItem> expected = userProfile(QStringLiteral("My Phone"));
        QCOMPARE(profile->width(), expected->width());
        QCOMPARE(profile->height(), expected->height());
        QCOMPARE(profile->frameRate(), expected->frameRate());
        QCOMPARE(profile->videoParam(), expected->videoParam());
        QCOMPARE(profile->displayAspectNum(), 16);
        QCOMPARE(profile->audioParam1(), expected->audioParam1());
        QCOMPARE(profile->audioParam2(), expected->audioParam2());
        QCOMPARE(profile->extraOptions(), expected->extraOptions());
        QVERIFY(model.deleteUserProfile(index));
        // Deleting the last user profile takes the group away too, so no empty heading is left.
        QVERIFY(!groupIndex(model, QStringLiteral("Custom")).isValid());
    }
    // A third model shows that the deletion reached the file as well as the model in memory.
    MvProfileModel model(m_dir.path());
    QVERIFY(!model.indexOfProfile(QStringLiteral("My Phone")).isValid());
    QCOMPARE(model.rowCount(), 7);
}

void TstProfileModel::deleteSignalsBeforeRowGoes()
{
    MvProfileModel model(m_dir.path());
    const QModelIndex keep = model.addUserProfile(*userProfile(QStringLiteral("Keep")));
    const QModelIndex gone = model.addUserProfile(*userProfile(QStringLiteral("Gone")));
    // Saved as a plain number, because after the deletion there is no item left to ask.
    const quintptr goneId = gone.internalId();
    QStringList events;
    connect(&model, &MvProfileModel::userprofileDelete, this, [&](const QModelIndex& index) {
        events << QStringLiteral("delete");
        // Listeners compare ids and may still look the profile up.
        QCOMPARE(index.internalId(), goneId);
        QVERIFY(model.profileByModelIndex(index));
        QCOMPARE(model.profileByModelIndex(index)->name(), QStringLiteral("Gone"));
        // Both "Keep" and "Gone" still count here, which proves that the signal comes before the
        // row is taken out.
        QCOMPARE(model.rowCount(index.parent()), 2);
        QVERIFY(model.defaultIndex().isValid());
    });
    connect(&model, &QAbstractItemModel::rowsAboutToBeRemoved, this, [&]() { events << QStringLiteral("remove"); });
    QVERIFY(model.deleteUserProfile(gone));
    // Fixes the order and the number of events: one delete signal, then one removal. Swapping them
    // would leave listeners with an id that finds nothing.
    QCOMPARE(events, QStringList({"delete", "remove"}));
    QVERIFY(!model.modelItemByModelIndexID(goneId));
    QVERIFY(model.profileByModelIndex(keep));
}

void TstProfileModel::deleteRefusesShippedProfiles()
{
    MvProfileModel model(m_dir.path());
    QSignalSpy spy(&model, &MvProfileModel::userprofileDelete);
    // Counted up front, so the end of the test can show that a refused deletion removed nothing.
    const int before = int(model.profiles().size());
    QString error;
    QVERIFY(!model.deleteUserProfile(model.defaultIndex(), &error));
    QVERIFY(!error.isEmpty());
    // A group and an invalid index are refused in the same way as a shipped profile, without a
    // signal.
    QVERIFY(!model.deleteUserProfile(model.index(0, 0)));
    QVERIFY(!model.deleteUserProfile(QModelIndex()));
    QCOMPARE(spy.count(), 0);
    QCOMPARE(int(model.profiles().size()), before);
}

// Each row names one field and a bad value for it; the rest of the profile stays usable.
void TstProfileModel::addRefusesUnusableProfile_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("extension without dot") << "extension" << QVariant("mp4");
    QTest::newRow("no format") << "format" << QVariant("");
    QTest::newRow("codec without encoder") << "videoCodec" << QVariant("qtv_aic");
    QTest::newRow("no video codec") << "videoCodec" << QVariant("");
    QTest::newRow("odd width") << "width" << QVariant(641);
    QTest::newRow("frame rate zero") << "frameRate" << QVariant(0);
    QTest::newRow("unknown 3D type") << "3dType" << QVariant(7);
    QTest::newRow("options without dash") << "extraOptions" << QVariant("preset fast");
    // Options are read as pairs of name and value, so a name with nothing after it is an error.
    QTest::newRow("dangling option") << "extraOptions" << QVariant("-preset");
    QTest::newRow("nine channels") << "channels" << QVariant(9);
    // The name is two spaces rather than an empty string, so the check has to look past blanks.
    QTest::newRow("empty name") << "name" << QVariant("  ");
}

void TstProfileModel::addRefusesUnusableProfile()
{
    QFETCH(QString, field);
    QFETCH(QVariant, value);
    std::unique_ptr<MvProfileItem> profile = userProfile(QStringLiteral("Broken"));
    // Maps the row's field name to its setter. A new field in the table needs a branch here, or
    // the profile stays usable and the test fails because it is accepted.
    if (field == QLatin1String("extension"))
        profile->setExtension(value.toString());
    else if (field == QLatin1String("format"))
        profile->setFormatName(value.toString());
    else if (field == QLatin1String("videoCodec"))
        profile->setVideoCodec(value.toString());
    else if (field == QLatin1String("width"))
        profile->setWidth(value.toInt());
    else if (field == QLatin1String("frameRate"))
        profile->setFrameRate(value.toInt());
    else if (field == QLatin1String("3dType"))
        profile->setDefault3DType(value.toInt());
    else if (field == QLatin1String("extraOptions"))
        profile->setExtraOptions(value.toString());
    else if (field == QLatin1String("channels"))
        profile->setChannels(value.toInt());
    else if (field == QLatin1String("name"))
        profile->setName(value.toString());

    MvProfileModel model(m_dir.path());
    const int rows = model.rowCount();
    QString error;
    QVERIFY(!model.addUserProfile(*profile, &error).isValid());
    QVERIFY(!error.isEmpty());
    QCOMPARE(model.rowCount(), rows);
    // A refused profile must not touch the disk either. The folder was empty at the start, so the
    // file existing at all would mean a write.
    QVERIFY(!QFile::exists(QDir(m_dir.path()).filePath(MvProfileModel::userProfileFileName())));
}

void TstProfileModel::addNumbersClashingNames()
{
    MvProfileModel model(m_dir.path());
    const QModelIndex a = model.addUserProfile(*userProfile(QStringLiteral("Clip")));
    // The second "Clip" becomes "Clip(1)". Names must differ across the whole model and not just
    // among user profiles, so the shipped name below is numbered too.
    const QModelIndex b = model.addUserProfile(*userProfile(QStringLiteral("Clip")));
    std::unique_ptr<MvProfileItem> shippedName = userProfile(QStringLiteral("MP4 Video (H.264 + AAC)"));
    const QModelIndex c = model.addUserProfile(*shippedName);
    QCOMPARE(a.data().toString(), QStringLiteral("Clip"));
    QCOMPARE(b.data().toString(), QStringLiteral("Clip(1)"));
    QCOMPARE(c.data().toString(), QStringLiteral("MP4 Video (H.264 + AAC)(1)"));
    // A copy of the default profile is not a second default.
    MvProfileItem copy(*model.profileByModelIndex(model.defaultIndex()));
    model.addUserProfile(copy);
    // The default must still be in its shipped group after the copy has been added.
    QCOMPARE(model.defaultIndex().parent().data().toString(), QStringLiteral("General Video"));
}

void TstProfileModel::brokenUserFileIsKeptAside()
{
    const QString path = QDir(m_dir.path()).filePath(MvProfileModel::userProfileFileName());
    // The text breaks off inside a string, as a file does when writing it was interrupted.
    const QByteArray garbage("{\"profiles\": [ {\"name\": \"Half");
    writeFile(path, garbage);

    // Built without a folder, so that setPresetDir() is the call that meets the broken file and
    // its result and message can be checked.
    MvProfileModel model;
    QString error;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not all be read"));
    QVERIFY(!model.setPresetDir(m_dir.path(), &error));
    QVERIFY(error.contains(QLatin1String("userprofiles.json")));
    // The seven shipped groups remain and no group for user profiles appears: a bad user file
    // costs nothing but its own profiles.
    QCOMPARE(model.rowCount(), 7);
    QVERIFY(model.defaultIndex().isValid());
    // The copy must match byte for byte, so that the user can still rescue something from it.
    QCOMPARE(readFile(path + QLatin1String(".broken")), garbage);

    // Adding now writes a good file; the broken text survives in its copy.
    QVERIFY(model.addUserProfile(*userProfile(QStringLiteral("After"))).isValid());
    // A new model reads the replaced file, which shows that it is well formed again.
    MvProfileModel reread(m_dir.path());
    QVERIFY(reread.indexOfProfile(QStringLiteral("After")).isValid());
    QCOMPARE(readFile(path + QLatin1String(".broken")), garbage);
}

void TstProfileModel::loadFromFileFallsBack_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("not json") << QByteArray("profiles = many");
    // The first 60 bytes end inside the first profile, so the brackets stay open and the text is
    // no valid JSON.
    QTest::newRow("cut short") << QByteArray(kOneGroupSet).left(60);
    QTest::newRow("array") << QByteArray("[1, 2]");
    QTest::newRow("no groups") << QByteArray("{\"profiles\": []}");
    QTest::newRow("group without profiles") << QByteArray("{\"groups\": [{\"name\": \"Empty\", \"profiles\": []}]}");
    // The extension lacks its dot, so the single profile is unusable and nothing is left to load.
    // One usable profile would turn this into a success with a message.
    QTest::newRow("only unusable profiles")
        << QByteArray("{\"groups\": [{\"name\": \"Bad\", \"profiles\": [{\"name\": \"X\", \"extension\": \"mp4\"}]}]}");
    QTest::newRow("wrong value type")
        << QByteArray("{\"groups\": [{\"name\": \"Bad\", \"profiles\": [{\"name\": \"X\", \"extension\": \".mp4\","
                      " \"formatName\": \"mp4\", \"videoCodec\": \"libx264\", \"width\": \"wide\"}]}]}");
    // Empty content is the sign for not writing the file at all.
    QTest::newRow("missing file") << QByteArray();
}

void TstProfileModel::loadFromFileFallsBack()
{
    QFETCH(QByteArray, content);
    const QString path = QDir(m_dir.path()).filePath(QStringLiteral("set.json"));
    // In the row without content the path stays free, because init() has just emptied the folder.
    if (!content.isEmpty())
        writeFile(path, content);

    // Start from another set, so that falling back to the built-in one shows.
    const QString goodPath = QDir(m_dir.path()).filePath(QStringLiteral("good.json"));
    writeFile(goodPath, kOneGroupSet);
    MvProfileModel model;
    QVERIFY(model.loadFromFile(goodPath, nullptr));
    // One profile now, many after the fallback: the count tells the two sets apart.
    QCOMPARE(int(model.profiles().size()), 1);
    const int defaultCount = int(MvProfileModel().profiles().size());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("built-in profiles are used instead"));
    QString error;
    QVERIFY(!model.loadFromFile(path, &error));
    QVERIFY(error.contains(QLatin1String("built-in profiles are used instead")));
    // The whole built-in set must be back; keeping the set loaded before would leave a count of 1.
    QCOMPARE(int(model.profiles().size()), defaultCount);
    QCOMPARE(model.profileByModelIndex(model.defaultIndex())->name(), QStringLiteral("MP4 Video (H.264 + AAC)"));
}

void TstProfileModel::loadFromFileUsesValidSet()
{
    const QString path = QDir(m_dir.path()).filePath(QStringLiteral("set.json"));
    writeFile(path, kOneGroupSet);
    // The user profile is added before the other set is loaded, to show that loading replaces the
    // shipped groups but keeps what the user made.
    MvProfileModel model(m_dir.path());
    model.addUserProfile(*userProfile(QStringLiteral("Kept")));
    QString error;
    QVERIFY2(model.loadFromFile(path, &error), qPrintable(error));
    QVERIFY(error.isEmpty());
    // The group of user profiles comes after the groups of the loaded set.
    QCOMPARE(groupNames(model), QStringList({"Mine", "Custom"}));
    const MvProfileItem* tiny = model.profileByModelIndex(model.defaultIndex());
    QVERIFY(tiny);
    QCOMPARE(tiny->name(), QStringLiteral("Tiny"));
    // Fields missing from the file get neutral values: -1 for no fixed frame rate and 0 for no
    // fixed width.
    QCOMPARE(tiny->frameRate(), -1);
    QCOMPARE(tiny->width(), 0);
    QVERIFY(model.indexOfProfile(QStringLiteral("Kept")).isValid());
}

void TstProfileModel::loadFromFileNamesSkippedProfiles()
{
    const QString path = QDir(m_dir.path()).filePath(QStringLiteral("set.json"));
    writeFile(path, R"({"groups": [{"name": "Mixed", "profiles": [
        {"name": "Good", "extension": ".mp3", "formatName": "mp3", "audioOnly": true, "audioCodec": "libmp3lame"},
        {"name": "Odd Size", "extension": ".mp4", "formatName": "mp4", "videoCodec": "libx264", "width": 641, "height": 480}
    ]}]})");
    MvProfileModel model;
    QString error;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Odd Size"));
    // Loading succeeds with a message in this case: true says that the set is in use, and the text
    // names what was left out. Callers should not take a message as failure.
    QVERIFY(model.loadFromFile(path, &error));
    QVERIFY(error.contains(QLatin1String("Odd Size")));
    QCOMPARE(int(model.profiles().size()), 1);
    // No profile in the file is marked as default, and the one that was kept takes that place.
    QCOMPARE(model.profileByModelIndex(model.defaultIndex())->name(), QStringLiteral("Good"));
}

void TstProfileModel::copyKeepsValuesButNoGroup()
{
    const MvProfileModel model;
    for (const MvProfileItem* original : model.profiles()) {
        const MvProfileItem copy(*original);
        QCOMPARE(copy.name(), original->name());
        // The id is copied too, so a copy can still be traced to the profile it came from.
        QCOMPARE(copy.id(), original->id());
        // The copy belongs neither to a group nor to a QObject parent, so whoever makes it owns
        // it, as with the stack object here.
        QVERIFY(!copy.parentGroup());
        QVERIFY(!copy.parent());
        QCOMPARE(copy.extension(), original->extension());
        QCOMPARE(copy.formatName(), original->formatName());
        QCOMPARE(copy.isAudioOnly(), original->isAudioOnly());
        QCOMPARE(copy.videoCodec(), original->videoCodec());
        QCOMPARE(copy.width(), original->width());
        QCOMPARE(copy.height(), original->height());
        QCOMPARE(copy.frameRate(), original->frameRate());
        QCOMPARE(copy.videoParam(), original->videoParam());
        QCOMPARE(copy.displayAspectNum(), original->displayAspectNum());
        QCOMPARE(copy.displayAspectDen(), original->displayAspectDen());
        QCOMPARE(copy.audioCodec(), original->audioCodec());
        QCOMPARE(copy.audioParam1(), original->audioParam1());
        QCOMPARE(copy.channels(), original->channels());
        QCOMPARE(copy.audioParam2(), original->audioParam2());
        QCOMPARE(copy.extraOptions(), original->extraOptions());
        QCOMPARE(copy.default3DType(), original->default3DType());
        QCOMPARE(copy.default3DDepth(), original->default3DDepth());
        QCOMPARE(copy.default3DSwitch(), original->default3DSwitch());
    }
}

void TstProfileModel::adjustByOutput_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<bool>("nullOutput");
    QTest::addColumn<bool>("adopted");
    QTest::newRow("same format") << QByteArray("mp4") << false << true;
    // Format names are compared without regard to case.
    QTest::newRow("same format, other case") << QByteArray("MP4") << false << true;
    QTest::newRow("other format") << QByteArray("webm") << false << false;
    // The empty format leaves the record's name blank, as in a record that was zeroed and not
    // filled in.
    QTest::newRow("record never filled") << QByteArray() << false << false;
    QTest::newRow("no record") << QByteArray("mp4") << true << false;
}

void TstProfileModel::adjustByOutput()
{
    QFETCH(QByteArray, format);
    QFETCH(bool, nullOutput);
    QFETCH(bool, adopted);

    const MvProfileModel model;
    const MvProfileItem* original = model.profileByModelIndex(model.defaultIndex());
    // Works on a copy, as the items in the model are shared; the last check confirms that the
    // original did not change.
    MvProfileItem profile(*original);

    COOutput output;
    // Fields not set below are zero, and the name strings start out empty.
    std::memset(&output, 0, sizeof(output));
    copyRecordString(output.formatName, format);
    copyRecordString(output.videoCodecName, QByteArray("mpeg4"));
    copyRecordString(output.audioCodecName, QByteArray("libmp3lame"));
    // A value that differs from the profile's own, so that taking it over by mistake would show in
    // the comparison further down.
    copyRecordString(output.extraOptions, QByteArray("-flags2 cudae"));
    output.width = 1280;
    output.height = 720;
    output.frameRate = 29970;
    output.videoParam = 3000;
    output.displayAspectNum = 16;
    output.displayAspectDen = 9;
    output.audioParam1 = 256;
    output.channels = 6;
    output.audioParam2 = 48000;
    // adjustByOutput() has to manage without an input record; the values come from the output
    // record.
    CIInput* input = nullptr;

    profile.adjustByOutput(input, nullOutput ? nullptr : &output);
    // With another format or no record the profile must stay as it was. The width of 1280 in the
    // record differs from the profile's 0, so a wrong adoption would show.
    if (!adopted) {
        QCOMPARE(profile.videoCodec(), original->videoCodec());
        QCOMPARE(profile.width(), original->width());
        QCOMPARE(profile.frameRate(), original->frameRate());
        QCOMPARE(profile.audioParam1(), original->audioParam1());
        return;
    }
    QCOMPARE(profile.videoCodec(), QStringLiteral("mpeg4"));
    QCOMPARE(profile.width(), 1280);
    QCOMPARE(profile.height(), 720);
    QCOMPARE(profile.frameRate(), 29970);
    QCOMPARE(profile.videoParam(), 3000);
    QCOMPARE(profile.displayAspectNum(), 16);
    QCOMPARE(profile.displayAspectDen(), 9);
    QCOMPARE(profile.audioCodec(), QStringLiteral("libmp3lame"));
    QCOMPARE(profile.audioParam1(), 256);
    QCOMPARE(profile.channels(), 6);
    QCOMPARE(profile.audioParam2(), 48000);
    // What identifies the profile, and switches a prepared record carries, stay the profile's.
    QCOMPARE(profile.formatName(), original->formatName());
    QCOMPARE(profile.extension(), original->extension());
    QCOMPARE(profile.extraOptions(), original->extraOptions());
    QCOMPARE(profile.name(), original->name());
    // The model's own profile is untouched.
    QCOMPARE(original->width(), 0);
}

void TstProfileModel::hardwareCodecs_data()
{
    QTest::addColumn<QString>("codec");
    QTest::addColumn<bool>("cuda");
    QTest::addColumn<bool>("ati");
    QTest::newRow("libx264") << "libx264" << true << true;
    // Codec names are trimmed and compared without regard to case.
    QTest::newRow("h264 upper case, spaces") << " H264 " << true << true;
    // A plain H.264 name suits both kinds of hardware, while the name of a hardware encoder suits
    // just its own kind.
    QTest::newRow("nvenc") << "h264_nvenc" << true << false;
    QTest::newRow("amf") << "h264_amf" << false << true;
    QTest::newRow("mpeg4") << "mpeg4" << false << false;
    QTest::newRow("vp9") << "libvpx-vp9" << false << false;
    QTest::newRow("prores") << "qtv_prores_422" << false << false;
    QTest::newRow("empty") << "" << false << false;
}

void TstProfileModel::hardwareCodecs()
{
    QFETCH(QString, codec);
    QFETCH(bool, cuda);
    QFETCH(bool, ati);
    // An empty profile is enough, because the answer depends on the codec passed in and not on the
    // profile's own.
    const MvProfileItem profile;
    QCOMPARE(profile.isCUDASupportVideoCodec(codec), cuda);
    QCOMPARE(profile.isATISupportVideoCodec(codec), ati);
}

void TstProfileModel::encoderForVideoCodec_data()
{
    QTest::addColumn<QString>("codec");
    QTest::addColumn<QString>("encoder");
    QTest::newRow("ffmpeg name") << "libx264" << "libx264";
    // Several names lead to one encoder, so the encoder's name does not tell which variant was
    // meant.
    QTest::newRow("prores 422") << "qtv_prores_422" << "prores_ks";
    QTest::newRow("prores hq") << "qtv_prores_hq" << "prores_ks";
    QTest::newRow("dv") << "qtv_dv" << "dvvideo";
    QTest::newRow("hdv") << "qtv_hdv_1080i" << "mpeg2video";
    QTest::newRow("xdcam ex") << "qtv_xdcam_ex_1080i" << "mpeg2video";
    QTest::newRow("xdcam hd422") << "qtv_xdcam_hd422_1080i" << "mpeg2video";
    QTest::newRow("imx") << "qtv_imx_50" << "mpeg2video";
    QTest::newRow("aic has none") << "qtv_aic" << "";
    // An unknown name with the qtv_ prefix gives an empty string instead of being passed on as if
    // it were an ffmpeg encoder.
    QTest::newRow("unknown qtv") << "qtv_something" << "";
}

void TstProfileModel::encoderForVideoCodec()
{
    QFETCH(QString, codec);
    QFETCH(QString, encoder);
    QCOMPARE(MvProfileItem::encoderForVideoCodec(codec), encoder);
}

void TstProfileModel::icons()
{
    const MvProfileModel model;
    const MvProfileItem* profile = model.profileByModelIndex(model.defaultIndex());
    QVERIFY(!profile->icon().isNull());
    const QList<QSize> sizes = profile->iconLarge().availableSizes();
    // The large icon has a single size, so the comparison of pixels below uses it without scaling.
    QCOMPARE(sizes.size(), 1);
    QVERIFY(sizes.first().width() >= 48);
    QVERIFY(!profile->icon().availableSizes().contains(sizes.first()) || sizes.first().width() > 32);
    // Different badges for different formats.
    const MvProfileItem* mp3 = model.profileByModelIndex(model.indexOfProfile(QStringLiteral("MP3 Audio")));
    QVERIFY(mp3);
    // Both are drawn at the same size, so a difference comes from the picture itself and not from
    // its dimensions.
    QVERIFY(profile->iconLarge().pixmap(sizes.first()).toImage() != mp3->iconLarge().pixmap(sizes.first()).toImage());
}

// Icons and pixmaps need a GUI application object, so the variant without a GUI would not do here.
QTEST_MAIN(TstProfileModel)
#include "tst_profile_model.moc"
