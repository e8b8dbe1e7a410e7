#ifndef MVSUBTITLECONTROLLER_H
#define MVSUBTITLECONTROLLER_H

#include <QModelIndex>
#include <QObject>

#include <functional>

class MvVideoModel;
class MvVideoView;
class QAction;
class QActionGroup;
class QMenu;
class QWidget;

// The window's Subtitles menu: what becomes of the current row's subtitles. Keep the tracks
// (the output keeps those its format holds), none, or burn one into the picture: a track of
// the source, only its forced pictures, or a subtitle file beside the source. The choice goes
// into the row's input record, as edits do.
class MvSubtitleController : public QObject
{
    Q_OBJECT

public:
    MvSubtitleController(MvVideoModel* model, MvVideoView* view, QWidget* window,
                         QObject* parent = nullptr);
    ~MvSubtitleController() override;

    // The menu, filled for the current row whenever it is about to show.
    QMenu* menu() const;
    // The row that holds the source's record for a row (an output row's media row); invalid
    // when there is none.
    void setSourceOf(const std::function<QModelIndex(const QModelIndex&)>& sourceOf);
    // Asked before a choice is taken (e.g. not while converting); none: always taken.
    void setChangeGate(const std::function<bool()>& gate);
    // Fills the menu for the current row, as before it shows.
    void fillMenu();
    // Asks for a choice for the current row; false when the row takes none.
    bool choose(int mode, int streamId, int fileNumber);

signals:
    // The row's subtitle choice changed.
    void changed(const QModelIndex& index);

private:
    QModelIndex currentSource() const;
    QAction* addChoice(const QString& text, const QString& name, int mode, int streamId, int fileNumber,
                       bool checked);
    void retranslate();
    bool eventFilter(QObject* watched, QEvent* event) override;

    MvVideoModel* m_model;
    MvVideoView* m_view;
    QWidget* m_window;
    QMenu* m_menu;
    QActionGroup* m_group;
    std::function<QModelIndex(const QModelIndex&)> m_sourceOf;
    std::function<bool()> m_changeGate;
};

#endif // MVSUBTITLECONTROLLER_H
