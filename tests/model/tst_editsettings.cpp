// The editors' settings value: each page's equality sees that page's changes and no other's,
// what a page leaves unused is no difference, and writing a page into a record touches that
// page's fields only.
#include "model/mvcrophelper.h"
#include "model/mveditsettings.h"
#include "model/mvwatermarkhelper.h"

#include "engine/mediarecords.h"

#include <QTest>

#include <cstring>
#include <functional>
#include <memory>

namespace {

// The tests take a settings value from a record and two helpers, change it, compare it page by
// page and write pages back. The page number ties the parts together: samePage picks the
// comparison, writePage picks the writer, and every entry of changes() names the page it belongs
// to. All tests start from the values in editedRecord, keptProportions and textMark, and changes()
// is written against those values. Loops run from 0 up to PageCount, so it must stay last, and a
// new page needs a case in both switches.
enum Page { Effect, Volume, Trim, Crop, Watermark, Stereo, PageCount };

// A page without a case counts as different, so the tests fail for a page that was added to the
// enum but not here.
bool samePage(const MvEditSettings& a, const MvEditSettings& b, int page)
{
    switch (page) {
    case Effect:
        return a.sameEffect(b);
    case Volume:
        return a.sameVolume(b);
    case Trim:
        return a.sameTrim(b);
    case Crop:
        return a.sameCrop(b);
    case Watermark:
        return a.sameWatermark(b);
    case Stereo:
        return a.same3D(b);
    default:
        return false;
    }
}

// One setting a person can change, and the page it belongs to.
struct Change
{
    const char* name;
    // Holds a Page value, kept as int to match the loop counters and samePage.
    int page;
    // Must leave the settings different from editedSettings on its own page and on no other.
    std::function<void(MvEditSettings&)> apply;
};

// The list is built once and lives to the end of the run, so references into it stay valid.
// Entries are applied singly in one test and all in turn in another, so they must not cancel each
// other out. The amounts depend on the starting values: contrast goes from -5 to -6, zoom mode
// from 1 to 4, and the watermark is switched off because it starts on. An entry that sets a value
// already there would change nothing and fail its row.
const QList<Change>& changes()
{
    static const QList<Change> all = {
        { "brightness", Effect, [](MvEditSettings& s) { s.effect.brightness += 1; } },
        { "contrast", Effect, [](MvEditSettings& s) { s.effect.contrast -= 1; } },
        { "hue", Effect, [](MvEditSettings& s) { s.effect.hue += 1; } },
        { "saturation", Effect, [](MvEditSettings& s) { s.effect.saturation += 1; } },
        { "deinterlace", Effect, [](MvEditSettings& s) { s.effect.deinterlace = !s.effect.deinterlace; } },
        { "volume", Volume, [](MvEditSettings& s) { s.volume += 3; } },
        { "trim start", Trim, [](MvEditSettings& s) { s.trim.start += 0.04; } },
        { "trim length", Trim, [](MvEditSettings& s) { s.trim.length -= 0.04; } },
        { "crop left", Crop, [](MvEditSettings& s) { s.crop.rect.translate(2, 0); } },
        { "crop height", Crop, [](MvEditSettings& s) { s.crop.rect.setHeight(s.crop.rect.height() - 2); } },
        { "zoom mode", Crop, [](MvEditSettings& s) { s.crop.zoomMode = 4; } },
        { "kept proportions", Crop, [](MvEditSettings& s) { s.crop.keepAspectRatio = false; } },
        { "proportion mode", Crop, [](MvEditSettings& s) { s.crop.aspectRatioMode = 2; } },
        { "watermark on", Watermark, [](MvEditSettings& s) { s.watermark.enabled = false; } },
        { "watermark text", Watermark, [](MvEditSettings& s) { s.watermark.text += QLatin1Char('!'); } },
        { "watermark font", Watermark, [](MvEditSettings& s) { s.watermark.font.setBold(!s.watermark.font.bold()); } },
        { "watermark colour", Watermark, [](MvEditSettings& s) { s.watermark.color = Qt::red; } },
        { "watermark mode", Watermark, [](MvEditSettings& s) { s.watermark.textMode = false; } },
        { "watermark place", Watermark, [](MvEditSettings& s) { s.watermark.area.translate(0, 1); } },
        { "watermark size", Watermark, [](MvEditSettings& s) { s.watermark.area.setWidth(7); } },
        { "transparency", Watermark, [](MvEditSettings& s) { s.watermark.transparency = 80; } },
        { "3D type", Stereo, [](MvEditSettings& s) { s.stereo.type = 12; } },
        { "3D depth", Stereo, [](MvEditSettings& s) { s.stereo.depth += 1; } },
        { "3D eyes", Stereo, [](MvEditSettings& s) { s.stereo.switchLeftRight = !s.stereo.switchLeftRight; } },
    };
    return all;
}

// A 10 s 320x240 source with something set on every page.
std::unique_ptr<CIInputBase> editedRecord()
{
    auto record = std::make_unique<CIInputBase>();
    // Whatever is not set below reads as zero; the left and right eye switch is expected to be off
    // for this reason.
    std::memset(record.get(), 0, sizeof(CIInputBase));
    copyRecordString(record->filePath, QByteArray("ufile:/media/clip.mp4"));
    // The trim below, 1.5 s plus 4.25 s, ends at 5.75 s and so stays inside the source. The whole
    // source case uses this same length.
    record->mediaInfo.duration = 10.0;
    record->mediaInfo.hasVideo = 1;
    record->mediaInfo.width = 320;
    record->mediaInfo.height = 240;
    // Belongs to no page, so it shows whether writing a page disturbs the rest of the record.
    record->audioStreamId = 1;
    record->effect.brightness = 10;
    record->effect.contrast = -5;
    record->effect.hue = 3;
    record->effect.saturation = 20;
    record->effect.deinterlace = 1;
    // Volume shares the effect structure with the picture effects but is a page of its own, so
    // writing either page must leave the other's fields alone.
    record->effect.volume = 300;
    record->trimStart = 1.5;
    record->trimLength = 4.25;
    record->crop = CICrop{ 8, 6, 300, 220 };
    record->zoomMode = 1;
    // The record holds only the place and the transparency. Whether the mark is on, its text, font
    // and colour come from the helper.
    record->waterMark.left = 13;
    record->waterMark.top = 29;
    record->waterMark.width = 40;
    record->waterMark.height = 20;
    record->waterMark.transparency = 30;
    // The flag and the output type are set together; write3D has to keep the two in step.
    record->flags = CI_FLAG_3D;
    record->video3D.output3DType = 1;
    record->video3D.depth = 5;
    return record;
}

// These two choices are read from the helper, while the crop rectangle and the zoom mode are read
// from the record.
MvCropHelper keptProportions()
{
    MvCropHelper helper;
    helper.keepAspectRatio = true;
    helper.aspectRatioMode = 1;
    return helper;
}

// Text and picture are both filled in although the mark is in text mode, so that the tests can
// change the one not in use.
MvWatermarkHelper textMark()
{
    MvWatermarkHelper helper;
    helper.enabled = true;
    helper.textMode = true;
    helper.text = QStringLiteral("Mark");
    helper.color = Qt::white;
    helper.pictureFile = QStringLiteral("/pictures/logo.png");
    return helper;
}

// The record and both helpers are gone once this returns, so callers rely on the settings standing
// on their own.
MvEditSettings editedSettings()
{
    const MvCropHelper crop = keptProportions();
    const MvWatermarkHelper mark = textMark();
    return MvEditSettings::of(*editedRecord(), &crop, &mark);
}

// The record and the helpers are changed in place. An unknown page writes nothing.
void writePage(const MvEditSettings& settings, int page, CIInputBase& record,
               MvCropHelper& crop, MvWatermarkHelper& mark)
{
    switch (page) {
    case Effect:
        settings.writeEffect(record);
        break;
    case Volume:
        settings.writeVolume(record);
        break;
    case Trim:
        settings.writeTrim(record);
        break;
    case Crop:
        settings.writeCrop(record, crop);
        break;
    case Watermark:
        // This page lives in two places, so it takes two writes; with only one of them it would
        // read back half old and half new.
        settings.writeWatermarkPlace(record);
        settings.writeWatermarkChoices(mark);
        break;
    case Stereo:
        settings.write3D(record);
        break;
    default:
        break;
    }
}

} // namespace

class TstEditSettings : public QObject
{
    Q_OBJECT

private slots:
    void readsEveryPageOfTheRecord();
    void oneChangeDiffersOnItsPageOnly_data();
    void oneChangeDiffersOnItsPageOnly();
    void writingAPageTouchesOnlyItsFields_data();
    void writingAPageTouchesOnlyItsFields();
    void unusedChoicesAreNoDifference_data();
    void unusedChoicesAreNoDifference();
    void threeDOffClearsTheFlag();
};

void TstEditSettings::readsEveryPageOfTheRecord()
{
    const MvEditSettings settings = editedSettings();
    QCOMPARE(settings.effect.brightness, 10.0);
    QCOMPARE(settings.effect.contrast, -5.0);
    QCOMPARE(settings.effect.hue, 3.0);
    QCOMPARE(settings.effect.saturation, 20.0);
    QVERIFY(settings.effect.deinterlace);
    QCOMPARE(settings.volume, 300);
    QCOMPARE(settings.trim.start, 1.5);
    QCOMPARE(settings.trim.length, 4.25);
    QCOMPARE(settings.crop.rect, QRect(8, 6, 300, 220));
    QCOMPARE(settings.crop.zoomMode, 1);
    QVERIFY(settings.crop.keepAspectRatio);
    QCOMPARE(settings.crop.aspectRatioMode, 1);
    QVERIFY(settings.watermark.enabled && settings.watermark.textMode);
    QCOMPARE(settings.watermark.text, QStringLiteral("Mark"));
    QCOMPARE(settings.watermark.area, QRect(13, 29, 40, 20));
    QCOMPARE(settings.watermark.transparency, 30);
    QCOMPARE(settings.stereo.type, 1);
    QCOMPARE(settings.stereo.depth, 5);
    QVERIFY(!settings.stereo.switchLeftRight);
}

// Rows carry an index into changes(), so a new entry there becomes a new row by itself.
void TstEditSettings::oneChangeDiffersOnItsPageOnly_data()
{
    QTest::addColumn<int>("change");
    for (int n = 0; n < changes().size(); ++n)
        QTest::newRow(changes().at(n).name) << n;
}

void TstEditSettings::oneChangeDiffersOnItsPageOnly()
{
    QFETCH(int, change);
    const Change& what = changes().at(change);
    const MvEditSettings before = editedSettings();
    MvEditSettings after = before;
    what.apply(after);
    // For the hue entry, the effect page must differ and the other five must be equal. Both
    // directions are asked, so a comparison that looks at one side only is caught.
    for (int page = 0; page < PageCount; ++page) {
        QCOMPARE(samePage(before, after, page), page != what.page);
        QCOMPARE(samePage(after, before, page), page != what.page);
    }
    // The comparison of the whole value must notice the change too, whichever page it is on.
    QVERIFY(before != after);
}

void TstEditSettings::writingAPageTouchesOnlyItsFields_data()
{
    QTest::addColumn<int>("page");
    // The cast matters: the column is declared as int, and Qt Test checks the type of the data put
    // into it.
    QTest::newRow("effects") << int(Effect);
    QTest::newRow("volume") << int(Volume);
    QTest::newRow("trim") << int(Trim);
    QTest::newRow("crop") << int(Crop);
    QTest::newRow("watermark") << int(Watermark);
    QTest::newRow("3D") << int(Stereo);
}

// Settings that differ from the record on every page, written one page at a time: the record
// reads back with that page as written and every other page, and the source's description, as
// it was.
void TstEditSettings::writingAPageTouchesOnlyItsFields()
{
    QFETCH(int, page);
    const std::unique_ptr<CIInputBase> original = editedRecord();
    MvCropHelper crop = keptProportions();
    MvWatermarkHelper mark = textMark();
    const MvEditSettings before = MvEditSettings::of(*original, &crop, &mark);
    MvEditSettings changed = before;
    for (const Change& change : changes())
        change.apply(changed);
    // If a page did not differ here, the checks below could not tell a written page from an
    // untouched one.
    for (int other = 0; other < PageCount; ++other)
        QVERIFY(!samePage(before, changed, other));

    // Writing goes to a copy, and the original stays as it was for the byte comparisons at the
    // end.
    auto record = std::make_unique<CIInputBase>(*original);
    writePage(changed, page, *record, crop, mark);
    // Reads back through the same helpers that writePage may have changed, since some of the crop
    // and watermark choices are not in the record.
    const MvEditSettings written = MvEditSettings::of(*record, &crop, &mark);
    for (int other = 0; other < PageCount; ++other) {
        // With the trim page written, the result equals the changed settings on trim only and the
        // old settings on the other five pages.
        QCOMPARE(samePage(written, changed, other), other == page);
        QCOMPARE(samePage(written, before, other), other != page);
    }
    QCOMPARE(std::memcmp(&record->mediaInfo, &original->mediaInfo, sizeof(AVFileMediaInfo)), 0);
    QCOMPARE(std::memcmp(record->filePath, original->filePath, sizeof(original->filePath)), 0);
    QCOMPARE(record->audioStreamId, original->audioStreamId);
}

// These words steer the test: a choice that starts with "off" also switches the watermark off.
void TstEditSettings::unusedChoicesAreNoDifference_data()
{
    QTest::addColumn<QString>("choice");
    QTest::newRow("text of a watermark that is off") << "off text";
    QTest::newRow("picture of a watermark that is off") << "off picture";
    QTest::newRow("mode of a watermark that is off") << "off mode";
    QTest::newRow("picture of a text watermark") << "text picture";
    QTest::newRow("text of a picture watermark") << "picture text";
    QTest::newRow("proportion mode without kept proportions") << "free proportions";
    QTest::newRow("whole source stored as no length") << "whole source";
}

void TstEditSettings::unusedChoicesAreNoDifference()
{
    QFETCH(QString, choice);
    const std::unique_ptr<CIInputBase> record = editedRecord();
    MvCropHelper crop = keptProportions();
    MvWatermarkHelper mark = textMark();
    // The helpers are set up before the settings are read, so both values agree that the choice is
    // unused and differ only in the choice itself.
    if (choice.startsWith(QLatin1String("off")))
        mark.enabled = false;
    if (choice == QLatin1String("picture text"))
        mark.textMode = false;
    if (choice == QLatin1String("free proportions"))
        crop.keepAspectRatio = false;
    const MvEditSettings a = MvEditSettings::of(*record, &crop, &mark);
    MvEditSettings b = a;
    if (choice == QLatin1String("off text") || choice == QLatin1String("picture text"))
        b.watermark.text = QStringLiteral("Other");
    else if (choice == QLatin1String("off picture") || choice == QLatin1String("text picture"))
        b.watermark.pictureFile = QStringLiteral("/pictures/other.png");
    else if (choice == QLatin1String("off mode"))
        b.watermark.textMode = false;
    else if (choice == QLatin1String("free proportions"))
        b.crop.aspectRatioMode = 3;
    // Compares two readings of one record instead of a and b: start 0 with length 0, and start 0
    // with length 10, the full duration. Both mean the whole source, so they must be equal.
    if (choice == QLatin1String("whole source")) {
        record->trimStart = 0;
        record->trimLength = 0;
        const MvEditSettings stored = MvEditSettings::of(*record, &crop, &mark);
        record->trimLength = 10.0;
        QVERIFY(stored == MvEditSettings::of(*record, &crop, &mark));
        return;
    }
    QVERIFY(a == b);
}

void TstEditSettings::threeDOffClearsTheFlag()
{
    MvEditSettings settings = editedSettings();
    // This record starts with the flag set and output type 1, so the first write has something to
    // clear.
    const std::unique_ptr<CIInputBase> record = editedRecord();
    settings.stereo = MvEditSettings::Stereo();
    settings.write3D(*record);
    QCOMPARE(record->flags & CI_FLAG_3D, 0);
    QCOMPARE(record->video3D.output3DType, 0);
    // The same record is used again, now without the flag, so the second write has to set it.
    settings.stereo.type = 12;
    settings.write3D(*record);
    // The cast gives both sides the same type, which QCOMPARE asks for.
    QCOMPARE(record->flags & CI_FLAG_3D, int(CI_FLAG_3D));
}

QTEST_MAIN(TstEditSettings)
#include "tst_editsettings.moc"
