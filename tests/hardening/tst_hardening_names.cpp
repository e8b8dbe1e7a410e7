// Files and profiles named like markup, as the window, the editor's part chooser and the
// profile list show them: every label and tool tip reads the name exactly as it is written.

#include "editorfixtures.h"

#include "host/mvconverterwindow.h"
#include "session/mvtasklistsaver.h"

#include "editing/mvvideoeditorex.h"
#include "model/mvvideoitem.h"
#include "model/mvvideomodel.h"
#include "model/mvvideomodelitemcontainer.h"

#include "framework/joresourcemgr.h"
#include "framework/joscriptedmessageanswerer.h"
#include "framework/josettings.h"
#include "profiles/mvprofileitem.h"
#include "profiles/mvprofilemodel.h"
#include "support/testmedia.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

#include <memory>

namespace {

// A file name holds no "/", so no closing tag: Qt still takes a text that starts like a tag
// for markup.
// Items are named after their files, without the extension.
const QStringList kNames{ QStringLiteral("<b>x&amp;"), QStringLiteral("<u>y&lt;z") };

// The text a person reads, as Qt renders it.
QString shownText(Qt::TextFormat format, const QString& text)
{
    // Rich text is rendered in every case and AutoText only when Qt's own guess takes it for
    // markup. Text of the remaining formats comes back untouched, as it is read letter for letter.
    if (!(format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text))))
        return text;
    QTextDocument document;
    document.setHtml(text);
    // Rendering drops the tags and resolves the entities, so a raw "<b>x&amp;" comes out as "x&",
    // while a name that was escaped first comes out as it was written.
    return document.toPlainText();
}

// Looks at the texts a person reads under a widget; names must read as written wherever they
// appear, as they are or escaped.
class NameWalk
{
public:
    explicit NameWalk(const QStringList& names)
        : m_names(names)
    {
    }

    // Collects the widgets first, then checks what each one can show: its tool tip, a label's
    // text, a combo box's entry tool tips and an item view's model. Results pile up in faults and
    // carriers, so several walks can share one object.
    void walk(const QWidget* root)
    {
        // findChildren() returns descendants at every depth but not the widget it is called on, so
        // the root is put in by hand.
        QList<const QWidget*> widgets{ root };
        for (const QWidget* child : root->findChildren<QWidget*>())
            widgets << child;
        for (const QWidget* widget : widgets) {
            // A tool tip has no format property and Qt guesses whether it is markup, hence
            // AutoText here and for the entry tool tips below.
            check(widget->objectName() + QLatin1String(" tool tip"), Qt::AutoText, widget->toolTip());
            if (const auto* label = qobject_cast<const QLabel*>(widget))
                check(label->objectName(), label->textFormat(), label->text());
            if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
                // Entry tool tips live in the item data and not in a widget's property, so the
                // check above does not reach them.
                for (int entry = 0; entry < combo->count(); ++entry)
                    check(combo->objectName() + QLatin1String(" entry tool tip"), Qt::AutoText,
                          combo->itemData(entry, Qt::ToolTipRole).toString());
            }
            // A view may have no model yet; walkModel() returns at once for a null one.
            if (const auto* view = qobject_cast<const QAbstractItemView*>(widget))
                walkModel(view->objectName(), view->model(), QModelIndex());
        }
    }

    // Visits every cell under parent, depth first, and checks its tool tip only. The cell's
    // display text is not looked at here.
    void walkModel(const QString& where, const QAbstractItemModel* model, const QModelIndex& parent)
    {
        if (!model)
            return;
        for (int row = 0; row < model->rowCount(parent); ++row) {
            for (int column = 0; column < model->columnCount(parent); ++column) {
                const QModelIndex index = model->index(row, column, parent);
                check(where + QLatin1String(" entry tool tip"), Qt::AutoText,
                      model->data(index, Qt::ToolTipRole).toString());
                // By Qt's convention children hang under column 0; descending from each column
                // could visit the same rows more than once.
                if (column == 0)
                    walkModel(where, model, index);
            }
        }
    }

    // Must be empty after a walk. That alone proves little, since a walk that met no name leaves
    // it empty too, so the tests look at carriers as well.
    QStringList faults;
    QStringList carriers;   // the names that were seen, once per text

private:
    // Sorts a text by what happens to each name in it. If the rendered text still holds the name,
    // it is a carrier; if only the raw text does, markup swallowed it and that is a fault. An
    // AutoText "<b>x&amp;" is shown as "x&", so it is a fault, while the same string in a
    // PlainText label is a carrier. Texts without the name count for neither.
    void check(const QString& where, Qt::TextFormat format, const QString& text)
    {
        const QString shown = shownText(format, text);
        for (const QString& name : m_names) {
            if (shown.contains(name))
                carriers << name;
            else if (text.contains(name))
                faults << where + QLatin1String(" renders markup in \"") + name + QLatin1String("\": ") + text;
        }
    }

    QStringList m_names;
};

// Puts one copy of the test clip in the folder per name. A single failure gives an empty list,
// which the callers catch by comparing the size with 2. QFile::copy() does not overwrite, so the
// folder must not hold these names already.
QStringList copiesNamed(const QString& folder, const QStringList& names)
{
    QStringList paths;
    const QString clip = TestMedia::videoWithAudio();
    for (const QString& name : names) {
        const QString path = QDir(folder).filePath(name + QStringLiteral(".mp4"));
        if (clip.isEmpty() || !QFile::copy(clip, path))
            return {};
        paths << path;
    }
    return paths;
}

} // namespace

class TstHardeningNames : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void windowShowsNamesAsText();
    void partChooserShowsNamesAsText();
    void profileToolTipsShowNamesAsText();

private:
    // Held by pointer so that init() can replace it before each test; the previous folder is
    // deleted when its object goes.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TstHardeningNames::initTestCase()
{
    // Redirects the standard paths to test locations, which keeps the user's own settings and data
    // out of the run.
    QStandardPaths::setTestModeEnabled(true);
    JoResourceMgr::instance()->setProductResourceRoot(QStringLiteral(MV_RESOURCE_DIR));
    // The clip is made here once so that a failure shows its reason; copiesNamed() would only
    // return an empty list.
    QVERIFY2(!TestMedia::videoWithAudio().isEmpty(), qPrintable(TestMedia::lastError()));
}

void TstHardeningNames::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Settings go into the fresh folder, so nothing one test stores there reaches the next.
    JoSettings::setStorageDir(m_dir->filePath(QStringLiteral("settings")));
}

// The list of tasks with its columns and tool tips, a merge of both files and the labels
// around it.
void TstHardeningNames::windowShowsNamesAsText()
{
    const QStringList files = copiesNamed(m_dir->path(), kNames);
    QCOMPARE(files.size(), 2);
    // Declared before the window and therefore destroyed after it.
    JoScriptedMessageAnswerer answerer;
    MvConverterWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.addFiles(files);
    // The rows may arrive after addFiles() has returned, so the wait comes before rows 0 and 1 are
    // used for the merge.
    QTRY_COMPARE(window.videoModel()->rowCount(), 2);
    MvVideoModel* model = window.videoModel();
    QVERIFY(model->appendMergedItem({ model->index(0, 0), model->index(1, 0) }));
    QTRY_COMPARE(model->rowCount(), 3);

    NameWalk walk(kNames);
    walk.walk(&window);
    // The task model is also walked directly, so its tool tips are checked whichever model the
    // window's views hold.
    walk.walkModel(QStringLiteral("task model"), model, QModelIndex());
    QVERIFY2(walk.faults.isEmpty(), qPrintable(walk.faults.join(QLatin1Char('\n'))));
    for (const QString& name : kNames)
        QVERIFY2(walk.carriers.contains(name), qPrintable(name));
}

void TstHardeningNames::partChooserShowsNamesAsText()
{
    const QStringList files = copiesNamed(m_dir->path(), kNames);
    QCOMPARE(files.size(), 2);
    EditorModel model;
    MvVideoItem* first = model.addFile(files.at(0), EditorFixtures::kMp4);
    MvVideoItem* second = model.addFile(files.at(1), EditorFixtures::kMp4);
    QVERIFY(first && second);
    QVERIFY(model.model()->appendMergedItem({ model.indexOf(first), model.indexOf(second) }));
    // The merged item was appended, so it is the last row.
    MvVideoModelItem* merged = model.model()->rootItem()->item(model.model()->rowCount() - 1);
    QVERIFY(merged);
    MvVideoEditorEx panel;
    QVERIFY(panel.setEditItem(merged));
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));

    NameWalk walk(kNames);
    walk.walk(&panel);
    QVERIFY2(walk.faults.isEmpty(), qPrintable(walk.faults.join(QLatin1Char('\n'))));
    for (const QString& name : kNames)
        QVERIFY2(walk.carriers.contains(name), qPrintable(name));
}

// What a profile file names is shown as it is written.
void TstHardeningNames::profileToolTipsShowNamesAsText()
{
    const QString path = m_dir->filePath(QStringLiteral("set.json"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The names hold no quotes or backslashes and can go into the JSON unescaped. Passing both to
    // one arg() call fills the two markers in a single pass, so nothing in the first name could be
    // taken for a marker.
    file.write(QStringLiteral(R"({"groups": [{"name": "%1", "profiles": [
        {"name": "%2", "extension": ".mkv", "formatName": "matroska", "videoCodec": "libx264",
         "audioCodec": "aac", "default": true}]}]})")
                   .arg(kNames.at(0), kNames.at(1))
                   .toUtf8());
    // Closing flushes the text to disk before the model reads the file by its path.
    file.close();
    MvProfileModel profiles;
    QString error;
    QVERIFY2(profiles.loadFromFile(path, &error), qPrintable(error));

    NameWalk walk(kNames);
    walk.walkModel(QStringLiteral("profile model"), &profiles, QModelIndex());
    QVERIFY2(walk.faults.isEmpty(), qPrintable(walk.faults.join(QLatin1Char('\n'))));
    // Only the group's name has to turn up in a tool tip. The profile's name is still checked for
    // faults wherever it appears.
    QVERIFY2(walk.carriers.contains(kNames.at(0)), "no tool tip shows the group's name");
}

QTEST_MAIN(TstHardeningNames)
#include "tst_hardening_names.moc"
