/*
 * Puts a video viewer and a control bar into one top-level window and forwards frame and picture
 * calls to the embedded viewer. Every way out (Escape, exit button, double click, closing) ends in
 * leaveFullScreen, which hides the window and tells the owner. Playback is not controlled here:
 * play and pause are only signalled, and the owner reports the new state through setPlaying. An
 * owner's bar is borrowed through a QPointer, and releaseControlBar is the step that detaches it
 * again.
 */
#include "controls/jovideofullscreenviewer.h"
#include "ui_jovideofullscreenviewer.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>

JoVideoFullScreenViewer::JoVideoFullScreenViewer(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , ui(new Ui::JoVideoFullScreenViewer)
{
    ui->setupUi(this);
    ui->btnPlay->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    ui->btnPause->setIcon(style()->standardIcon(QStyle::SP_MediaPause));
    ui->btnExit->setIcon(style()->standardIcon(QStyle::SP_TitleBarNormalButton));
    setPlaying(false);
    // On a hidden window this only records the state; it takes effect when the owner shows the
    // window.
    setWindowState(Qt::WindowFullScreen);

    connect(ui->btnPlay, &QToolButton::clicked, this, &JoVideoFullScreenViewer::playClicked);
    connect(ui->btnPause, &QToolButton::clicked, this, &JoVideoFullScreenViewer::pauseClicked);
    connect(ui->btnExit, &QToolButton::clicked, this, &JoVideoFullScreenViewer::leaveFullScreen);
}

JoVideoFullScreenViewer::~JoVideoFullScreenViewer()
{
    // Adding the bar to the layout made it a child within this window, so it would be deleted
    // along with it. This has to run before ui is deleted, because it uses ui's layout.
    releaseControlBar();
    delete ui;
}

void JoVideoFullScreenViewer::setControlBar(QWidget *bar)
{
    // Setting the same bar again would detach it and hide it for nothing.
    if (bar && bar == m_controlBar)
        return;
    releaseControlBar();
    m_controlBar = bar;
    if (bar) {
        ui->verticalLayout->addWidget(bar);
        bar->show();
        connect(bar, &QObject::destroyed, this, &JoVideoFullScreenViewer::onControlBarDestroyed);
    }
    ui->frmControlBar->setVisible(!bar);
}

QWidget *JoVideoFullScreenViewer::controlBar() const
{
    return m_controlBar;
}

JoVideoViewer *JoVideoFullScreenViewer::videoViewer() const
{
    return ui->wdgVideo;
}

JoPlaySeekingBar *JoVideoFullScreenViewer::playSeekingBar() const
{
    return ui->sliderPlayPos;
}

void JoVideoFullScreenViewer::setPlaying(bool playing)
{
    m_playing = playing;
    ui->btnPlay->setVisible(!playing);
    ui->btnPause->setVisible(playing);
}

bool JoVideoFullScreenViewer::isPlaying() const
{
    return m_playing;
}

void JoVideoFullScreenViewer::reset()
{
    ui->wdgVideo->reset();
}

void JoVideoFullScreenViewer::setInputVideo(const QSize &viewSize, bool is3D, bool isTopBottom,
                                            bool isHalf)
{
    ui->wdgVideo->setInputVideo(viewSize, is3D, isTopBottom, isHalf);
}

void JoVideoFullScreenViewer::update3DInput(bool is3D, bool isTopBottom, bool isHalf)
{
    ui->wdgVideo->update3DInput(is3D, isTopBottom, isHalf);
}

void JoVideoFullScreenViewer::setShowStaticPicture(bool show, const QString &pictureFile)
{
    ui->wdgVideo->setShowStaticPicture(show, pictureFile);
}

bool JoVideoFullScreenViewer::isShowStaticPicture() const
{
    return ui->wdgVideo->isShowStaticPicture();
}

void JoVideoFullScreenViewer::clearVideo()
{
    ui->wdgVideo->clearVideo();
}

void JoVideoFullScreenViewer::onUpdateVideo(const QImage &frame)
{
    ui->wdgVideo->onUpdateVideo(frame);
}

void JoVideoFullScreenViewer::leaveFullScreen()
{
    // One showing gives at most one fullScreenExited: a close request after Escape finds the
    // window hidden and does nothing.
    if (!isVisible())
        return;
    hide();
    emit fullScreenExited();
}

void JoVideoFullScreenViewer::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        leaveFullScreen();
        event->accept();
        return;
    case Qt::Key_Space:
        // m_playing is not switched here. It changes when the owner calls setPlaying, so a second
        // Space before that repeats the same signal.
        if (m_playing)
            emit pauseClicked();
        else
            emit playClicked();
        event->accept();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void JoVideoFullScreenViewer::mouseDoubleClickEvent(QMouseEvent *event)
{
    // A double click elsewhere, such as beside the bar's buttons, does not leave full screen.
    if (event->button() == Qt::LeftButton && ui->wdgVideo->geometry().contains(
            event->position().toPoint())) {
        leaveFullScreen();
        event->accept();
        return;
    }
    QWidget::mouseDoubleClickEvent(event);
}

void JoVideoFullScreenViewer::closeEvent(QCloseEvent *event)
{
    // Closing only leaves full screen; the owner decides when the window goes away.
    event->ignore();
    leaveFullScreen();
}

void JoVideoFullScreenViewer::changeEvent(QEvent *event)
{
    // Qt sends this event when a translator is installed or removed, and the texts set by setupUi
    // do not follow by themselves.
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}

void JoVideoFullScreenViewer::onControlBarDestroyed()
{
    // The owner deleted its bar while it was shown here: never leave the window without one.
    ui->frmControlBar->show();
}

void JoVideoFullScreenViewer::releaseControlBar()
{
    if (!m_controlBar)
        return;
    // Without this, deleting a bar after it was handed back would bring up the own bar, even next
    // to a newer one.
    disconnect(m_controlBar, &QObject::destroyed, this,
               &JoVideoFullScreenViewer::onControlBarDestroyed);
    ui->verticalLayout->removeWidget(m_controlBar);
    m_controlBar->hide();
    // Without a parent the bar no longer dies with this window; from here on the caller alone owns
    // it.
    m_controlBar->setParent(nullptr);
    m_controlBar = nullptr;
}
