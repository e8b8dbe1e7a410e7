// The watermark page of the editor panel.
#include "editing/mvvideoeditorex.h"

#include "ui_mvvideoeditorex.h"

#include "editing/mveditgeometry.h"
#include "editing/mvrectspinbinding.h"
#include "editing/mvwatermarkcontrols.h"

#include "engine/mediapreviewer.h"
#include "engine/mediarecords.h"
#include "framework/jomessagebox.h"

#include <QColor>
#include <QDir>
#include <QFileDialog>
#include <QFontDialog>
#include <QImage>

// ---- Watermark page -------------------------------------------------------------------------

void MvVideoEditorEx::refreshWatermarkControls()
{
    // The watermark area is measured in output pixels; left and width are limited by its width,
    // top and height by its height.
    const int w = m_watermarkAreaWidth;
    const int h = m_watermarkAreaHeight;
    // Filling the controls makes them emit their change signals. While the guard is set the slots
    // return at once, so showing the stored values is not taken for an edit.
    m_guardWatermark = true;
    ui->chkWatermarkEnable->setChecked(m_watermarkHelper.enabled);
    ui->radioWatermarkText->setChecked(m_watermarkHelper.textMode);
    ui->radioWatermarkPic->setChecked(!m_watermarkHelper.textMode);
    ui->edtWatermarkText->setText(m_watermarkHelper.text);
    ui->edtWatermarkPic->setText(m_watermarkHelper.pictureFile);
    // The ranges go in before the values, because a spin box clamps setValue() to its current
    // range: with an old maximum of 640, a stored left of 900 would show as 640. qMax keeps the
    // range valid if the area is negative.
    ui->spinWatermarkLeft->setRange(0, qMax(0, w));
    ui->spinWatermarkWidth->setRange(0, qMax(0, w));
    ui->spinWatermarkTop->setRange(0, qMax(0, h));
    ui->spinWatermarkHeight->setRange(0, qMax(0, h));
    ui->spinWatermarkLeft->setValue(m_input->waterMark.left);
    ui->spinWatermarkTop->setValue(m_input->waterMark.top);
    ui->spinWatermarkWidth->setValue(m_input->waterMark.width);
    ui->spinWatermarkHeight->setValue(m_input->waterMark.height);
    ui->spinWatermarkTransparent->setValue(m_input->waterMark.transparency);
    showWatermarkArea();
    ui->frmOutVideoViewer->setShowFocusZone(m_watermarkHelper.enabled);
    // Reads the check box and radio buttons rather than the helper, so it has to follow the lines
    // that set them.
    updateWatermarkControlsEnabled();
    m_guardWatermark = false;
}

// Hands the stored area to the output viewer in output pixels. It sets no guard itself;
// refreshWatermarkControls() calls it inside its own guarded stretch.
void MvVideoEditorEx::showWatermarkArea()
{
    ui->frmOutVideoViewer->onFocusRectChanged(MvEditGeometry::focusRect(
        m_input->waterMark.left, m_input->waterMark.top, m_input->waterMark.width,
        m_input->waterMark.height));
}

void MvVideoEditorEx::updateWatermarkControlsEnabled()
{
    MvWatermarkControls::updateEnabled(ui);
}

// Needs a previewer: callers test m_previewer first.
void MvVideoEditorEx::sendWatermark()
{
    // The previewer draws at the output view's size, so the area is scaled to it on a copy:
    // the working record keeps output pixels, which is what the item stores.
    const AVWaterMark scaled =
        MvEditGeometry::scaledWatermark(m_input->waterMark, m_previewScaleX, m_previewScaleY);
    m_previewer->SetWaterMark(&scaled);
}

// The common last step of a watermark edit: it picks the engine's file, updates the picture and
// announces the change. Handlers that set the guard must clear it before calling this, or the call
// does nothing.
void MvVideoEditorEx::onWatermarkSettingChanged()
{
    if (m_guardWatermark || !m_inputLoaded)
        return;
    // Has to come before sendWatermark(), which copies the record and would otherwise pass on the
    // previous file.
    m_watermarkHelper.selectEngineFile(m_input->waterMark);
    if (m_previewer)
        sendWatermark();
    else
        ui->frmOutVideoViewer->update();
    emit editSettingChanged();
}

// Changes the size in the record, the viewer and the spin boxes together and leaves left and top
// alone. It does not announce anything; that is left to the caller.
void MvVideoEditorEx::setWatermarkSize(int width, int height)
{
    m_input->waterMark.width = width;
    m_input->waterMark.height = height;
    // The former guard value is put back at the end, so a call from within a guarded stretch does
    // not end that stretch early.
    const bool guard = m_guardWatermark;
    m_guardWatermark = true;
    ui->frmOutVideoViewer->onFocusWidthChanged(width);
    ui->frmOutVideoViewer->onFocusHeightChanged(height);
    ui->spinWatermarkWidth->setValue(width);
    ui->spinWatermarkHeight->setValue(height);
    m_guardWatermark = guard;
}

// Renders the text to the helper's picture file and, unless only the colour changed, fits the area
// to it. On failure it has already updated a running previewer, told the user and emitted
// editSettingChanged(), so the text, font and colour handlers announce only when it returns true.
bool MvVideoEditorEx::GenTextMarkFile()
{
    if (!MvEditGeometry::renderTextMark(m_watermarkHelper)) {
        // The file still holds the previous text: the engine must not show that instead.
        m_watermarkHelper.textImageFailed = true;
        // The flag above must be set first, as the file is selected from the helper's state and
        // the record sent below carries the result.
        m_watermarkHelper.selectEngineFile(m_input->waterMark);
        if (m_previewer)
            sendWatermark();
        JoMessageBox::critical(this, tr("Watermark"),
                               tr("The watermark text could not be written to the picture file "
                                  "\"%1\". The text watermark is not applied.")
                                   .arg(QDir::toNativeSeparators(m_watermarkHelper.textImageFile)));
        emit editSettingChanged();
        return false;
    }
    // Clears an earlier failure, so that the next selection in onWatermarkSettingChanged() no
    // longer sees it.
    m_watermarkHelper.textImageFailed = false;
    if (m_colorOnly)
        return true;
    sizeWatermarkFromText();
    return true;
}

// The position takes part in the calculation but is not changed; only the resulting size is
// stored.
void MvVideoEditorEx::sizeWatermarkFromText()
{
    const QSize size = MvEditGeometry::textMarkSize(
        m_watermarkHelper, *m_input, m_output, QSize(m_watermarkAreaWidth, m_watermarkAreaHeight),
        QPoint(m_input->waterMark.left, m_input->waterMark.top));
    setWatermarkSize(size.width(), size.height());
}

// Writes no file: it only fits the area to the chosen picture. The picture mode can be switched on
// before a picture was chosen, in which case pictureMarkSize() gets an empty path.
bool MvVideoEditorEx::PrepareImageMarkFile()
{
    const QSize size = MvEditGeometry::pictureMarkSize(
        m_watermarkHelper.pictureFile, QSize(m_watermarkAreaWidth, m_watermarkAreaHeight),
        QPoint(m_input->waterMark.left, m_input->waterMark.top));
    setWatermarkSize(size.width(), size.height());
    return true;
}

void MvVideoEditorEx::onChkWatermarkEnableStateChanged(int state)
{
    if (m_guardWatermark || !m_inputLoaded)
        return;
    // Only the fully checked state counts as on.
    m_watermarkHelper.enabled = state == Qt::Checked;
    ui->frmOutVideoViewer->setShowFocusZone(m_watermarkHelper.enabled);
    updateWatermarkControlsEnabled();
    onWatermarkSettingChanged();
}

// The two mode buttons are exclusive, so one click toggles both and runs this slot and
// onRadioWatermarkPicToggled(). Both write the same textMode: going to text, this one stores true
// and the other stores !false.
void MvVideoEditorEx::onRadioWatermarkTextToggled(bool checked)
{
    if (m_guardWatermark || !m_inputLoaded)
        return;
    m_watermarkHelper.textMode = checked;
    updateWatermarkControlsEnabled();
    // Only the button being switched on prepares its mark; the one being switched off must not
    // resize the area.
    if (checked)
        GenTextMarkFile();
    onWatermarkSettingChanged();
}

void MvVideoEditorEx::onRadioWatermarkPicToggled(bool checked)
{
    if (m_guardWatermark || !m_inputLoaded)
        return;
    m_watermarkHelper.textMode = !checked;
    updateWatermarkControlsEnabled();
    if (checked)
        PrepareImageMarkFile();
    onWatermarkSettingChanged();
}

// There is no guard test here. Text equal to the helper's is dropped instead, which also covers
// refresh and reset, since both have the helper's text in place before they touch the edit.
void MvVideoEditorEx::onEdtWatermarkTextEdited(QString text)
{
    if (!m_inputLoaded || text == m_watermarkHelper.text)
        return;
    m_watermarkHelper.text = text;
    if (GenTextMarkFile())
        onWatermarkSettingChanged();
}

void MvVideoEditorEx::onBtnWatermarkTextFontClicked()
{
    if (!m_inputLoaded)
        return;
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, m_watermarkHelper.font, this);
    // Cancelling leaves ok false; choosing the same font again needs no new rendering.
    if (!ok || chosen == m_watermarkHelper.font)
        return;
    m_watermarkHelper.font = chosen;
    if (GenTextMarkFile())
        onWatermarkSettingChanged();
}

void MvVideoEditorEx::onBtnWatermarkTextColorClicked()
{
    if (!m_inputLoaded)
        return;
    if (!MvWatermarkControls::chooseTextColor(this, &m_watermarkHelper.color))
        return;
    // A new colour keeps the area the user set.
    m_colorOnly = true;
    // With m_colorOnly set, GenTextMarkFile() returns before it sizes the area.
    if (GenTextMarkFile())
        onWatermarkSettingChanged();
    // Cleared again so that the next text or font change does fit the area.
    m_colorOnly = false;
}

void MvVideoEditorEx::onBtnWatermarkPicSelClicked()
{
    if (!m_inputLoaded)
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
    const QString file = QFileDialog::getOpenFileName(this, tr("Select Picture"),
                                                      m_watermarkHelper.pictureFile,
                                                      filters.join(QStringLiteral(";;")));
    // An empty name means the dialog was cancelled.
    if (file.isEmpty() || file == m_watermarkHelper.pictureFile)
        return;
    // A file that is no picture would only be dropped at conversion time, with a blank area
    // the user never sees explained: refuse it here, keeping the current choice.
    if (QImage(file).isNull()) {
        JoMessageBox::critical(this, tr("Watermark"),
                               tr("The file \"%1\" cannot be loaded as a picture. Please choose "
                                  "another picture.")
                                   .arg(QDir::toNativeSeparators(file)));
        return;
    }
    m_watermarkHelper.pictureFile = file;
    m_guardWatermark = true;
    ui->edtWatermarkPic->setText(file);
    m_guardWatermark = false;
    // The area is fitted before the change is announced, so the previewer receives the new file
    // and its size in one record.
    PrepareImageMarkFile();
    onWatermarkSettingChanged();
}

// Shared by the four area spin boxes. The guard is tested before the binding is called, so values
// set by code never reach the record. When the binding returns false, nothing is moved or
// announced.
void MvVideoEditorEx::watermarkSpinChanged(MvEditGeometry::CropField field, int value)
{
    if (m_guardWatermark || !m_inputLoaded
        || !m_watermarkSpins->watermarkSpinChanged(
            field, value, m_input->waterMark, QSize(m_watermarkAreaWidth, m_watermarkAreaHeight)))
        return;
    // Moving the viewer's edge may report a new rectangle, which onOutVideoFocusRectChanged() must
    // not store as a second edit.
    m_guardWatermark = true;
    m_watermarkSpins->moveViewerEdge(field, value);
    m_guardWatermark = false;
    onWatermarkSettingChanged();
}

void MvVideoEditorEx::onSpinWatermarkLeftChanged(int nVal)
{
    watermarkSpinChanged(MvEditGeometry::CropLeft, nVal);
}

void MvVideoEditorEx::onSpinWatermarkTopChanged(int nVal)
{
    watermarkSpinChanged(MvEditGeometry::CropTop, nVal);
}

void MvVideoEditorEx::onSpinWatermarkWidthChanged(int nVal)
{
    watermarkSpinChanged(MvEditGeometry::CropWidth, nVal);
}

void MvVideoEditorEx::onSpinWatermarkHeightChanged(int nVal)
{
    watermarkSpinChanged(MvEditGeometry::CropHeight, nVal);
}

void MvVideoEditorEx::onSpinWatermarkTransparentChanged(int nVal)
{
    if (m_guardWatermark || !m_inputLoaded)
        return;
    // Transparency has no counterpart in the viewer's rectangle, so it is stored directly, without
    // the binding.
    m_input->waterMark.transparency = nVal;
    onWatermarkSettingChanged();
}

// The opposite direction of watermarkSpinChanged(): the rectangle comes from the viewer and is
// stored through the binding.
void MvVideoEditorEx::onOutVideoFocusRectChanged(QRect rcWater)
{
    if (m_guardWatermark || !m_inputLoaded)
        return;
    m_watermarkSpins->storeViewerRect(rcWater, m_input->waterMark);
    onWatermarkSettingChanged();
}

void MvVideoEditorEx::onWatermarkSettingReset()
{
    if (!m_inputLoaded)
        return;
    // One guard spans the whole reset, so the many control changes below lead to a single
    // announcement at the end.
    m_guardWatermark = true;
    m_input->waterMark.left = 0;
    m_input->waterMark.top = 0;
    m_input->waterMark.width = 0;
    m_input->waterMark.height = 0;
    m_input->waterMark.transparency = 50;
    m_input->waterMark.file = nullptr;
    m_watermarkHelper.enabled = false;
    m_watermarkHelper.textMode = true;
    m_watermarkHelper.text.clear();
    m_watermarkHelper.font = QFont(QStringLiteral("Arial"), 48, QFont::Bold);
    m_watermarkHelper.color = QColor(255, 255, 255, 255);
    m_watermarkHelper.pictureFile.clear();
    ui->chkWatermarkEnable->setChecked(false);
    // The buttons are exclusive: unchecking the checked one does nothing, so the text mode is
    // shown by checking its button.
    ui->radioWatermarkText->setChecked(true);
    ui->radioWatermarkPic->setChecked(false);
    ui->edtWatermarkText->clear();
    ui->edtWatermarkPic->clear();
    // Zero is the lower end of the ranges set by refreshWatermarkControls(), so these values are
    // not clamped.
    ui->spinWatermarkLeft->setValue(0);
    ui->spinWatermarkTop->setValue(0);
    ui->spinWatermarkWidth->setValue(0);
    ui->spinWatermarkHeight->setValue(0);
    ui->spinWatermarkTransparent->setValue(50);
    ui->frmOutVideoViewer->onFocusRectChanged(QRect());
    ui->frmOutVideoViewer->setShowFocusZone(false);
    updateWatermarkControlsEnabled();
    m_guardWatermark = false;
    // Must follow the clearing of the guard, otherwise it would return without updating the
    // previewer or emitting the signal.
    onWatermarkSettingChanged();
}
