/*
 * Drives a profile combo box with simulated mouse clicks and key presses, and checks what it
 * shows, what it emits and when its popup closes. Each test builds its own box over one shared
 * model that the tests here only read; the test that deletes a profile makes a separate model in a
 * temporary folder, so the shared rows stay as loaded. Tests that use the popup show the box and
 * wait for it to be exposed before opening the popup. Their signal spies are attached after the
 * starting profile is set, so they count just what the simulated user causes.
 */
#include "profiles/mvprofilebox.h"
#include "profiles/mvprofileitem.h"
#include "profiles/mvprofilemodel.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

namespace {

// Rows are counted inside their group, so the group's index has to be made first and passed as the
// parent.
QModelIndex profileAt(const MvProfileModel& model, int group, int row)
{
    return model.index(row, 0, model.index(group, 0));
}

// The popup's tree, laid out and shown.
QAbstractItemView* openPopup(MvProfileBox& box)
{
    box.showPopup();
    QAbstractItemView* view = box.view();
    // QVERIFY would return from this helper alone, so a popup that never appears is reported as
    // null for the calling test to check.
    if (!QTest::qWaitForWindowExposed(view->window()))
        return nullptr;
    return view;
}

void clickRow(QAbstractItemView* view, const QModelIndex& index)
{
    // A row outside the visible part has a rectangle outside the viewport, and a click there would
    // miss it.
    view->scrollTo(index);
    const QPoint centre = view->visualRect(index).center();
    // visualRect() is in viewport coordinates, so both events go to the viewport. The move lets
    // the view see the pointer on the row before the press.
    QTest::mouseMove(view->viewport(), centre);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
}

} // namespace

class TstProfileBox : public QObject
{
    Q_OBJECT

private slots:
    void showsGivenProfile();
    void showsNothingForNonProfiles_data();
    void showsNothingForNonProfiles();
    void pickingInPopupEmits();
    void groupsCannotBePicked();
    void enterOnGroupKeepsProfile();
    void keysStepAcrossGroups();
    void samePickDoesNotEmit();
    void deletedCurrentFallsBackToDefault();
    void showModes();
    void paintsBothModes();

private:
    // Tests must not edit this model, since they share it and expect the shipped groups at fixed
    // rows.
    MvProfileModel m_model;
};

void TstProfileBox::showsGivenProfile()
{
    MvProfileBox box;
    const QModelIndex index = profileAt(m_model, 1, 2);
    // Attached before the model is set, so that a signal sent by the setter itself would be
    // counted.
    QSignalSpy spy(&box, &MvProfileBox::currentItemIndexChanged);
    box.setProfileModel(&m_model, index);
    QCOMPARE(box.profileModel(), &m_model);
    QCOMPARE(box.currentItemIndex(), index);
    QCOMPARE(box.currentText(), m_model.profileByModelIndex(index)->name());
    QCOMPARE(spy.count(), 0);

    // Setting it again, with another profile, neither duplicates the model nor emits.
    const QModelIndex other = m_model.defaultIndex();
    box.setProfileModel(&m_model, other);
    QCOMPARE(box.currentItemIndex(), other);
    QCOMPARE(box.currentText(), m_model.profileByModelIndex(other)->name());
    QCOMPARE(spy.count(), 0);
}

void TstProfileBox::showsNothingForNonProfiles_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("invalid index") << 0;
    QTest::newRow("group") << 1;
    QTest::newRow("other model's profile") << 2;
}

void TstProfileBox::showsNothingForNonProfiles()
{
    QFETCH(int, kind);
    // Kind 0 leaves the index invalid. For kind 2 the index names a real profile, but one of
    // another model, so its row alone does not show that it must be refused.
    const MvProfileModel other;
    QModelIndex index;
    if (kind == 1)
        index = m_model.index(2, 0);
    else if (kind == 2)
        index = other.defaultIndex();
    MvProfileBox box;
    box.setProfileModel(&m_model, index);
    QVERIFY(!box.currentItemIndex().isValid());
    QCOMPARE(box.currentText(), QString());
}

void TstProfileBox::pickingInPopupEmits()
{
    MvProfileBox box;
    box.setProfileModel(&m_model, m_model.defaultIndex());
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QSignalSpy spy(&box, &MvProfileBox::currentItemIndexChanged);

    QAbstractItemView* view = openPopup(box);
    QVERIFY(view);
    QVERIFY(qobject_cast<QTreeView*>(view));
    QCOMPARE(view->objectName(), QStringLiteral("profileTreeView"));
    const QModelIndex target = profileAt(m_model, 3, 1);
    QVERIFY(m_model.profileByModelIndex(target));
    clickRow(view, target);

    // One click must give one signal, although it consists of a press and a release and also moves
    // the view's current row.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<QModelIndex>(), target);
    QCOMPARE(box.currentItemIndex(), target);
    QCOMPARE(box.currentText(), m_model.profileByModelIndex(target)->name());
    // The popup may close a little after the click has been handled, so this polls instead of
    // looking once.
    QTRY_VERIFY(!view->window()->isVisible());
}

void TstProfileBox::groupsCannotBePicked()
{
    MvProfileBox box;
    box.setProfileModel(&m_model, m_model.defaultIndex());
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QSignalSpy spy(&box, &MvProfileBox::currentItemIndexChanged);

    QAbstractItemView* view = openPopup(box);
    QVERIFY(view);
    clickRow(view, m_model.index(1, 0));
    QCOMPARE(spy.count(), 0);
    QCOMPARE(box.currentItemIndex(), m_model.defaultIndex());
    // A click on a heading must leave the popup open, so the user can go on to choose a profile.
    QVERIFY(view->window()->isVisible());
    box.hidePopup();
}

void TstProfileBox::enterOnGroupKeepsProfile()
{
    MvProfileBox box;
    box.setProfileModel(&m_model, m_model.defaultIndex());
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QSignalSpy spy(&box, &MvProfileBox::currentItemIndexChanged);

    QAbstractItemView* view = openPopup(box);
    QVERIFY(view);
    // Groups are enabled though not selectable, so the view accepts one as its current row. Return
    // would then make a plain combo box take that row.
    view->setCurrentIndex(m_model.index(4, 0));
    QTest::keyClick(view, Qt::Key_Return);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(box.currentItemIndex(), m_model.defaultIndex());
    QCOMPARE(box.currentText(), m_model.profileByModelIndex(m_model.defaultIndex())->name());
}

void TstProfileBox::keysStepAcrossGroups()
{
    MvProfileBox box;
    const QModelIndex firstGroup = m_model.index(0, 0);
    // Taken from the row count, so the test still holds when profiles are added to the first
    // group.
    const QModelIndex last = m_model.index(m_model.rowCount(firstGroup) - 1, 0, firstGroup);
    box.setProfileModel(&m_model, last);
    QSignalSpy spy(&box, &MvProfileBox::currentItemIndexChanged);

    QTest::keyClick(&box, Qt::Key_Down);
    const QModelIndex next = profileAt(m_model, 1, 0);
    QCOMPARE(box.currentItemIndex(), next);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<QModelIndex>(), next);

    QTest::keyClick(&box, Qt::Key_Up);
    QCOMPARE(box.currentItemIndex(), last);
    QTest::keyClick(&box, Qt::Key_Home);
    QCOMPARE(box.currentItemIndex(), profileAt(m_model, 0, 0));
    // Down, Up and Home gave one signal each. This needs more than one profile in the first group,
    // or Home would have had nowhere to go.
    QCOMPARE(spy.count(), 3);
    // At the first profile Up goes nowhere and says nothing.
    QTest::keyClick(&box, Qt::Key_Up);
    QCOMPARE(spy.count(), 3);
    QTest::keyClick(&box, Qt::Key_End);
    QCOMPARE(m_model.profileByModelIndex(box.currentItemIndex()), m_model.profiles().last());
}

void TstProfileBox::samePickDoesNotEmit()
{
    MvProfileBox box;
    box.setProfileModel(&m_model, m_model.defaultIndex());
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QSignalSpy spy(&box, &MvProfileBox::currentItemIndexChanged);
    QAbstractItemView* view = openPopup(box);
    QVERIFY(view);
    clickRow(view, m_model.defaultIndex());
    QCOMPARE(spy.count(), 0);
    QCOMPARE(box.currentItemIndex(), m_model.defaultIndex());
}

void TstProfileBox::deletedCurrentFallsBackToDefault()
{
    QTemporaryDir dir;
    MvProfileModel model(dir.path());
    // A copy of the default profile is usable as it stands, so a new name is enough to add it.
    MvProfileItem mine(*model.profileByModelIndex(model.defaultIndex()));
    mine.setName(QStringLiteral("Mine"));
    const QModelIndex added = model.addUserProfile(mine);
    QVERIFY(added.isValid());

    MvProfileBox box;
    box.setProfileModel(&model, added);
    QCOMPARE(box.currentText(), QStringLiteral("Mine"));
    QSignalSpy spy(&box, &MvProfileBox::currentItemIndexChanged);
    QVERIFY(model.deleteUserProfile(added));
    QCOMPARE(box.currentItemIndex(), model.defaultIndex());
    QCOMPARE(box.currentText(), model.profileByModelIndex(model.defaultIndex())->name());
    // The fallback is silent: code that follows the signal does not hear of it from the box.
    QCOMPARE(spy.count(), 0);
}

void TstProfileBox::showModes()
{
    MvProfileBox box;
    box.setProfileModel(&m_model, m_model.defaultIndex());
    QCOMPARE(box.showMode(), 1);
    const int compactHeight = box.sizeHint().height();

    box.setShowMode(2);
    QCOMPARE(box.showMode(), 2);
    QVERIFY(box.sizeHint().height() > compactHeight);
    // The height may be set through the size hint or as a fixed minimum; either one will do.
    QVERIFY(box.minimumSizeHint().height() >= 48 || box.minimumHeight() >= 48);
    QVERIFY(box.iconSize().height() > 16);

    box.setShowMode(3);
    // An unknown mode is ignored and the last valid one, 2, stays in force.
    QCOMPARE(box.showMode(), 2);
    box.setShowMode(1);
    QCOMPARE(box.showMode(), 1);
    QCOMPARE(box.sizeHint().height(), compactHeight);
}

void TstProfileBox::paintsBothModes()
{
    MvProfileBox box;
    box.setProfileModel(&m_model, m_model.defaultIndex());
    box.resize(240, 60);
    for (int mode : {1, 2}) {
        box.setShowMode(mode);
        const QImage image = box.grab().toImage();
        QVERIFY(!image.isNull());
        // grab() draws the box without showing it. Its image is measured in device pixels, so 240
        // expects a pixel ratio of 1.
        QCOMPARE(image.width(), 240);
    }
}

QTEST_MAIN(TstProfileBox)
#include "tst_profile_box.moc"
