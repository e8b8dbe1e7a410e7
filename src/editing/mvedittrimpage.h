#ifndef MVEDITTRIMPAGE_H
#define MVEDITTRIMPAGE_H

#include "model/mvvideoeditorglobal.h"

#include <QObject>
#include <QTime>

#include <functional>

class JoTrimSeekingBar;
class MediaPreviewer;
class QLabel;
class QTimeEdit;
class QToolButton;
class MvEditSettings;
struct CIInput;

// The trim page of an editor panel: the start, end and length time editors in milliseconds,
// the trim handles of the play bar in whole seconds, the labels under the bar and the buttons
// that take the play position as the start or the end. It edits the trim of the panel's
// working settings; a section is at least a second long, as on the bar, and never runs past the
// source. The bar's handles seek the panel's previewer, if it has one.
class MVVIDEOEDITOR_EXPORT MvEditTrimPage : public QObject
{
    Q_OBJECT

public:
    // The page's controls, from the panel's form.
    struct Widgets
    {
        QTimeEdit* start = nullptr;
        QTimeEdit* end = nullptr;
        QTimeEdit* length = nullptr;
        JoTrimSeekingBar* bar = nullptr;
        QLabel* startLabel = nullptr;
        QLabel* endLabel = nullptr;
        QToolButton* takeStart = nullptr;
        QToolButton* takeEnd = nullptr;
    };

    // previewer gives the panel's previewer of the moment (null while it has none).
    MvEditTrimPage(const Widgets& widgets, std::function<MediaPreviewer*()> previewer,
                   QObject* parent);

    // The working settings edited from now on and the record of the source they are for (read
    // only); both null while the panel has nothing loaded.
    void setSettings(MvEditSettings* settings, const CIInput* source);
    // Shows the working trim on the time editors and the bar, whose range becomes the source.
    void refresh();
    // The whole source.
    void reset();
    // The labels under the bar, in the current language.
    void updateRangeLabels();
    // The take buttons follow the play position: only a position inside the section can
    // become its start or end, and only while something plays.
    void updateTakeButtons(int position, bool previewing);

    int startSeconds() const;
    int endSeconds() const;

public slots:
    // The play position becomes the section's start or end.
    void takeStartFromPlayPosition();
    void takeEndFromPlayPosition();

private slots:
    void onStartEdited(QTime time);
    void onEndEdited(QTime time);
    void onLengthEdited(QTime time);
    void onBarStartMoved(int seconds);
    void onBarEndMoved(int seconds);

private:
    qint64 durationMs() const;
    qint64 startMs() const;
    qint64 lengthMs() const;
    bool editable() const;
    void seekPreview(int seconds);
    bool playPosition(int* seconds) const;
    bool playPositionMs(qint64* milliseconds) const;

    Widgets m_widgets;
    std::function<MediaPreviewer*()> m_previewer;
    MvEditSettings* m_settings = nullptr;
    const CIInput* m_source = nullptr;
    // Set while the page puts values into its own controls.
    bool m_guard = false;
};

#endif // MVEDITTRIMPAGE_H
