/*
 * Paints the output's separator and text lines in list mode and leaves report mode to the standard
 * delegate. Editing runs through Qt's usual sequence: createEditor makes a bare line edit,
 * setEditorData fills it and adds the validator, updateEditorGeometry places it, and setModelData
 * writes the result back. The three later steps work on whatever widget they are handed, and the
 * two that move text do nothing if it is not a line edit.
 */
#include "view/mvvideoitemoutputdelegate.h"

#include "view/mvoutputnamevalidator.h"
#include "view/mvskinimageloader.h"
#include "model/mvvideomodel.h"
#include "model/mvvideomodelitem.h"
#include "view/mvvideoview.h"
#include "view/mvvideoviewskin.h"

#include "engine/mediarecords.h"

#include <QLineEdit>
#include <QPainter>

MvVideoItemOutputDelegate::MvVideoItemOutputDelegate(QObject* parent)
    : MvVideoItemDelegate(parent)
{
}

MvVideoItemOutputDelegate::~MvVideoItemOutputDelegate() = default;

void MvVideoItemOutputDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const
{
    MvVideoModelItem* item = itemOf(index);
    if (!item || !isListMode()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    paintSeparator(painter, option, index);
    const QRect& cell = option.rect;
    // The 10 pixels on the left keep the text clear of the separator, which starts at the cell's
    // left edge.
    QRect textRect(QPoint(cell.left() + 10, cell.top()), QPoint(cell.right() - 5, cell.bottom()));
    textRect.translate(0, offsetY(index));
    // An output that keeps the source's frame size has none of its own to show.
    QString frameSize;
    const COOutput* output = item->output(0, false);
    // Both sides must be positive: 1280 and 720 give "1280*720", while a missing output or a
    // single zero leaves the line empty.
    if (output && output->width > 0 && output->height > 0)
        frameSize = QStringLiteral("%1*%2").arg(output->width).arg(output->height);
    const QStringList lines = {itemText(item, MvVideoModelItem::mvvideo_column_output), frameSize,
                               itemText(item, MvVideoModelItem::mvvideo_column_trimmed_length)};
    drawTextLines(painter, option, textRect, lines, listTextColor(option), true);
}

QPixmap MvVideoItemOutputDelegate::separatorImage(const QStyleOptionViewItem& option) const
{
    int part = MvVideoViewSkin::Normal;
    // Hovering outranks selection, so a selected row under the cursor shows the hover picture.
    if (option.state & QStyle::State_MouseOver)
        part = MvVideoViewSkin::Hover;
    else if (option.state & QStyle::State_Selected)
        part = MvVideoViewSkin::Selected;
    return skin()->image(MvVideoViewSkin::ItemSeperatorLine, part);
}

// The line is as wide as its picture and stretched in height to fill the cell between two equal
// margins, which depend on the row's level. QRect includes its bottom right corner, hence the - 1:
// for a cell at x = 100 from y = 0 to 57, a margin of 4 and a picture 2 wide, the target runs from
// (100, 4) to (101, 53), which is 2 by 50.
void MvVideoItemOutputDelegate::paintSeparator(QPainter* painter,
                                               const QStyleOptionViewItem& option,
                                               const QModelIndex& index) const
{
    const QPixmap image = separatorImage(option);
    if (image.isNull())
        return;
    const int margin = skin()->separatorMargin(videoModel()->isItemFirstLevelItem(index));
    const QRect& cell = option.rect;
    QRect target(QPoint(cell.left(), cell.top() + margin),
                 QPoint(cell.left() + MvSkinImageLoader::logicalSize(image).width() - 1,
                        cell.bottom() - margin));
    painter->drawPixmap(target.translated(0, offsetY(index)), image);
}

QWidget* MvVideoItemOutputDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                                 const QModelIndex&) const
{
    // The parent widget owns the editor. It has neither text nor validator until setEditorData has
    // run.
    auto* editor = new QLineEdit(parent);
    editor->setObjectName(QStringLiteral("mvOutputNameEditor"));
    return editor;
}

void MvVideoItemOutputDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* lineEdit = qobject_cast<QLineEdit*>(editor);
    if (!lineEdit)
        return;
    lineEdit->setText(index.data(Qt::EditRole).toString());
    // Data changes reach an open editor again; one validator is enough.
    if (!qobject_cast<const MvOutputNameValidator*>(lineEdit->validator()))
        lineEdit->setValidator(new MvOutputNameValidator(lineEdit));
}

void MvVideoItemOutputDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                             const QModelIndex& index) const
{
    auto* lineEdit = qobject_cast<QLineEdit*>(editor);
    if (!lineEdit || !model)
        return;
    // Outer spaces are cut before writing. If nothing remains, the model is left alone and the old
    // name stays, so clearing the field cannot produce an empty name.
    const QString text = lineEdit->text().trimmed();
    if (!text.isEmpty())
        model->setData(index, text, Qt::EditRole);
}

void MvVideoItemOutputDelegate::updateEditorGeometry(QWidget* editor,
                                                     const QStyleOptionViewItem& option,
                                                     const QModelIndex& index) const
{
    const QRect& cell = option.rect;
    const int height = editor->sizeHint().height();
    // The editor spans the cell's width but keeps its natural height, centred and shifted like the
    // painted text. In a cell from y = 0 to 57, an editor 20 high gets 28 - 10 = 18 as its top
    // before the shift.
    const int top = (cell.top() + cell.bottom()) / 2 - height / 2 + offsetY(index);
    editor->setGeometry(cell.left(), top, cell.width(), height);
}
