/*
 * Checks how input files are accepted by their suffix and how the accepted suffixes are offered in
 * a file dialog. Table-driven tests feed single extensions and whole paths to a filter with the
 * default list, another takes the dialog string apart and compares it with that list, and the last
 * one gives a list of its own. No state is shared, as each test builds its own filter.
 */
#include "profiles/mvfileinputfilter.h"

#include <QtTest>

class TstProfileInputFilter : public QObject
{
    Q_OBJECT

private slots:
    void extensions_data();
    void extensions();
    void paths_data();
    void paths();
    void dialogFilter();
    void ownList();
};

void TstProfileInputFilter::extensions_data()
{
    QTest::addColumn<QString>("ext");
    QTest::addColumn<bool>("accepted");
    const char* accepted[] = {"mp4", "m4v", "mov", "mkv", "webm", "avi", "wmv", "asf", "flv", "mpg", "mpeg",
                              "vob", "ts", "m2ts", "mts", "3gp", "ogv", "ogg", "mp3", "m4a", "aac", "flac",
                              "wav", "wma", "ac3", "dts", "opus", "mxf", "dv", "cue"};
    for (const char* ext : accepted)
        QTest::newRow(ext) << QString::fromLatin1(ext) << true;
    QTest::newRow("upper case") << "MP4" << true;
    QTest::newRow("mixed case with dot") << ".MkV" << true;
    QTest::newRow("dot") << ".cue" << true;
    QTest::newRow("surrounding spaces") << " avi " << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("only a dot") << "." << false;
    QTest::newRow("text") << "txt" << false;
    QTest::newRow("program") << "exe" << false;
    QTest::newRow("picture") << "png" << false;
    QTest::newRow("dvd ifo") << "ifo" << false;
    // An extension has to match an entry as a whole. Neither half of "mp4.exe" is looked at alone,
    // and "mp" or "mp44" do not pass for being close to "mp4".
    QTest::newRow("two suffixes") << "mp4.exe" << false;
    QTest::newRow("prefix of one") << "mp" << false;
    QTest::newRow("longer than one") << "mp44" << false;
}

void TstProfileInputFilter::extensions()
{
    QFETCH(QString, ext);
    QFETCH(bool, accepted);
    const MvFileInputFilter filter;
    QCOMPARE(filter.isInputFileExtSupported(ext), accepted);
}

void TstProfileInputFilter::paths_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("plain") << "/media/clips/holiday.MOV" << true;
    // Just the part after the last dot counts: this path is judged by mkv, and clip.mp4.txt below
    // by txt.
    QTest::newRow("dots in name") << "/media/a.b.c/show.s01.mkv" << true;
    QTest::newRow("no suffix") << "/media/clips/README" << false;
    QTest::newRow("hidden suffix") << "/media/clip.mp4.txt" << false;
}

void TstProfileInputFilter::paths()
{
    QFETCH(QString, path);
    QFETCH(bool, accepted);
    QCOMPARE(MvFileInputFilter().isInputFileSupported(path), accepted);
}

void TstProfileInputFilter::dialogFilter()
{
    const QString filter = MvFileInputFilter().fileDialogFilter();
    QVERIFY(filter.startsWith(QLatin1String("Media files (*.mp4 ")));
    QVERIFY(filter.endsWith(QLatin1String(");;All files (*)")));
    QVERIFY(filter.contains(QLatin1String(" *.cue")));
    QCOMPARE(filter.count(QLatin1String(";;")), 1);
    // Every accepted extension is offered, and nothing else.
    const QString patterns = filter.section(QLatin1Char('('), 1, 1).section(QLatin1Char(')'), 0, 0);
    QStringList offered = patterns.split(QLatin1Char(' '));
    for (QString& pattern : offered) {
        QVERIFY(pattern.startsWith(QLatin1String("*.")));
        pattern.remove(0, 2);
    }
    // Comparing lists also fixes the order, so the dialog shows the extensions as the default list
    // has them.
    QCOMPARE(offered, MvFileInputFilter::defaultExtensions());
}

void TstProfileInputFilter::ownList()
{
    MvFileInputFilter filter({QStringLiteral(".MP4"), QStringLiteral("mp4"), QStringLiteral(""),
                              QStringLiteral("a.b"), QStringLiteral(" Cue ")});
    // ".MP4" loses its dot and capitals, the second "mp4" is a duplicate, the empty entry and
    // "a.b" with its inner dot are dropped, and " Cue " is trimmed.
    QCOMPARE(filter.extensions(), QStringList({"mp4", "cue"}));
    QVERIFY(filter.isInputFileExtSupported(QStringLiteral("CUE")));
    QVERIFY(!filter.isInputFileExtSupported(QStringLiteral("mkv")));
    QCOMPARE(filter.fileDialogFilter(), QStringLiteral("Media files (*.mp4 *.cue);;All files (*)"));
}

QTEST_GUILESS_MAIN(TstProfileInputFilter)
#include "tst_profile_inputfilter.moc"
