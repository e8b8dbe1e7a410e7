/*
 * A tree view that shows an MvVideoModel as cards or as a table and also hands out the skin's
 * thumbnails through MvThumbnailProvider. Skin values come in through the property setters, from
 * code or from a style sheet, and the delegates and the header read them back from the view.
 * Painting, input and column layout are passed to three helper objects that the view owns. A
 * button press in a delegate goes through one of the trigger methods and leaves as a signal
 * without an index, so the current row is the state that ties the two ends together.
 */
#ifndef MVVIDEOVIEW_H
#define MVVIDEOVIEW_H

#include "model/mvvideoeditorglobal.h"

#include "view/mvvideoviewskin.h"
#include "model/mvthumbnailprovider.h"

#include <QColor>
#include <QModelIndex>
#include <QPixmap>
#include <QTreeView>

#include <memory>

// Forward declarations are enough because the class holds these types only by pointer. Code that
// calls into one of them, or destroys it, has to include its header.
class MvCheckBoxHeaderView;
class MvVideoModel;
class MvVideoModelItem;
class MvVideoItemInputDelegate;
class MvVideoItemProfileDelegate;
class MvVideoItemOutputDelegate;
class MvVideoItem3DFlagsDelegate;
class MvVideoItemOperationDelegate;
class MvVideoViewInput;
class MvVideoViewLayout;
class MvVideoViewPainter;

// The task list: skinned cards with grouped outputs in list mode, a plain resizable table in
// report mode. It changes nothing in the model itself; per-row requests leave as signals that
// the host answers for currentItem().
class MVVIDEOEDITOR_EXPORT MvVideoView : public QTreeView, public MvThumbnailProvider
{
    Q_OBJECT
    Q_PROPERTY(QString viewBgImage READ viewBgImage WRITE setViewBgImage)
    Q_PROPERTY(QString viewBgBrush READ viewBgBrush WRITE setViewBgBrush)
    Q_PROPERTY(QString itemBgImage READ itemBgImage WRITE setItemBgImage)
    Q_PROPERTY(QString openItemBgTopImage READ openItemBgTopImage WRITE setOpenItemBgTopImage)
    Q_PROPERTY(QString openItemBgBottomImage READ openItemBgBottomImage WRITE setOpenItemBgBottomImage)
    Q_PROPERTY(QString subItemBgImage READ subItemBgImage WRITE setSubItemBgImage)
    Q_PROPERTY(QString firstSubItemBgImage READ firstSubItemBgImage WRITE setFirstSubItemBgImage)
    Q_PROPERTY(QString itemBgImageBorder READ itemBgImageBorder WRITE setItemBgImageBorder)
    Q_PROPERTY(QString openItemBgTopImageBorder READ openItemBgTopImageBorder WRITE setOpenItemBgTopImageBorder)
    Q_PROPERTY(QString openItemBgBottomImageBorder READ openItemBgBottomImageBorder WRITE setOpenItemBgBottomImageBorder)
    Q_PROPERTY(QString subItemBgImageBorder READ subItemBgImageBorder WRITE setSubItemBgImageBorder)
    Q_PROPERTY(QString firstSubItemBgImageBorder READ firstSubItemBgImageBorder WRITE setFirstSubItemBgImageBorder)
    Q_PROPERTY(QString itemBranchOpenImage READ itemBranchOpenImage WRITE setItemBranchOpenImage)
    Q_PROPERTY(QString itemBranchCloseImage READ itemBranchCloseImage WRITE setItemBranchCloseImage)
    Q_PROPERTY(QColor itemFontColor READ itemFontColor WRITE setItemFontColor)
    Q_PROPERTY(QColor itemFontColorH READ itemFontColorH WRITE setItemFontColorH)
    Q_PROPERTY(QColor itemFontColorS READ itemFontColorS WRITE setItemFontColorS)
    Q_PROPERTY(QColor itemFontColorI READ itemFontColorI WRITE setItemFontColorI)
    Q_PROPERTY(QString itemSeperatorLine READ itemSeperatorLine WRITE setItemSeperatorLine)
    Q_PROPERTY(int itemOffsetY READ itemOffsetY WRITE setItemOffsetY)
    Q_PROPERTY(int subItemOffsetY READ subItemOffsetY WRITE setSubItemOffsetY)
    Q_PROPERTY(int itemSeperatorMargin READ itemSeperatorMargin WRITE setItemSeperatorMargin)
    Q_PROPERTY(int subItemSeperatorMargin READ subItemSeperatorMargin WRITE setSubItemSeperatorMargin)
    Q_PROPERTY(QString thumbVideoImage READ thumbVideoImage WRITE setThumbVideoImage)
    Q_PROPERTY(QString thumbAudioImage READ thumbAudioImage WRITE setThumbAudioImage)
    Q_PROPERTY(QString thumbMergeImage READ thumbMergeImage WRITE setThumbMergeImage)
    Q_PROPERTY(QString thumbTrimImage READ thumbTrimImage WRITE setThumbTrimImage)
    Q_PROPERTY(QString thumbTrimMergeImage READ thumbTrimMergeImage WRITE setThumbTrimMergeImage)
    Q_PROPERTY(QString thumbDVDImage READ thumbDVDImage WRITE setThumbDVDImage)
    Q_PROPERTY(QString thumbBDImage READ thumbBDImage WRITE setThumbBDImage)
    Q_PROPERTY(QString thumbCueImage READ thumbCueImage WRITE setThumbCueImage)
    Q_PROPERTY(QString thumbChapterImage READ thumbChapterImage WRITE setThumbChapterImage)
    Q_PROPERTY(QString thumbVideoImageSmall READ thumbVideoImageSmall WRITE setThumbVideoImageSmall)
    Q_PROPERTY(QString thumbAudioImageSmall READ thumbAudioImageSmall WRITE setThumbAudioImageSmall)
    Q_PROPERTY(QString thumbMergeImageSmall READ thumbMergeImageSmall WRITE setThumbMergeImageSmall)
    Q_PROPERTY(QString thumbTrimImageSmall READ thumbTrimImageSmall WRITE setThumbTrimImageSmall)
    Q_PROPERTY(QString thumbTrimMergeImageSmall READ thumbTrimMergeImageSmall WRITE setThumbTrimMergeImageSmall)
    Q_PROPERTY(QString thumbDVDImageSmall READ thumbDVDImageSmall WRITE setThumbDVDImageSmall)
    Q_PROPERTY(QString thumbBDImageSmall READ thumbBDImageSmall WRITE setThumbBDImageSmall)
    Q_PROPERTY(QString thumbCueImageSmall READ thumbCueImageSmall WRITE setThumbCueImageSmall)
    Q_PROPERTY(QString thumbChapterImageSmall READ thumbChapterImageSmall WRITE setThumbChapterImageSmall)
    Q_PROPERTY(QString thumbOutput2DImage READ thumbOutput2DImage WRITE setThumbOutput2DImage)
    Q_PROPERTY(QString thumbOutput2DImageSmall READ thumbOutput2DImageSmall WRITE setThumbOutput2DImageSmall)
    Q_PROPERTY(QString thumbOutput3DImage READ thumbOutput3DImage WRITE setThumbOutput3DImage)
    Q_PROPERTY(QString thumbOutput3DImageSmall READ thumbOutput3DImageSmall WRITE setThumbOutput3DImageSmall)
    Q_PROPERTY(QString thumbOutputAudioImage READ thumbOutputAudioImage WRITE setThumbOutputAudioImage)
    Q_PROPERTY(QString thumbOutputAudioImageSmall READ thumbOutputAudioImageSmall WRITE setThumbOutputAudioImageSmall)
    Q_PROPERTY(QString listItemPlayImage READ listItemPlayImage WRITE setListItemPlayImage)
    Q_PROPERTY(QString reportItemPlayImage READ reportItemPlayImage WRITE setReportItemPlayImage)
    Q_PROPERTY(QString listItemPauseImage READ listItemPauseImage WRITE setListItemPauseImage)
    Q_PROPERTY(QString reportItemPauseImage READ reportItemPauseImage WRITE setReportItemPauseImage)
    Q_PROPERTY(QString itemProfileSettingImage READ itemProfileSettingImage WRITE setItemProfileSettingImage)
    Q_PROPERTY(QString itemDeleteImage READ itemDeleteImage WRITE setItemDeleteImage)
    Q_PROPERTY(QString itemMoveUpImage READ itemMoveUpImage WRITE setItemMoveUpImage)
    Q_PROPERTY(QString itemMoveDownImage READ itemMoveDownImage WRITE setItemMoveDownImage)
    Q_PROPERTY(QString itemCheckboxImage READ itemCheckboxImage WRITE setItemCheckboxImage)
    Q_PROPERTY(QColor reportItemFontColor READ reportItemFontColor WRITE setReportItemFontColor)
    Q_PROPERTY(QColor reportItemFontColorH READ reportItemFontColorH WRITE setReportItemFontColorH)
    Q_PROPERTY(QColor reportItemFontColorS READ reportItemFontColorS WRITE setReportItemFontColorS)
    Q_PROPERTY(QColor reportItemFontColorI READ reportItemFontColorI WRITE setReportItemFontColorI)
    Q_PROPERTY(QColor profileFontColor READ profileFontColor WRITE setProfileFontColor)
    Q_PROPERTY(QColor profileFontColorI READ profileFontColorI WRITE setProfileFontColorI)

public:
    // The values start at 1, so a zero-initialised number cast to ViewMode matches neither mode.
    // Check the range when turning a stored integer back into a mode.
    enum ViewMode { ViewMode_List = 1, ViewMode_Report = 2 };
    // Registers the names with Qt's meta-object system, so QMetaEnum can convert between value and
    // name.
    Q_ENUM(ViewMode)

    explicit MvVideoView(QWidget* parent = nullptr);
    // Has to be defined in a source file that sees the full helper types: the unique_ptr members
    // below point to classes that are only declared here, and an inline destructor would not
    // compile for users of this header.
    ~MvVideoView() override;

    // Only an MvVideoModel is taken.
    void setModel(QAbstractItemModel* model) override;
    // Spares callers the cast from model(). There is no model until setModel() has been given one,
    // so check the result before using it.
    MvVideoModel* mvVideoModel() const;

    // The mode is ViewMode_List until this is called with another value.
    void setViewMode(ViewMode mode);
    ViewMode viewMode() const;

    // Qt keeps the selection and the current index as two separate states, and a row can have one
    // without the other. Host code that answers the per-row signals depends on the current item,
    // so selecting a row is not by itself enough for it.
    void selectItem(const QModelIndex& index);
    void setCurrentItem(const QModelIndex& index);
    // The indexes are snapshots: a QModelIndex must not be used after the model has inserted,
    // removed or moved rows. Convert to QPersistentModelIndex to keep one longer.
    QModelIndexList selectedItems() const;
    QModelIndex currentItem() const;
    bool isItemSelected(const QModelIndex& index) const;
    bool isItemVisibleGroupLastItem(const QModelIndex& index) const;
    int openItemBottomHeight() const;
    void hideProfileColumn();
    using QAbstractItemView::edit;

    // The skin values and pictures behind the properties below, for the delegates and the
    // header to read.
    const MvVideoViewSkin& skin() const;

    // Per-row buttons, pressed in the delegates.
    void triggerItemPlayEvent(const QModelIndex& index);
    // The index names the pressed row, but the matching signal has no argument. A listener reads
    // currentItem(), so the row must be current by the time the signal is emitted.
    void triggerItemProfileSetting(const QModelIndex& index);
    void triggerItemDelete(const QModelIndex& index);
    void triggerItemMoveUp(const QModelIndex& index);
    void triggerItemMoveDown(const QModelIndex& index);

    // Skin properties
    QString viewBgImage() const;
    void setViewBgImage(const QString& value);
    QString viewBgBrush() const;
    void setViewBgBrush(const QString& value);
    QString itemBgImage() const;
    // Takes one path for each state, joined by '*', in the order normal, hover, selected,
    // inactive. With "a.svg*b.svg*c.svg*d.svg" the hover picture is b.svg. The string "***" is
    // four empty paths and leaves the card without pictures, which is how the default skin handles
    // dark palettes.
    void setItemBgImage(const QString& value);
    QString openItemBgTopImage() const;
    void setOpenItemBgTopImage(const QString& value);
    QString openItemBgBottomImage() const;
    // The default skin passes three paths here, for normal, hover and selected, where the top part
    // of an open card gets a fourth for inactive.
    void setOpenItemBgBottomImage(const QString& value);
    QString subItemBgImage() const;
    void setSubItemBgImage(const QString& value);
    QString firstSubItemBgImage() const;
    void setFirstSubItemBgImage(const QString& value);
    QString itemBgImageBorder() const;
    // Four numbers in the order top, right, bottom, left, measured in pixels of the picture and
    // not of the row. They describe the picture set with setItemBgImage(), so a new picture with
    // other corners needs a new border as well.
    void setItemBgImageBorder(const QString& value);
    QString openItemBgTopImageBorder() const;
    void setOpenItemBgTopImageBorder(const QString& value);
    QString openItemBgBottomImageBorder() const;
    void setOpenItemBgBottomImageBorder(const QString& value);
    QString subItemBgImageBorder() const;
    void setSubItemBgImageBorder(const QString& value);
    QString firstSubItemBgImageBorder() const;
    void setFirstSubItemBgImageBorder(const QString& value);
    QString itemBranchOpenImage() const;
    // Three paths joined by '*': normal, hover, selected.
    void setItemBranchOpenImage(const QString& value);
    QString itemBranchCloseImage() const;
    void setItemBranchCloseImage(const QString& value);
    QColor itemFontColor() const;
    void setItemFontColor(const QColor& value);
    QColor itemFontColorH() const;
    void setItemFontColorH(const QColor& value);
    QColor itemFontColorS() const;
    void setItemFontColorS(const QColor& value);
    QColor itemFontColorI() const;
    void setItemFontColorI(const QColor& value);
    QString itemSeperatorLine() const;
    // Three paths joined by '*': normal, hover, selected. The loaded pictures are read back
    // through the three separator getters further down.
    void setItemSeperatorLine(const QString& value);
    int itemOffsetY() const;
    void setItemOffsetY(int value);
    int subItemOffsetY() const;
    void setSubItemOffsetY(int value);
    int itemSeperatorMargin() const;
    void setItemSeperatorMargin(int value);
    int subItemSeperatorMargin() const;
    void setSubItemSeperatorMargin(int value);
    QString thumbVideoImage() const;
    void setThumbVideoImage(const QString& value);
    QString thumbAudioImage() const;
    void setThumbAudioImage(const QString& value);
    QString thumbMergeImage() const;
    void setThumbMergeImage(const QString& value);
    QString thumbTrimImage() const;
    void setThumbTrimImage(const QString& value);
    QString thumbTrimMergeImage() const;
    void setThumbTrimMergeImage(const QString& value);
    QString thumbDVDImage() const;
    void setThumbDVDImage(const QString& value);
    QString thumbBDImage() const;
    void setThumbBDImage(const QString& value);
    QString thumbCueImage() const;
    void setThumbCueImage(const QString& value);
    QString thumbChapterImage() const;
    // The default skin passes a single path here, not a '*' list, and uses the same file for the
    // normal and the small size.
    void setThumbChapterImage(const QString& value);
    QString thumbVideoImageSmall() const;
    void setThumbVideoImageSmall(const QString& value);
    QString thumbAudioImageSmall() const;
    void setThumbAudioImageSmall(const QString& value);
    QString thumbMergeImageSmall() const;
    void setThumbMergeImageSmall(const QString& value);
    QString thumbTrimImageSmall() const;
    void setThumbTrimImageSmall(const QString& value);
    QString thumbTrimMergeImageSmall() const;
    void setThumbTrimMergeImageSmall(const QString& value);
    QString thumbDVDImageSmall() const;
    void setThumbDVDImageSmall(const QString& value);
    QString thumbBDImageSmall() const;
    void setThumbBDImageSmall(const QString& value);
    QString thumbCueImageSmall() const;
    void setThumbCueImageSmall(const QString& value);
    QString thumbChapterImageSmall() const;
    void setThumbChapterImageSmall(const QString& value);
    QString thumbOutput2DImage() const;
    void setThumbOutput2DImage(const QString& value);
    QString thumbOutput2DImageSmall() const;
    void setThumbOutput2DImageSmall(const QString& value);
    QString thumbOutput3DImage() const;
    void setThumbOutput3DImage(const QString& value);
    QString thumbOutput3DImageSmall() const;
    void setThumbOutput3DImageSmall(const QString& value);
    QString thumbOutputAudioImage() const;
    void setThumbOutputAudioImage(const QString& value);
    QString thumbOutputAudioImageSmall() const;
    void setThumbOutputAudioImageSmall(const QString& value);
    QString listItemPlayImage() const;
    // Two paths joined by '*': normal, then hover. The play and pause pictures of the two modes
    // are separate properties, so changing the list pictures leaves the report ones as they were.
    void setListItemPlayImage(const QString& value);
    QString reportItemPlayImage() const;
    void setReportItemPlayImage(const QString& value);
    QString listItemPauseImage() const;
    void setListItemPauseImage(const QString& value);
    QString reportItemPauseImage() const;
    void setReportItemPauseImage(const QString& value);
    QString itemProfileSettingImage() const;
    void setItemProfileSettingImage(const QString& value);
    QString itemDeleteImage() const;
    void setItemDeleteImage(const QString& value);
    QString itemMoveUpImage() const;
    // Three paths joined by '*', where the third is the disabled picture and not the selected one
    // as it is for cards.
    void setItemMoveUpImage(const QString& value);
    QString itemMoveDownImage() const;
    void setItemMoveDownImage(const QString& value);
    QString itemCheckboxImage() const;
    // Here the position in the '*' list stands for the check state and not for the mouse: checked,
    // unchecked, partial.
    void setItemCheckboxImage(const QString& value);
    QColor reportItemFontColor() const;
    // Report mode has its own text colours because its rows lie on the plain table background and
    // not on a card picture. A skin that changes the card colours has to set these too.
    void setReportItemFontColor(const QColor& value);
    QColor reportItemFontColorH() const;
    void setReportItemFontColorH(const QColor& value);
    QColor reportItemFontColorS() const;
    void setReportItemFontColorS(const QColor& value);
    QColor reportItemFontColorI() const;
    void setReportItemFontColorI(const QColor& value);
    QColor profileFontColor() const;
    void setProfileFontColor(const QColor& value);
    QColor profileFontColorI() const;
    void setProfileFontColorI(const QColor& value);

    // Loaded skin images for the delegates
    QPixmap imgItemSeperatorLine() const;
    // QPixmap is implicitly shared, so returning one by value copies a reference and not the
    // pixels. Delegates can call these getters for each row they paint.
    QPixmap imgItemSeperatorLineH() const;
    QPixmap imgItemSeperatorLineS() const;
    QPixmap imgListItemPlayImage() const;
    QPixmap imgListItemPlayImageH() const;
    QPixmap imgReportItemPlayImage() const;
    QPixmap imgReportItemPlayImageH() const;
    QPixmap imgListItemPauseImage() const;
    QPixmap imgListItemPauseImageH() const;
    QPixmap imgReportItemPauseImage() const;
    QPixmap imgReportItemPauseImageH() const;
    QPixmap imgProfileSettingImage() const;
    QPixmap imgProfileSettingImageH() const;
    QPixmap imgDeleteImage() const;
    QPixmap imgDeleteImageH() const;
    QPixmap imgMoveUpImage() const;
    QPixmap imgMoveUpImageH() const;
    // Of the buttons, only the two move ones have a D picture. It corresponds to the third,
    // disabled path of their lists, while the play, pause, profile and delete lists stop after
    // hover.
    QPixmap imgMoveUpImageD() const;
    QPixmap imgMoveDownImage() const;
    QPixmap imgMoveDownImageH() const;
    QPixmap imgMoveDownImageD() const;
    // The three check pictures follow the order of the checkbox list: checked, unchecked, partial.
    QPixmap imgCheckedImage() const;
    QPixmap imgCheckedImageU() const;
    QPixmap imgCheckedImageP() const;

    // Thumbnails; the kinds with a default file read it when nothing else loaded.
    QImage imgThumbVideoImage() override;
    // Overrides of MvThumbnailProvider, so code that knows only that interface can get the skin's
    // pictures. They are not const, and a const view therefore cannot be asked for them.
    QImage imgThumbAudioImage() override;
    QImage imgThumbMergeImage() override;
    QImage imgThumbTrimImage() override;
    QImage imgThumbTrimMergeImage() override;
    QImage imgThumbDVDImage() override;
    QImage imgThumbBDImage() override;
    QImage imgThumbCueImage() override;
    QImage imgThumbChapterImage() override;
    QImage imgThumbVideoImageSmall() override;
    QImage imgThumbAudioImageSmall() override;
    QImage imgThumbMergeImageSmall() override;
    QImage imgThumbTrimImageSmall() override;
    QImage imgThumbTrimMergeImageSmall() override;
    QImage imgThumbDVDImageSmall() override;
    QImage imgThumbBDImageSmall() override;
    QImage imgThumbCueImageSmall() override;
    QImage imgThumbChapterImageSmall() override;
    // The output pictures are not part of the MvThumbnailProvider overrides. A caller needs the
    // view itself to get them.
    QImage imgThumbOutput2DImage();
    QImage imgThumbOutput2DImageSmall();
    QImage imgThumbOutput3DImage();
    QImage imgThumbOutput3DImageSmall();
    QImage imgThumbOutputAudioImage();
    QImage imgThumbOutputAudioImageSmall();

signals:
    // Passes model indexes, which a receiver must not store beyond the next change of the model's
    // rows.
    void selectedItemsChanged(QModelIndexList lstIndexes);
    // The view only reports the dropped files. Adding them to the model is left to the listener,
    // in keeping with the rule that the view does not change the model.
    void fileDropped(QStringList lstFiles);
    // With no row in the signal, a listener has to read currentItem() while its slot runs. A
    // queued connection would read it later, when another row may already be current.
    void triggerCurItemPlay();
    void triggerCurItemPause();
    void triggerCurItemStop();
    void triggerCurItemProfileSetting();
    void triggerCurItemDelete();
    void triggerCurItemMoveUp();
    void triggerCurItemMoveDown();

protected slots:
    void profileItemEdit(const QModelIndex& idxItem);
    // Has the arguments of QHeaderView::sectionResized(). The index is the logical one, so it
    // still names the same column after sections have been moved. Qt emits that signal for widths
    // set from code as well, so a layout pass can lead back here.
    void onHeaderSectionResized(int logicalIndex, int oldSize, int newSize);
    // Both ends are inclusive, as in QAbstractItemModel: start 2 and end 4 mean three new rows.
    void onModelRowsInserted(const QModelIndex& parent, int start, int end);
    // With QAbstractItemModel::rowsRemoved() the rows are already gone when the signal arrives, so
    // start and end no longer lead to the removed items. What is at start now is the row that
    // followed them.
    void onModelRowsRemoved(const QModelIndex& parent, int start, int end);
    // Takes two of the three arguments of the model's dataChanged() signal, which Qt allows for a
    // slot, so the changed roles are not known here.
    void onModelDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void onHeaderCheckStateChanged(int state);
    // QTreeView also emits collapsed() and expanded() when setExpanded() is called from code, so a
    // slot tied to them must not assume a click.
    void onItemCollapsed(const QModelIndex& index);
    void onItemExpanded(const QModelIndex& index);

protected:
    void resizeListView();
    QModelIndex hoverIndex() const;
    // In a tree the row number alone does not identify a row: row 0 under the first task and row 0
    // under the second have the same number but different parents.
    bool areIndicesOfSameRow(const QModelIndex& a, const QModelIndex& b) const;
    int levelForIndex(const QModelIndex& index) const;
    void changeShowViewMode(ViewMode mode);
    void initReportViewState();
    // One header serves both modes, so report column widths must be taken before list mode
    // rearranges the columns, and put back after the return to report mode.
    void saveReportViewState();
    void restoreReportViewState();
    // The border cuts the picture into nine parts: corners keep their size, edges stretch one way
    // and the centre both ways. With a border of 9,9,2,9 and a rect of 300 by 50, the fixed strips
    // leave a centre of 282 by 39.
    void paintItemBackground(QPainter* painter, const QRect& rect, const QPixmap& pixmap,
                             const MvSkinBorder& border) const;

    // Image-border helpers: the borders as the nine-part painting reads them.
    const MvSkinBorder& itemBgBorder() const;
    // Returned by reference, so the result must not be kept longer than the view.
    const MvSkinBorder& openItemBgTopBorder() const;
    const MvSkinBorder& openItemBgBottomBorder() const;
    const MvSkinBorder& subItemBgBorder() const;
    const MvSkinBorder& firstSubItemBgBorder() const;

    // The view's own virtual slot, which the base class uses to repaint changed cells and refresh
    // open editors. It is separate from onModelDataChanged() above, and an override that does not
    // call the base loses both.
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles = QList<int>()) override;
    // QTreeView calls this for each row it paints. The base version also calls drawBranches(), so
    // a row painted without it has to draw its branches itself. Being const, it cannot change
    // ordinary members while painting.
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                 const QModelIndex& index) const override;
    // The rect covers the indentation in front of the item and not the item's text.
    void drawBranches(QPainter* painter, const QRect& rect,
                      const QModelIndex& index) const override;
    // In a scroll area the event belongs to the viewport, so a painter must be opened on
    // viewport() and not on the view.
    void paintEvent(QPaintEvent* event) override;
    // A scroll bar that appears or goes away also changes the viewport's size. Fitting columns
    // here can therefore cause another resize.
    void resizeEvent(QResizeEvent* event) override;
    // Both arguments hold only the difference from the previous selection. Use selectedItems() for
    // the whole of it.
    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override;
    // Sees the viewport's events before the specific handlers below. Returning true without
    // calling the base keeps an event from reaching them.
    bool viewportEvent(QEvent* event) override;
    // QAbstractItemView records the pressed index and the drag start here, so a press that is not
    // passed on neither selects a row nor begins a drag.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Qt delivers the second press of a double click here and not to mousePressEvent(). A row
    // button that should react to both quick presses has to be handled in both places.
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // The drag has to be accepted here, or Qt sends the view neither the following moves nor the
    // drop.
    void dragEnterEvent(QDragEnterEvent* event) override;
    // The answer to the latest move decides whether a drop is possible. The base version asks the
    // model if it can take the data, which does not fit drops that leave as fileDropped().
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Declaring this overload hides the base class's public edit(index), which is why the using
    // declaration above brings it back.
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;

private:
    // Input and painting live in classes of their own that reach the view's protected parts
    // (the hover index, row levels, the branch painting); the column layout needs none.
    friend class MvVideoViewInput;
    friend class MvVideoViewPainter;

    void installDelegates();
    void relayoutRows();
    void refreshHeaderCheckBox();
    void skinChanged();
    bool paintsCards() const;
    bool isOpenRow(const QModelIndex& index) const;
    // Finds a column by its key, so callers do not depend on fixed column numbers.
    int columnOf(const char* key) const;

    // A typed pointer kept beside the one in the base class, so both have to change together in
    // setModel(). Qt views do not own their model.
    MvVideoModel* m_model = nullptr;
    ViewMode m_viewMode = ViewMode_List;
    // The same object as header() once installed. QTreeView takes ownership in setHeader(), so it
    // must not be deleted separately.
    MvCheckBoxHeaderView* m_header = nullptr;
    // Plain pointers, because a Qt item view does not take ownership of delegates installed on it.
    // They need a QObject parent to be deleted with the view.
    MvVideoItemInputDelegate* m_inputDelegate = nullptr;
    MvVideoItemProfileDelegate* m_profileDelegate = nullptr;
    MvVideoItemOutputDelegate* m_outputDelegate = nullptr;
    MvVideoItem3DFlagsDelegate* m_3dFlagsDelegate = nullptr;
    MvVideoItemOperationDelegate* m_operationDelegate = nullptr;
    bool m_useProfileDelegate = true;
    // Declared before the helpers on purpose of order: members are destroyed in reverse, so the
    // skin outlives the layout, painter and input objects that may still read it.
    MvVideoViewSkin m_skin;
    // The three helpers are destroyed before the QTreeView destructor runs, so base class code
    // must not reach them from there.
    std::unique_ptr<MvVideoViewLayout> m_layout;
    std::unique_ptr<MvVideoViewPainter> m_painter;
    std::unique_ptr<MvVideoViewInput> m_input;
};

#endif // MVVIDEOVIEW_H
