#ifndef MVPREVIEWCONTROLLER_H
#define MVPREVIEWCONTROLLER_H

#include <QObject>
#include <QPersistentModelIndex>

class MvConversionController;
class MvConversionPanel;
class MvVideoModel;
class MvVideoPlayer;
class MvVideoView;
class QAction;
class QSplitter;
class QWidget;

// Preview in the window: the preview player takes the right-hand pane above the conversion
// panel and previews the list's current row; the rows' play and pause buttons and the
// Preview actions drive it. While files are converted the pane shows the conversion's own
// preview instead, untouched by the list, and the player rests stopped.
class MvPreviewController : public QObject
{
    Q_OBJECT

public:
    // The pane replaces the conversion panel in the splitter and holds it below the player.
    MvPreviewController(MvVideoModel* model, MvVideoView* view, QSplitter* splitter,
                        MvConversionPanel* panel, MvConversionController* conversion,
                        QObject* parent = nullptr);
    ~MvPreviewController() override;

    MvVideoPlayer* player() const;
    QWidget* pane() const;
    QAction* playAction() const;
    QAction* pauseAction() const;
    QAction* stopAction() const;
    QAction* fullScreenAction() const;

public slots:
    void previewCurrent();
    // The current row again from its record, as it is now (a preview plays the record as it
    // was when it started).
    void previewCurrentAgain();
    void play();
    void pause();
    void stop();
    void showFullScreen();

private slots:
    void onCurrentChanged();
    void onRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last);
    void onModelAboutToBeReset();
    void onConversionStateChanged();
    void updateActions();

private:
    bool isConverting() const;
    void release();
    void retranslate();
    bool eventFilter(QObject* watched, QEvent* event) override;

    MvVideoModel* m_model;
    MvVideoView* m_view;
    MvConversionPanel* m_panel;
    MvConversionController* m_conversion;
    QWidget* m_pane = nullptr;
    MvVideoPlayer* m_player = nullptr;
    QAction* m_play = nullptr;
    QAction* m_pause = nullptr;
    QAction* m_stop = nullptr;
    QAction* m_fullScreen = nullptr;
    // The row the player previews; it follows moves and lapses when the row goes.
    QPersistentModelIndex m_current;
};

#endif // MVPREVIEWCONTROLLER_H
