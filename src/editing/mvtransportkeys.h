#ifndef MVTRANSPORTKEYS_H
#define MVTRANSPORTKEYS_H

#include "model/mvvideoeditorglobal.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

class MediaPreviewer;
class QEvent;
class QKeyEvent;
class QKeySequence;
class QWidget;

// The keys that drive a preview while the focus is inside its panel or dialog: J, K and L
// shuttle back, hold and forward (each further J or L doubles the speed in its direction),
// Space plays or pauses, Left and Right step one frame, with Shift one second, Home and End go
// to the ends of the range, I and O ask the host to set the trim start and end at the picture
// shown. A focused control keeps the keys it uses itself: a line edit, a spin box or a time
// edit the keys it types with, another slider (a volume, a brightness) its arrows, Home and End,
// a button or a check box Space, a list or a combo box all of them, a crop or watermark
// rectangle on the picture its arrows. The position bars keep none: on them the keys drive
// the preview.
//
// Playing and pausing go through the host (playRequested, pauseRequested), which knows how to
// start its preview; the steps and seeks go to the previewer directly, whose position reports
// move the host's bar. A host without a trim range leaves markIn/markOutRequested unconnected.
class MVVIDEOEDITOR_EXPORT MvTransportKeys : public QObject
{
    Q_OBJECT

public:
    struct KeyHelp
    {
        QString keys;
        QString action;
    };

    // The keys act while the focus is in scope or any widget inside it. previewer gives the
    // host's previewer of the moment (none while it has none), which the steps and seeks go to.
    MvTransportKeys(QWidget* scope, const std::function<MediaPreviewer*()>& previewer);
    ~MvTransportKeys() override;
    // 0 held, 1 playing, 2, 4, 8... stepping forward at that speed, -1, -2, -4... backward.
    int shuttleSpeed() const;

    // Each key and what it does, in words for the Help listing.
    static QList<KeyHelp> keyHelp();

signals:
    void playRequested();
    void pauseRequested();
    void markInRequested();
    void markOutRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void shuttleBack();
    void shuttleHold();
    void shuttleForward();
    void togglePlay();
    void stepFrameBack();
    void stepFrameForward();
    void stepSecondBack();
    void stepSecondForward();
    void goToStart();
    void goToEnd();
    void markIn();
    void markOut();
    void shuttleTick();

private:
    void addKey(const QKeySequence& key, void (MvTransportKeys::*action)());
    bool isInScope(const QWidget* widget) const;
    static bool keepsKey(const QWidget* widget, const QKeyEvent* key);
    bool hasPicture() const;
    bool isPlaying() const;
    void pausePlaying();
    void stopShuttle();
    void setShuttle(int speed);
    void seekTo(double seconds);
    double lastPictureTime() const;

    std::function<MediaPreviewer*()> m_previewer;
    int m_speed = 0;
    // Stepped shuttling: where it has got to, and the time since the last step.
    double m_shuttleAt = 0.0;
    QElapsedTimer m_shuttleClock;
    QTimer m_shuttleTimer;
};

#endif // MVTRANSPORTKEYS_H
