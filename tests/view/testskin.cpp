/*
 * Writes one-colour PNG files into a temporary directory and passes their paths to the view's
 * picture setters. A test applies the skin to a view, grabs the drawn viewport and compares pixels
 * with the colour constants. The files live in m_dir, which Qt deletes together with the TestSkin
 * object, so the skin has to outlive any use of the paths it gave out.
 */
#include "testskin.h"

#include "view/mvvideoview.h"

#include <QImage>
#include <QStringList>

const QColor TestSkin::play(0, 0, 255);
const QColor TestSkin::playHover(0, 0, 128);
const QColor TestSkin::pause(255, 0, 255);
const QColor TestSkin::pauseHover(128, 0, 128);
const QColor TestSkin::setting(0, 255, 0);
const QColor TestSkin::remove(0, 128, 0);
const QColor TestSkin::moveUp(255, 255, 0);
const QColor TestSkin::moveUpDisabled(128, 128, 0);
const QColor TestSkin::moveDown(0, 255, 255);
const QColor TestSkin::moveDownDisabled(0, 128, 128);
const QColor TestSkin::partial(255, 128, 0);
const QColor TestSkin::type2D(10, 200, 30);
const QColor TestSkin::type3D(200, 10, 30);
const QColor TestSkin::typeAudio(30, 10, 200);
const QColor TestSkin::text(255, 0, 0);
const QColor TestSkin::separator(40, 40, 40);

TestSkin::TestSkin() = default;

// The name alone decides the file, so a second call with the same name overwrites the earlier
// picture, whatever its colour or size.
QString TestSkin::solid(const QString& name, const QColor& colour, const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    const QString path = m_dir.filePath(name + QLatin1String(".png"));
    image.save(path);
    return path;
}

// Joins the paths with '*' in the order of the list, and that order decides which state each
// picture stands for. The parts "lp" and "lph" give a text of the form dir/lp.png*dir/lph.png.
QString TestSkin::set(const QList<QPair<QString, QColor>>& parts, const QSize& size)
{
    QStringList paths;
    for (const auto& part : parts)
        paths << solid(part.first, part.second, size);
    return paths.join(QLatin1Char('*'));
}

void TestSkin::apply(MvVideoView* view)
{
    const QSize button(16, 14);
    view->setListItemPlayImage(set({{"lp", play}, {"lph", playHover}}, QSize(32, 32)));
    view->setListItemPauseImage(set({{"lpa", pause}, {"lpah", pauseHover}}, QSize(32, 32)));
    view->setReportItemPlayImage(set({{"rp", play}, {"rph", playHover}}, QSize(16, 16)));
    view->setReportItemPauseImage(set({{"rpa", pause}, {"rpah", pauseHover}}, QSize(16, 16)));
    // darker() without an argument halves the brightness, which keeps the second picture distinct
    // from the first without another constant.
    view->setItemProfileSettingImage(set({{"ps", setting}, {"psh", setting.darker()}}, button));
    view->setItemDeleteImage(set({{"del", remove}, {"delh", remove.darker()}}, button));
    view->setItemMoveUpImage(
        set({{"up", moveUp}, {"uph", moveUp.darker()}, {"upd", moveUpDisabled}}, button));
    view->setItemMoveDownImage(
        set({{"dn", moveDown}, {"dnh", moveDown.darker()}, {"dnd", moveDownDisabled}}, button));
    view->setItemCheckboxImage(
        set({{"chk", Qt::black}, {"unchk", Qt::white}, {"part", partial}}, QSize(12, 12)));
    // All three separator pictures share one colour, so a pixel test finds the line whichever of
    // them is drawn.
    view->setItemSeperatorLine(
        set({{"sep", separator}, {"seph", separator}, {"seps", separator}}, QSize(2, 40)));
    view->setThumbOutput2DImage(solid("t2", type2D, QSize(32, 32)));
    view->setThumbOutput2DImageSmall(solid("t2s", type2D, QSize(21, 18)));
    view->setThumbOutput3DImage(solid("t3", type3D, QSize(32, 32)));
    view->setThumbOutput3DImageSmall(solid("t3s", type3D, QSize(21, 18)));
    view->setThumbOutputAudioImage(solid("ta", typeAudio, QSize(32, 32)));
    view->setThumbOutputAudioImageSmall(solid("tas", typeAudio, QSize(21, 18)));
    // One red serves every text state in both modes, so no state can be told from another by its
    // text colour.
    view->setItemFontColor(text);
    view->setItemFontColorH(text);
    view->setItemFontColorS(text);
    view->setItemFontColorI(text);
    view->setReportItemFontColor(text);
    view->setReportItemFontColorH(text);
    view->setReportItemFontColorS(text);
    view->setReportItemFontColorI(text);
}
