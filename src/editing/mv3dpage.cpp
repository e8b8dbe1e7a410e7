/*
 * Keeps the 3D controls of an editor panel and the working 3D settings in step, in both
 * directions. refresh() and reset() put values on the controls through showSettings(), while an
 * action by the user runs store(), which reads the controls back through shown(), writes the
 * settings, tells the previewer and emits changed(). Both directions share m_guard: it is up while
 * the page fills its own controls, and store() does nothing meanwhile. setSettings() has to supply
 * the settings and the source before anything is stored, and it shows nothing itself, so refresh()
 * has to follow it.
 */
#include "editing/mv3dpage.h"

#include "editing/mvsliderspinlink.h"
#include "model/mveditsettings.h"

#include "engine/mediapreviewer.h"
#include "engine/mediarecords.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>

// previewer is called on every store, so it must hold a callable function; it may return null, but
// an empty std::function would throw.
Mv3DPage::Mv3DPage(const Widgets& widgets, std::function<MediaPreviewer*()> previewer,
                   QObject* parent)
    : QObject(parent)
    , m_widgets(widgets)
    , m_previewer(std::move(previewer))
    , m_typeGroup(new QButtonGroup(this))
    , m_splitGroup(new QButtonGroup(this))
{
    // Two groups keep the choices apart: picking a layout such as top-bottom must not clear the
    // choice between anaglyph and split screen.
    m_typeGroup->addButton(m_widgets.anaglyph);
    m_typeGroup->addButton(m_widgets.splitScreen);
    for (QRadioButton* radio : { m_widgets.sideBySide, m_widgets.sideBySideHalf,
                                 m_widgets.topBottom, m_widgets.topBottomHalf })
        m_splitGroup->addButton(radio);
    // The list is filled first because showSettings() looks up its entries by their data. All of
    // this runs before the signals are connected, so setting up the page stores nothing.
    fillComboBoxes();
    showSettings(0, 0, false);
    updateEnabled();

    connect(m_widgets.enable, &QCheckBox::stateChanged, this, [this] {
        updateEnabled();
        store();
    });
    // Changing from one radio button to the other toggles both, so store() runs twice for one
    // click; receivers of changed() must be able to take repeats.
    for (QRadioButton* radio : { m_widgets.anaglyph, m_widgets.splitScreen })
        connect(radio, &QRadioButton::toggled, this, [this] {
            updateEnabled();
            store();
        });
    connect(m_widgets.anaglyphType, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &Mv3DPage::store);
    for (QRadioButton* radio : { m_widgets.sideBySide, m_widgets.sideBySideHalf,
                                 m_widgets.topBottom, m_widgets.topBottomHalf })
        connect(radio, &QRadioButton::toggled, this, &Mv3DPage::store);
    connect(m_widgets.switchLeftRight, &QCheckBox::stateChanged, this, &Mv3DPage::store);
    MvSliderSpinLink::link(m_widgets.depth, m_widgets.depthSpin, &m_guard, this,
                           [this] { store(); });
}

// Settings and source are kept as a pair: if either is null, both become null. Testing m_settings
// alone is therefore enough before m_source is used. The pointers are only borrowed, so the caller
// must replace or clear them before the objects go away.
void Mv3DPage::setSettings(MvEditSettings* settings, const CIInput* source)
{
    m_settings = source ? settings : nullptr;
    m_source = settings ? source : nullptr;
}

// Only the split screen types 1 to 4 count as 3D here. Type 4 sets all three flags, type 1 sets
// is3D alone, and an anaglyph such as 12 leaves all three false.
void Mv3DPage::screenLayout(int type, bool& is3D, bool& isTopBottom, bool& isHalf)
{
    is3D = type >= Output3D_SideBySideFull && type <= Output3D_TopBottomHalf;
    isTopBottom = type == Output3D_TopBottomFull || type == Output3D_TopBottomHalf;
    isHalf = type == Output3D_SideBySideHalf || type == Output3D_TopBottomHalf;
}

void Mv3DPage::fillComboBoxes()
{
    // The old guard value is put back at the end rather than false, so a caller that already holds
    // the guard keeps it. Without the guard, clear() and the first addItem() would change the
    // current index and store a type nobody chose.
    const bool guard = m_guard;
    m_guard = true;
    QComboBox* combo = m_widgets.anaglyphType;
    // The choice is remembered by its type, not by its text, since the texts change with the
    // language. On the first fill the list is empty, the value is invalid, and the first entry
    // stays current.
    const QVariant chosen = combo->currentData();
    combo->clear();
    const struct
    {
        const char* text;
        int type;
    } anaglyphs[] = {
        { QT_TR_NOOP("Red/cyan anaglyph, monochrome"), 10 },
        { QT_TR_NOOP("Red/cyan anaglyph, half color"), 11 },
        { QT_TR_NOOP("Red/cyan anaglyph, full color"), 12 },
        { QT_TR_NOOP("Red/cyan anaglyph, high quality Dubois"), 13 },
        { QT_TR_NOOP("Green/magenta anaglyph, monochrome"), 14 },
        { QT_TR_NOOP("Green/magenta anaglyph, half color"), 15 },
        { QT_TR_NOOP("Green/magenta anaglyph, full color"), 16 },
        { QT_TR_NOOP("Amber/blue anaglyph, monochrome"), 17 },
        { QT_TR_NOOP("Amber/blue anaglyph, half color"), 18 },
        { QT_TR_NOOP("Amber/blue anaglyph, full color"), 19 },
    };
    for (const auto& entry : anaglyphs) {
        const QString text = tr(entry.text);
        combo->addItem(text, entry.type);
        combo->setItemData(combo->count() - 1, text, Qt::ToolTipRole);
    }
    // A language change must not change what is chosen.
    if (chosen.isValid())
        combo->setCurrentIndex(qMax(0, combo->findData(chosen)));
    m_guard = guard;
}

void Mv3DPage::refresh()
{
    if (!m_settings)
        return;
    const MvEditSettings::Stereo& stereo = m_settings->stereo;
    showSettings(stereo.type, stereo.depth, stereo.switchLeftRight);
    updateEnabled();
}

// showSettings() works under the guard, so the many control changes store nothing and the single
// store() at the end announces the reset once.
void Mv3DPage::reset(int type, int depth, bool switchLeftRight)
{
    showSettings(type, depth, switchLeftRight);
    updateEnabled();
    store();
}

// With 3D switched off the result is the default record, type 0 and depth 0, whatever the disabled
// controls still show.
Mv3DPage::Settings Mv3DPage::shown() const
{
    Settings settings;
    if (!m_widgets.enable->isChecked())
        return settings;
    if (m_widgets.anaglyph->isChecked()) {
        settings.type = m_widgets.anaglyphType->currentData().toInt();
    } else if (m_widgets.splitScreen->isChecked()) {
        if (m_widgets.sideBySide->isChecked())
            settings.type = Output3D_SideBySideFull;
        else if (m_widgets.sideBySideHalf->isChecked())
            settings.type = Output3D_SideBySideHalf;
        else if (m_widgets.topBottom->isChecked())
            settings.type = Output3D_TopBottomFull;
        else if (m_widgets.topBottomHalf->isChecked())
            settings.type = Output3D_TopBottomHalf;
    }
    settings.depth = m_widgets.depthSpin->value();
    settings.switchLeftRight = m_widgets.switchLeftRight->isChecked();
    return settings;
}

// Shows the values without storing them, since the guard is up throughout. It does not enable or
// disable controls, so callers run updateEnabled() afterwards.
void Mv3DPage::showSettings(int type, int depth, bool switchLeftRight)
{
    const bool guard = m_guard;
    m_guard = true;
    m_widgets.enable->setChecked(type >= 1);
    QComboBox* combo = m_widgets.anaglyphType;
    const int redCyanFull = combo->findData(int(Output3D_AnaglyphRedCyanFullColor));
    // While 3D is off the controls are given starting values for when it is switched on. Ticking
    // the box then stores side-by-side half, type 2, with depth 5, provided nothing else was
    // touched.
    if (type < 1) {
        combo->setCurrentIndex(redCyanFull);
        m_widgets.splitScreen->setChecked(true);
        m_widgets.sideBySideHalf->setChecked(true);
        m_widgets.depth->setValue(5);
        m_widgets.depthSpin->setValue(5);
        m_widgets.switchLeftRight->setChecked(false);
    } else if (type >= Output3D_FirstAnaglyph && type <= Output3D_LastAnaglyph) {
        m_widgets.anaglyph->setChecked(true);
        combo->setCurrentIndex(combo->findData(type));
        m_widgets.sideBySideHalf->setChecked(true);
    } else if (type <= Output3D_TopBottomHalf) {
        m_widgets.splitScreen->setChecked(true);
        QRadioButton* radios[] = { m_widgets.sideBySide, m_widgets.sideBySideHalf,
                                   m_widgets.topBottom, m_widgets.topBottomHalf };
        // Types below 1 were handled above, so the index runs from 0 to 3. The array must keep the
        // order of the enum: type 3 picks radios[2], the top-bottom button.
        radios[type - 1]->setChecked(true);
        combo->setCurrentIndex(redCyanFull);
    }
    // The off state has set its own depth and swap above; the passed values count only for a real
    // type. Slider and spin box are both set, so neither has to rely on the link while the guard
    // is up.
    if (type >= 1) {
        m_widgets.depth->setValue(depth);
        m_widgets.depthSpin->setValue(depth);
        m_widgets.switchLeftRight->setChecked(switchLeftRight);
    }
    m_guard = guard;
}

// A sub-choice is open only when 3D is on and its own radio button is checked. Disabled controls
// keep their values, so they come back unchanged when enabled again.
void Mv3DPage::updateEnabled()
{
    const bool enabled = m_widgets.enable->isChecked();
    m_widgets.anaglyph->setEnabled(enabled);
    m_widgets.splitScreen->setEnabled(enabled);
    m_widgets.anaglyphType->setEnabled(enabled && m_widgets.anaglyph->isChecked());
    const bool split = enabled && m_widgets.splitScreen->isChecked();
    for (QRadioButton* radio : { m_widgets.sideBySide, m_widgets.sideBySideHalf,
                                 m_widgets.topBottom, m_widgets.topBottomHalf })
        radio->setEnabled(split);
    m_widgets.depth->setEnabled(enabled);
    m_widgets.depthSpin->setEnabled(enabled);
    m_widgets.switchLeftRight->setEnabled(enabled);
}

void Mv3DPage::store()
{
    if (m_guard || !m_settings)
        return;
    MvEditSettings::Stereo& stereo = m_settings->stereo;
    // Starting from a fresh record means that switching 3D off leaves default values behind, not
    // the last depth and swap.
    stereo = MvEditSettings::Stereo();
    if (m_widgets.enable->isChecked()) {
        const Settings settings = shown();
        stereo.type = settings.type;
        stereo.depth = settings.depth;
        stereo.switchLeftRight = settings.switchLeftRight;
    }
    if (MediaPreviewer* previewer = m_previewer()) {
        // The source's own 3D format goes with the output's.
        AVVideo3D video3D = m_source->video3D;
        // Only the copy is changed; the source record stays as it was. Type, depth and swap come
        // from the settings just stored, all other fields from the source.
        video3D.output3DType = stereo.type;
        video3D.depth = stereo.depth;
        video3D.switchLeftRight = stereo.switchLeftRight ? 1 : 0;
        previewer->SetV3D(&video3D);
    }
    emit changed();
}
