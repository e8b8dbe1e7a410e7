#ifndef JOVIDEOFULLSCREENVIEWER_H
#define JOVIDEOFULLSCREENVIEWER_H

#include "controls/jocontrolsglobal.h"

#include <QPointer>
#include <QWidget>

class JoPlaySeekingBar;
class JoVideoViewer;

namespace Ui {
class JoVideoFullScreenViewer;
}

// A frameless full-screen window that shows video frames above a control bar. Its own bar has
// play, pause, a position bar and an exit button; an owner may put its own bar in its place with
// setControlBar(). Escape, the exit button, a double click and closing the window leave full
// screen: the window hides and sends fullScreenExited().
class JOCONTROLS_EXPORT JoVideoFullScreenViewer : public QWidget
{
    Q_OBJECT

public:
    explicit JoVideoFullScreenViewer(QWidget *parent = nullptr);
    ~JoVideoFullScreenViewer() override;

    // Shows bar instead of the own control bar; nullptr brings the own bar back. The bar stays
    // the caller's: it is handed back (without parent) when replaced, detached or when this
    // window is deleted.
    void setControlBar(QWidget *bar);
    QWidget *controlBar() const;

    JoVideoViewer *videoViewer() const;
    JoPlaySeekingBar *playSeekingBar() const;

    // Which of play and pause the own bar offers.
    void setPlaying(bool playing);
    bool isPlaying() const;

    void reset();
    void setInputVideo(const QSize &viewSize, bool is3D, bool isTopBottom, bool isHalf);
    void update3DInput(bool is3D, bool isTopBottom, bool isHalf);
    void setShowStaticPicture(bool show, const QString &pictureFile);
    bool isShowStaticPicture() const;
    void clearVideo();

public slots:
    void onUpdateVideo(const QImage &frame);
    void leaveFullScreen();

signals:
    void playClicked();
    void pauseClicked();
    void fullScreenExited();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void onControlBarDestroyed();

private:
    void releaseControlBar();

    Ui::JoVideoFullScreenViewer *ui;
    QPointer<QWidget> m_controlBar;
    bool m_playing = false;
};

#endif // JOVIDEOFULLSCREENVIEWER_H
