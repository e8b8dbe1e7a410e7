/*
 * Turns slider drags into key frame seeks on the host's current previewer and reports the final
 * position once, when the handle is released.
 */
#include "editing/mvsliderscrub.h"

#include "engine/mediapreviewer.h"

#include <QAbstractSlider>

#include <utility>

MvSliderScrub::MvSliderScrub(QAbstractSlider* slider, const std::function<MediaPreviewer*()>& previewer)
    : QObject(slider)
    , m_slider(slider)
    , m_previewer(previewer)
{
    connect(slider, &QAbstractSlider::sliderMoved, this, &MvSliderScrub::onSliderMoved);
    connect(slider, &QAbstractSlider::sliderReleased, this, &MvSliderScrub::onSliderReleased);
}

MvSliderScrub::~MvSliderScrub() = default;

void MvSliderScrub::onSliderMoved(int value)
{
    MediaPreviewer* previewer = m_previewer();
    if (!previewer || !m_slider->isSliderDown())
        return;
    if (previewer->SeekKeyFrameWithCookie(value, nullptr))
        m_scrubbed = true;
}

void MvSliderScrub::onSliderReleased()
{
    // Reads and clears the flag in one step; a release without a successful key frame seek before
    // it emits nothing.
    if (!std::exchange(m_scrubbed, false))
        return;
    emit dragEnded(m_slider->value());
}
