/*
 * Turns edits of the watermark controls into a mark for the engine. Area and transparency are kept
 * in the working settings, the switch, mode, text, font, colour and picture in a helper;
 * markRecord() joins the two into the engine's record. Edits normally end in announceChange(),
 * which sends that record, scaled, to the previewer and emits changed(). A text mark is first
 * rendered to a picture file that lives as long as the page. m_guard is set while code fills the
 * controls, so that their signals are not taken for edits. Until setSettings() has supplied
 * settings and a source, edits are ignored.
 */
#include "editing/mvwatermarkpage.h"

#include "model/mveditsettings.h"

#include "controls/jovideooperationviewer.h"
#include "engine/mediapreviewer.h"
#include "engine/mediarecords.h"
#include "framework/jomessagebox.h"

#include <QCheckBox>
#include <QColor>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFontDialog>
#include <QImage>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

namespace {

// Built on each call and not held in a global, because a QFont needs the application object, which
// does not exist yet while globals are initialised. The constructor and reset() share it.
QFont defaultFont()
{
    return QFont(QStringLiteral("Arial"), 48, QFont::Bold);
}

const QColor kDefaultColor(255, 255, 255, 255);
const int kDefaultTransparency = 50;

// Asks for the text's colour, starting from *color. The text is always drawn opaque. True when
// another colour was chosen, which is then in *color.
bool chooseTextColor(QWidget* parent, QColor* color)
{
    // Kept to tell a real choice from the colour the dialog started with.
    const QColor initial = *color;
    QColor chosen = QColorDialog::getColor(initial, parent);
    // An invalid colour means the dialog was cancelled.
    if (!chosen.isValid() || chosen == initial)
        return false;
    chosen.setAlpha(255);
    // Compared again because forcing the alpha can turn the choice into the present colour: white
    // with alpha 128 becomes opaque white, which is no change if *color is already that.
    if (chosen == *color)
        return false;
    *color = chosen;
    return true;
}

} // namespace

// The binding is given the address of m_guard, so it and the page share one guard. The previewer
// comes as a function because the panel creates it late and may release it; a stored pointer could
// go stale. As a child of the panel, the page is deleted with it.
MvWatermarkPage::MvWatermarkPage(const Widgets& widgets,
                                 std::function<MediaPreviewer*()> previewer, QWidget* panel)
    : QObject(panel)
    , m_widgets(widgets)
    , m_previewer(std::move(previewer))
    , m_panel(panel)
    , m_spins(widgets.left, widgets.top, widgets.width, widgets.height, widgets.viewer, &m_guard,
              false)
{
    // The file must be prepared before any text is rendered; the destructor removes it.
    m_helper.prepareTextImageFile();
    m_helper.font = defaultFont();
    m_helper.color = kDefaultColor;

    connect(m_widgets.enable, &QCheckBox::stateChanged, this, &MvWatermarkPage::onEnableChanged);
    connect(m_widgets.textMode, &QRadioButton::toggled, this,
            &MvWatermarkPage::onTextModeToggled);
    connect(m_widgets.pictureMode, &QRadioButton::toggled, this,
            &MvWatermarkPage::onPictureModeToggled);
    // textEdited is emitted for typing but not for setText(), so refresh() and reset() do not
    // reach this handler.
    connect(m_widgets.text, &QLineEdit::textEdited, this, &MvWatermarkPage::onTextEdited);
    connect(m_widgets.font, &QAbstractButton::clicked, this, &MvWatermarkPage::onFontClicked);
    connect(m_widgets.color, &QAbstractButton::clicked, this, &MvWatermarkPage::onColorClicked);
    connect(m_widgets.pictureSelect, &QAbstractButton::clicked, this,
            &MvWatermarkPage::onPictureSelectClicked);
    // Each connection captures its own field by value, so one handler serves all four spin boxes.
    for (const MvEditGeometry::CropField field :
         { MvEditGeometry::CropLeft, MvEditGeometry::CropTop, MvEditGeometry::CropWidth,
           MvEditGeometry::CropHeight })
        connect(m_spins.spinBox(field), qOverload<int>(&QSpinBox::valueChanged), this,
                [this, field](int value) { spinChanged(field, value); });
    connect(m_widgets.transparency, qOverload<int>(&QSpinBox::valueChanged), this,
            &MvWatermarkPage::onTransparencyChanged);
    connect(m_widgets.viewer, &JoVideoOperationViewer::focusRectChanged, this,
            &MvWatermarkPage::onViewerRectChanged);
}

MvWatermarkPage::~MvWatermarkPage()
{
    m_helper.removeTextImageFile();
}

// Settings and source are stored both or not at all. That is why the other methods test only
// m_settings before they use m_source. The output may still be null while something is loaded.
void MvWatermarkPage::setSettings(MvEditSettings* settings, const CIInput* source,
                                  const COOutput* output)
{
    m_settings = source ? settings : nullptr;
    m_source = settings ? source : nullptr;
    // Reads m_settings, so it has to follow the assignment above.
    m_output = m_settings ? output : nullptr;
}

// Builds a new record on each call and needs m_settings to be set. The braces zero the fields that
// are not filled in here.
AVWaterMark MvWatermarkPage::markRecord()
{
    const MvEditSettings::Watermark& working = m_settings->watermark;
    AVWaterMark mark{};
    mark.left = working.area.left();
    mark.top = working.area.top();
    mark.width = working.area.width();
    mark.height = working.area.height();
    mark.transparency = working.transparency;
    // The file is selected anew each time, so a change of mode, picture or textImageFailed takes
    // effect with the next record.
    m_helper.selectEngineFile(mark);
    return mark;
}

// The counterpart of markRecord(). The record's file is not stored, because it is worked out from
// the helper again.
void MvWatermarkPage::storeMark(const AVWaterMark& mark)
{
    m_settings->watermark.area = QRect(mark.left, mark.top, mark.width, mark.height);
    m_settings->watermark.transparency = mark.transparency;
}

void MvWatermarkPage::setArea(const QSize& area)
{
    m_area = area;
}

QSize MvWatermarkPage::area() const
{
    return m_area;
}

// Only remembers the scale; nothing is sent until the next sendWatermark().
void MvWatermarkPage::setPreviewScale(double x, double y)
{
    m_previewScaleX = x;
    m_previewScaleY = y;
}

// Copies the item's mark field by field, because plain assignment would also replace
// textImageFile, the path of the page's own picture file. The image itself is copied last, and the
// result tells whether that worked.
bool MvWatermarkPage::loadFrom(const MvWatermarkHelper& itemMark)
{
    m_helper.enabled = itemMark.enabled;
    m_helper.textMode = itemMark.textMode;
    m_helper.text = itemMark.text;
    m_helper.font = itemMark.font;
    m_helper.color = itemMark.color;
    m_helper.pictureFile = itemMark.pictureFile;
    m_helper.relativeLeft = itemMark.relativeLeft;
    m_helper.relativeTop = itemMark.relativeTop;
    m_helper.relativeWidth = itemMark.relativeWidth;
    m_helper.relativeHeight = itemMark.relativeHeight;
    m_helper.textImageFailed = itemMark.textImageFailed;
    return m_helper.copyTextImageFrom(itemMark);
}

// Changes made through this reference are neither shown nor announced; the caller has to see to
// that.
MvWatermarkHelper& MvWatermarkPage::helper()
{
    return m_helper;
}

const MvWatermarkHelper& MvWatermarkPage::helper() const
{
    return m_helper;
}

const MvRectSpinBinding& MvWatermarkPage::spins() const
{
    return m_spins;
}

// Shows the settings and the helper on the controls without announcing a change. Does nothing
// while no settings are set.
void MvWatermarkPage::refresh()
{
    if (!m_settings)
        return;
    const AVWaterMark mark = markRecord();
    // Saved and put back rather than cleared, so that a refresh inside another guarded stretch
    // leaves that one in force.
    const bool guard = m_guard;
    m_guard = true;
    m_widgets.enable->setChecked(m_helper.enabled);
    m_widgets.textMode->setChecked(m_helper.textMode);
    m_widgets.pictureMode->setChecked(!m_helper.textMode);
    m_widgets.text->setText(m_helper.text);
    m_widgets.picture->setText(m_helper.pictureFile);
    // Ranges before values: setValue() clamps to the range in force, which may still be that of a
    // smaller area.
    m_widgets.left->setRange(0, qMax(0, m_area.width()));
    m_widgets.width->setRange(0, qMax(0, m_area.width()));
    m_widgets.top->setRange(0, qMax(0, m_area.height()));
    m_widgets.height->setRange(0, qMax(0, m_area.height()));
    m_widgets.left->setValue(mark.left);
    m_widgets.top->setValue(mark.top);
    m_widgets.width->setValue(mark.width);
    m_widgets.height->setValue(mark.height);
    m_widgets.transparency->setValue(mark.transparency);
    m_widgets.viewer->onFocusRectChanged(
        MvEditGeometry::focusRect(mark.left, mark.top, mark.width, mark.height));
    m_widgets.viewer->setShowFocusZone(m_helper.enabled);
    // Reads the check box and the radio buttons, so they must already show the helper's state.
    updateEnabled();
    m_guard = guard;
}

// Enables what the chosen watermark kind uses: nothing but the switch while it is off, the
// text, font and colour for a text mark, the picture's file for a picture mark, and the area
// and transparency for either.
void MvWatermarkPage::updateEnabled()
{
    const bool enabled = m_widgets.enable->isChecked();
    const bool text = enabled && m_widgets.textMode->isChecked();
    const bool picture = enabled && m_widgets.pictureMode->isChecked();
    m_widgets.textMode->setEnabled(enabled);
    m_widgets.pictureMode->setEnabled(enabled);
    m_widgets.text->setEnabled(text);
    m_widgets.font->setEnabled(text);
    m_widgets.color->setEnabled(text);
    m_widgets.picture->setEnabled(picture);
    m_widgets.pictureSelect->setEnabled(picture);
    for (QSpinBox* spin : { m_widgets.left, m_widgets.top, m_widgets.width, m_widgets.height,
                            m_widgets.transparency })
        spin->setEnabled(enabled);
}

// Asks for the previewer on every call. Without one, the output viewer is repainted instead.
void MvWatermarkPage::sendWatermark()
{
    // The previewer draws at the output view's size, so the area is scaled to it on a copy:
    // the working settings keep output pixels, which is what the item stores.
    if (MediaPreviewer* previewer = m_previewer()) {
        const AVWaterMark scaled =
            MvEditGeometry::scaledWatermark(markRecord(), m_previewScaleX, m_previewScaleY);
        previewer->SetWaterMark(&scaled);
    } else {
        m_widgets.viewer->update();
    }
}

// The usual end of an edit. It does nothing while m_guard is set, so handlers release the guard
// before calling it.
void MvWatermarkPage::announceChange()
{
    if (m_guard || !m_settings)
        return;
    sendWatermark();
    emit changed();
}

void MvWatermarkPage::setSize(const QSize& size)
{
    // QRect::setSize() keeps the top left corner, so the mark grows or shrinks to the right and
    // downwards.
    m_settings->watermark.area.setSize(size);
    const bool guard = m_guard;
    m_guard = true;
    m_widgets.viewer->onFocusWidthChanged(size.width());
    m_widgets.viewer->onFocusHeightChanged(size.height());
    m_widgets.width->setValue(size.width());
    m_widgets.height->setValue(size.height());
    m_guard = guard;
}

// Renders the text to the helper's file and then fits the area, unless only the colour changed. A
// failure is sent, reported and announced right here, so text, font and colour handlers call
// announceChange() only on true.
bool MvWatermarkPage::renderText()
{
    if (!MvEditGeometry::renderTextMark(m_helper)) {
        // The file still holds the previous text: the engine must not show that instead.
        m_helper.textImageFailed = true;
        // Comes after the flag is set, since markRecord() selects the file from the helper.
        sendWatermark();
        JoMessageBox::critical(m_panel, tr("Watermark"),
                               tr("The watermark text could not be written to the picture file "
                                  "\"%1\". The text watermark is not applied.")
                                   .arg(QDir::toNativeSeparators(m_helper.textImageFile)));
        emit changed();
        return false;
    }
    m_helper.textImageFailed = false;
    if (!m_colorOnly)
        sizeFromText();
    return true;
}

// m_source can be dereferenced because it is set whenever m_settings is; the output is passed as a
// pointer, as it may be null.
void MvWatermarkPage::sizeFromText()
{
    setSize(MvEditGeometry::textMarkSize(m_helper, *m_source, m_output, m_area,
                                         m_settings->watermark.area.topLeft()));
}

// Uses the picture's path, the available area and the mark's present corner; the corner itself
// stays.
void MvWatermarkPage::sizeFromPicture()
{
    setSize(MvEditGeometry::pictureMarkSize(m_helper.pictureFile, m_area,
                                            m_settings->watermark.area.topLeft()));
}

void MvWatermarkPage::onEnableChanged(int state)
{
    if (m_guard || !m_settings)
        return;
    // Only the fully checked state switches the mark on.
    m_helper.enabled = state == Qt::Checked;
    m_widgets.viewer->setShowFocusZone(m_helper.enabled);
    updateEnabled();
    announceChange();
}

// One click on an exclusive pair toggles both buttons, so this and onPictureModeToggled() both
// run. They store the same mode, and only the one with checked set prepares its mark.
void MvWatermarkPage::onTextModeToggled(bool checked)
{
    if (m_guard || !m_settings)
        return;
    m_helper.textMode = checked;
    updateEnabled();
    if (checked)
        renderText();
    announceChange();
}

void MvWatermarkPage::onPictureModeToggled(bool checked)
{
    if (m_guard || !m_settings)
        return;
    m_helper.textMode = !checked;
    updateEnabled();
    if (checked)
        sizeFromPicture();
    announceChange();
}

void MvWatermarkPage::onTextEdited(const QString& text)
{
    if (!m_settings || text == m_helper.text)
        return;
    // Stored before rendering, because renderTextMark() takes the text from the helper.
    m_helper.text = text;
    if (renderText())
        announceChange();
}

void MvWatermarkPage::onFontClicked()
{
    if (!m_settings)
        return;
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, m_helper.font, m_panel);
    // A cancelled dialog or an unchanged font needs no rendering.
    if (!ok || chosen == m_helper.font)
        return;
    m_helper.font = chosen;
    if (renderText())
        announceChange();
}

void MvWatermarkPage::onColorClicked()
{
    // The settings are tested first, so no dialog opens while nothing is loaded.
    if (!m_settings || !chooseTextColor(m_panel, &m_helper.color))
        return;
    // A new colour keeps the area the user set.
    m_colorOnly = true;
    if (renderText())
        announceChange();
    // Reset so that later text and font edits fit the area again.
    m_colorOnly = false;
}

void MvWatermarkPage::onPictureSelectClicked()
{
    if (!m_settings)
        return;
    const QStringList filters = {
        tr("All Supported Images")
            + QStringLiteral(" (*.jpg;*.jpeg;*.jp2;*.j2k;*.png;*.bmp;*.gif;*.tif;*.tga)"),
        tr("JPEG Images") + QStringLiteral(" (*.jpg;*.jpeg;*.jp2;*.j2k)"),
        tr("PNG Images") + QStringLiteral(" (*.png)"),
        tr("BMP Images") + QStringLiteral(" (*.bmp)"),
        tr("GIF Images") + QStringLiteral(" (*.gif)"),
        tr("TIF Images") + QStringLiteral(" (*.tif)"),
        tr("TGA Images") + QStringLiteral(" (*.tga)"),
    };
    const QString file = QFileDialog::getOpenFileName(m_panel, tr("Select Picture"),
                                                      m_helper.pictureFile,
                                                      filters.join(QStringLiteral(";;")));
    // The dialog returns an empty name when it is cancelled.
    if (file.isEmpty() || file == m_helper.pictureFile)
        return;
    // A file that is no picture would only be dropped at conversion time, with a blank area
    // the user never sees explained: refuse it here, keeping the current choice.
    if (QImage(file).isNull()) {
        JoMessageBox::critical(m_panel, tr("Watermark"),
                               tr("The file \"%1\" cannot be loaded as a picture. Please choose "
                                  "another picture.")
                                   .arg(QDir::toNativeSeparators(file)));
        return;
    }
    m_helper.pictureFile = file;
    const bool guard = m_guard;
    m_guard = true;
    m_widgets.picture->setText(file);
    m_guard = guard;
    // Fitted before the announcement, so that file and size reach the previewer together.
    sizeFromPicture();
    announceChange();
}

void MvWatermarkPage::spinChanged(MvEditGeometry::CropField field, int value)
{
    if (m_guard || !m_settings)
        return;
    // The binding works on a copy, so a change it turns down leaves the settings untouched.
    AVWaterMark mark = markRecord();
    if (!m_spins.watermarkSpinChanged(field, value, mark, m_area))
        return;
    // Must precede announceChange(), which builds its record from the settings and not from this
    // copy.
    storeMark(mark);
    // Keeps a rectangle reported back by the viewer from being stored as another edit.
    m_guard = true;
    m_spins.moveViewerEdge(field, value);
    m_guard = false;
    announceChange();
}

void MvWatermarkPage::onTransparencyChanged(int value)
{
    if (m_guard || !m_settings)
        return;
    m_settings->watermark.transparency = value;
    announceChange();
}

void MvWatermarkPage::onViewerRectChanged(QRect rect)
{
    if (m_guard || !m_settings)
        return;
    // Starts from the present record, because storeMark() writes the transparency as well; an
    // empty record would set that to 0.
    AVWaterMark mark = markRecord();
    m_spins.storeViewerRect(rect, mark);
    storeMark(mark);
    announceChange();
}

void MvWatermarkPage::reset()
{
    if (!m_settings)
        return;
    // A default QRect has its corner at 0, 0 and a width and height of 0, so the record's area
    // becomes all zeros.
    m_settings->watermark.area = QRect();
    m_settings->watermark.transparency = kDefaultTransparency;
    m_helper.enabled = false;
    m_helper.textMode = true;
    m_helper.text.clear();
    m_helper.font = defaultFont();
    m_helper.color = kDefaultColor;
    m_helper.pictureFile.clear();
    const bool guard = m_guard;
    // Set for all the control changes below, so that the reset is announced once, at the end, and
    // not once per control.
    m_guard = true;
    m_widgets.enable->setChecked(false);
    // The buttons are exclusive: unchecking the checked one does nothing, so the text mode is
    // shown by checking its button.
    m_widgets.textMode->setChecked(true);
    m_widgets.pictureMode->setChecked(false);
    m_widgets.text->clear();
    m_widgets.picture->clear();
    m_widgets.left->setValue(0);
    m_widgets.top->setValue(0);
    m_widgets.width->setValue(0);
    m_widgets.height->setValue(0);
    m_widgets.transparency->setValue(kDefaultTransparency);
    m_widgets.viewer->onFocusRectChanged(QRect());
    m_widgets.viewer->setShowFocusZone(false);
    updateEnabled();
    m_guard = guard;
    // Comes after the guard is put back, since announceChange() returns early while it is set.
    announceChange();
}
