/*
 * Lets the user set a crop by spin boxes, by dragging on the viewer or by border detection, and
 * keeps all of these in step with one working rectangle. User input reaches a handler that changes
 * the working settings and then sends crop and zoom to the previewer and emits changed(); the two
 * proportion handlers instead set up the viewer and emit changed(). refresh() and reset() go the
 * other way, writing to the controls while m_guard is up so that the handlers ignore the resulting
 * signals. The settings and source from setSettings() must be present before the crop or the frame
 * size is read.
 */
#include "editing/mvcroppage.h"

#include "model/mvcrophelper.h"
#include "model/mveditsettings.h"

#include "controls/jovideooperationviewer.h"
#include "engine/mediaengine.h"
#include "engine/mediapreviewer.h"
#include "engine/mediarecords.h"
#include "framework/jomessagebox.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>

MvCropPage::MvCropPage(const Widgets& widgets, const QSize& minimum,
                       std::function<MediaPreviewer*()> previewer, QWidget* panel)
    : QObject(panel)
    , m_widgets(widgets)
    , m_minimum(minimum)
    , m_previewer(std::move(previewer))
    , m_panel(panel)
    , m_spins(widgets.left, widgets.top, widgets.width, widgets.height, widgets.viewer, &m_guard,
              false)
{
    // One handler serves all four spin boxes; field is captured by value, as the loop variable is
    // gone by the time a signal arrives.
    for (const MvEditGeometry::CropField field :
         { MvEditGeometry::CropLeft, MvEditGeometry::CropTop, MvEditGeometry::CropWidth,
           MvEditGeometry::CropHeight })
        connect(m_spins.spinBox(field), qOverload<int>(&QSpinBox::valueChanged), this,
                [this, field](int value) { spinChanged(field, value); });
    connect(m_widgets.zoomMode, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &MvCropPage::onZoomModeChanged);
    connect(m_widgets.keepAspectRatio, &QCheckBox::stateChanged, this,
            &MvCropPage::onKeepAspectRatioChanged);
    connect(m_widgets.aspectRatioMode, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &MvCropPage::onAspectRatioModeChanged);
    connect(m_widgets.viewer, &JoVideoOperationViewer::focusRectChanged, this,
            &MvCropPage::onViewerRectChanged);
    connect(m_widgets.detect, &QPushButton::clicked, this, &MvCropPage::onDetectClicked);
}

// Both pointers are set or both are null, so a test of m_settings also covers m_source. They are
// borrowed, and the controls show the new crop only after refresh().
void MvCropPage::setSettings(MvEditSettings* settings, const CIInput* source)
{
    m_settings = source ? settings : nullptr;
    m_source = settings ? source : nullptr;
}

// Needs loaded settings, as m_settings is used untested; callers check first. The record is a
// copy, so changes to it count only once storeCrop() has been called.
CICrop MvCropPage::cropRecord() const
{
    const QRect& rect = m_settings->crop.rect;
    CICrop crop{};
    crop.left = rect.left();
    crop.top = rect.top();
    crop.width = rect.width();
    crop.height = rect.height();
    return crop;
}

void MvCropPage::storeCrop(const CICrop& crop)
{
    m_settings->crop.rect = QRect(crop.left, crop.top, crop.width, crop.height);
}

const MvRectSpinBinding& MvCropPage::spins() const
{
    return m_spins;
}

QSize MvCropPage::minimum() const
{
    return m_minimum;
}

// Tests for loaded settings as well as for a picture, so callers that pass this check may go on to
// use m_settings, m_source and sourceFrame().
bool MvCropPage::hasVideo() const
{
    return m_settings && m_source->mediaInfo.hasVideo != 0;
}

QSize MvCropPage::sourceFrame() const
{
    return QSize(m_source->mediaInfo.width, m_source->mediaInfo.height);
}

void MvCropPage::fillComboBoxes()
{
    // clear() and addItem() change the current index, which would otherwise reach the handlers and
    // overwrite the working modes. The earlier guard value is restored at the end, so nested use
    // works.
    const bool guard = m_guard;
    m_guard = true;
    QComboBox* zoom = m_widgets.zoomMode;
    QComboBox* aspect = m_widgets.aspectRatioMode;
    const QVariant zoomChosen = zoom->currentData();
    const QVariant aspectChosen = aspect->currentData();
    zoom->clear();
    // The number stored with each entry is the mode, and it differs from the position: Letterbox
    // is entry 0 but mode 1, Full is entry 3 but mode 0. Modes must be looked up with findData(),
    // never used as an index.
    zoom->addItem(tr("Letterbox"), 1);
    zoom->addItem(tr("Medium"), 5);
    zoom->addItem(tr("Pan & Scan"), 4);
    zoom->addItem(tr("Full"), 0);
    aspect->clear();
    aspect->addItem(tr("Original"), 0);
    aspect->addItem(tr("Crop area"), 1);
    aspect->addItem(QStringLiteral("16:9"), 2);
    aspect->addItem(QStringLiteral("4:3"), 3);
    // A language change must not change what is chosen.
    if (zoomChosen.isValid())
        zoom->setCurrentIndex(qMax(0, zoom->findData(zoomChosen)));
    if (aspectChosen.isValid())
        aspect->setCurrentIndex(qMax(0, aspect->findData(aspectChosen)));
    m_guard = guard;
}

void MvCropPage::refresh()
{
    if (!m_settings)
        return;
    const CICrop crop = cropRecord();
    const MvEditSettings::Crop& working = m_settings->crop;
    const bool guard = m_guard;
    m_guard = true;
    m_widgets.keepAspectRatio->setChecked(working.keepAspectRatio);
    m_widgets.aspectRatioMode->setEnabled(working.keepAspectRatio);
    m_widgets.aspectRatioMode->setCurrentIndex(
        qMax(0, m_widgets.aspectRatioMode->findData(working.aspectRatioMode)));
    m_widgets.zoomMode->setCurrentIndex(
        qMax(0, m_widgets.zoomMode->findData(working.zoomMode)));
    // Ranges come before values, because a spin box clamps what it is given: a left of 500 would
    // be cut to the old maximum if that were still 99. Setting a range can change a value too,
    // which is one more reason for the guard.
    MvEditGeometry::setCropRanges(m_widgets.left, m_widgets.top, m_widgets.width,
                                  m_widgets.height, sourceFrame(), m_minimum);
    m_widgets.left->setValue(crop.left);
    m_widgets.width->setValue(crop.width);
    m_widgets.top->setValue(crop.top);
    m_widgets.height->setValue(crop.height);
    m_widgets.viewer->onFocusRectChanged(
        MvEditGeometry::focusRect(crop.left, crop.top, crop.width, crop.height));
    m_guard = guard;
}

// bInit is handed on to the viewer. The current crop goes along because mode 1 takes its
// proportions from it, so the working crop must be up to date before this is called.
void MvCropPage::applyKeepAspectRatio(bool bInit)
{
    if (!hasVideo())
        return;
    MvCropHelper proportions;
    proportions.keepAspectRatio = m_settings->crop.keepAspectRatio;
    proportions.aspectRatioMode = m_settings->crop.aspectRatioMode;
    MvEditGeometry::applyKeepAspectRatio(m_widgets.viewer, proportions, sourceFrame(),
                                         cropRecord(), bInit);
}

void MvCropPage::sendCropAndZoom()
{
    if (MediaPreviewer* previewer = m_previewer()) {
        // crop lives only inside this block, so the pointer passed on is good for the length of
        // the call and no longer.
        const CICrop crop = cropRecord();
        previewer->SetCropAndZoom(&crop, m_settings->crop.zoomMode);
    }
}

// The previewer is told first, so receivers of changed() run after it has been given the new crop.
void MvCropPage::announceChange()
{
    sendCropAndZoom();
    emit changed();
}

// The viewer's rectangle follows the spin box; what it accepts is the crop kept.
void MvCropPage::spinChanged(MvEditGeometry::CropField field, int value)
{
    if (m_guard || !m_settings)
        return;
    // The helper works on a copy. If it returns false, the working crop, the preview and the
    // listeners are left alone.
    CICrop crop = cropRecord();
    if (m_spins.cropSpinChanged(field, value, crop, sourceFrame(), m_minimum)) {
        storeCrop(crop);
        announceChange();
    }
}

void MvCropPage::onViewerRectChanged(QRect rect)
{
    if (m_guard || !m_settings)
        return;
    CICrop crop = cropRecord();
    m_spins.storeViewerRect(rect, crop);
    storeCrop(crop);
    announceChange();
}

void MvCropPage::onZoomModeChanged(int index)
{
    // An index of -1 means that no entry is current, so there is no mode to read.
    if (m_guard || !m_settings || index < 0)
        return;
    m_settings->crop.zoomMode = m_widgets.zoomMode->itemData(index).toInt();
    announceChange();
}

void MvCropPage::onKeepAspectRatioChanged(int state)
{
    if (m_guard || !m_settings)
        return;
    const bool keep = state == Qt::Checked;
    if (keep == m_settings->crop.keepAspectRatio)
        return;
    m_widgets.aspectRatioMode->setEnabled(keep);
    m_settings->crop.keepAspectRatio = keep;
    // The setting must be stored before this call, which reads it back. Proportions are not part
    // of what the previewer gets, so changed() is enough here; a rectangle the viewer reports
    // arrives through onViewerRectChanged().
    applyKeepAspectRatio(false);
    emit changed();
}

void MvCropPage::onAspectRatioModeChanged(int index)
{
    if (m_guard || !m_settings || index < 0)
        return;
    const int mode = m_widgets.aspectRatioMode->itemData(index).toInt();
    if (mode == m_settings->crop.aspectRatioMode)
        return;
    m_settings->crop.aspectRatioMode = mode;
    applyKeepAspectRatio(false);
    emit changed();
}

// The black borders around the picture, found by the engine, become the working crop: written
// to the item with the other edits, or dropped with them.
void MvCropPage::onDetectClicked()
{
    if (!hasVideo())
        return;
    QString error;
    // The search runs inside the call, so the wait cursor stays until it returns. Each override
    // needs its restore, and it comes before the message box so that the box is not shown with a
    // wait cursor.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QRect area = MediaEngine::detectPictureArea(*m_source, &error);
    QApplication::restoreOverrideCursor();
    if (area.isEmpty()) {
        JoMessageBox::information(m_panel, tr("Detect"),
                                  tr("The black borders could not be found. %1").arg(error));
        return;
    }
    // Borders seldom keep the frame's proportions: the area is taken as found.
    m_settings->crop.keepAspectRatio = false;
    // The detected area may be smaller than the panel allows; cropOfArea() brings it up to the
    // minimum and keeps it inside the frame.
    storeCrop(MvEditGeometry::cropOfArea(area, sourceFrame(), m_minimum));
    // refresh() clears the check box under the guard, so onKeepAspectRatioChanged() does not run.
    // The viewer must therefore be told separately to let go of the proportions, and the change is
    // announced once at the end.
    refresh();
    applyKeepAspectRatio(false);
    announceChange();
}

// A source without picture has no frame to crop: its page stays as loaded.
void MvCropPage::reset()
{
    if (!hasVideo())
        return;
    const QSize source = sourceFrame();
    MvEditSettings::Crop& crop = m_settings->crop;
    // The settings are written before the controls, since applyKeepAspectRatio() below reads them.
    // For a 1920x1080 source the crop becomes 0, 0, 1920, 1080.
    crop.rect = QRect(QPoint(0, 0), source);
    crop.zoomMode = 1;
    crop.keepAspectRatio = true;
    crop.aspectRatioMode = 0;
    const bool guard = m_guard;
    m_guard = true;
    m_widgets.keepAspectRatio->setChecked(true);
    m_widgets.aspectRatioMode->setEnabled(true);
    m_widgets.aspectRatioMode->setCurrentIndex(m_widgets.aspectRatioMode->findData(0));
    applyKeepAspectRatio(true);
    // The values are clamped to the ranges refresh() last set, so those must belong to this
    // source. The guard keeps the four steps from being handled as separate edits.
    m_widgets.left->setValue(0);
    m_widgets.top->setValue(0);
    m_widgets.width->setValue(source.width());
    m_widgets.height->setValue(source.height());
    m_widgets.viewer->onFocusRectChanged(QRect(QPoint(0, 0), source));
    m_widgets.zoomMode->setCurrentIndex(m_widgets.zoomMode->findData(1));
    m_guard = guard;
    announceChange();
}
