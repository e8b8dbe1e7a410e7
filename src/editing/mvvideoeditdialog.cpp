/*
 * Runs the edit window around an editor panel: the list picks an item, the panel edits it, and the
 * dialog decides when the changes are applied or dropped. init attaches the model and leaves the
 * loading to postInit, which fills the panel and only then listens to the selection. After that,
 * switching items, the Close button and closing the window all go through querySavingModification,
 * where Yes applies, No drops and Cancel keeps the present item open. The Apply button follows the
 * panel's change signal, and a timer can start the preview after an item is loaded.
 */
#include "editing/mvvideoeditdialog.h"

#include "ui_mvvideoeditdialog.h"

#include "editing/mvvideoedititemdelegate.h"
#include "editing/mvvideoeditorex.h"
#include "model/mvvideomodel.h"
#include "model/mvvideomodelitem.h"

#include "framework/joframework.h"
#include "framework/jomessagebox.h"
#include "framework/joproductinfo.h"
#include "framework/joresourcemgr.h"

#include <QCloseEvent>
#include <QDir>
#include <QTimer>

MvVideoEditDialog::MvVideoEditDialog(QWidget* parent)
    : JoDialogBase(parent, Qt::WindowFlags())
    , ui(new Ui::MvVideoEditDialog)
{
    ui->setupUi(this);
    JoFramework::removeEtchedFrame(ui->joDialogExClient);
    ui->btnApply->setEnabled(false);
    ui->btnRestoreAll->setEnabled(false);

    const QString logDir = JoResourceMgr::instance()->testOutputDir();
    // Without an existing directory m_log stays closed and onGotOutputLog drops what it gets.
    // Append keeps the entries of earlier windows.
    if (!logDir.isEmpty() && QDir(logDir).exists()) {
        m_log.setFileName(logDir + QStringLiteral("/edit_log.txt"));
        m_log.open(QIODevice::Append | QIODevice::Text);
    }

    connect(ui->btnRestoreAll, &QPushButton::clicked, this,
            &MvVideoEditDialog::onBtnRestoreAllClicked);
    connect(ui->btnApply, &QPushButton::clicked, this, &MvVideoEditDialog::onBtnApplyClicked);
    connect(ui->btnClose, &QPushButton::clicked, this, &MvVideoEditDialog::onBtnCloseClicked);
    connect(ui->frmEditor, &MvVideoEditorEx::gotOutputLog, this,
            &MvVideoEditDialog::onGotOutputLog);
    connect(ui->frmEditor, &MvVideoEditorEx::editSettingChanged, this,
            &MvVideoEditDialog::onEditSettingChanged);
    m_autoPreviewTimer = new QTimer(this);
    m_autoPreviewTimer->setObjectName(QStringLiteral("autoPreviewTimer"));
    // The timer repeats by nature; onItemChangeAotuPlay stops it on the first tick, so each start
    // gives one preview.
    connect(m_autoPreviewTimer, &QTimer::timeout, this, &MvVideoEditDialog::onItemChangeAotuPlay);

    postCreateDerivedDialog(true, false, nullptr);
}

MvVideoEditDialog::~MvVideoEditDialog()
{
    if (m_log.isOpen())
        m_log.close();
    delete ui;
}

MvVideoEditorEx* MvVideoEditDialog::editor() const
{
    return ui->frmEditor;
}

// The index is kept as a plain QModelIndex, not a persistent one, and is read again by postInit
// and lastEditItem, so the model's rows must not shift in between.
bool MvVideoEditDialog::init(MvVideoModel* model, const QModelIndex& index, int page)
{
    if (!model || !initVideoItemView(model))
        return false;
    m_model = model;
    m_initialIndex = index;
    m_initialPage = page;
    // Runs once control is back in the event loop. With the dialog as context object the call is
    // dropped if the dialog goes first.
    QTimer::singleShot(1, this, &MvVideoEditDialog::postInit);
    return true;
}

bool MvVideoEditDialog::initVideoItemView(MvVideoModel* model)
{
    if (!model)
        return false;
    MvEditDialogVideoView* view = ui->videoItemView;
    view->setHeaderHidden(true);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // setModel gives the view a new selection model, so the selection signal can be connected only
    // afterwards, as postInit does.
    view->setModel(model);

    const int nameColumn = model->keyColumn(MvVideoModelItem::mvvideo_column_name);
    auto* delegate = new MvVideoEditItemDelegate(this);
    delegate->setView(view);
    if (nameColumn >= 0)
        view->setItemDelegateForColumn(nameColumn, delegate);
    for (int column = 0; column < model->columnCount(); ++column)
        view->setColumnHidden(column, column != nameColumn);

    // Collapsing first leaves just the top-level rows open, whatever was expanded before.
    view->collapseAll();
    for (int row = 0; row < model->rowCount(); ++row)
        view->expand(model->index(row, 0));
    return true;
}

void MvVideoEditDialog::startAutoPreviewWhenAsked()
{
    bool ok = false;
    const int autoPreview =
        JoProductInfo::instance()->extendParam(QStringLiteral("isEditDialogAutoPreview")).toInt(&ok, 10);
    // A parameter that is absent or not a number leaves ok false, and only the value 1 asks for
    // the preview. Starting a running timer begins its second anew, so quick switching between
    // items postpones the preview.
    if (ok && autoPreview == 1)
        m_autoPreviewTimer->start(1000);
}

void MvVideoEditDialog::updateRestoreAll(MvVideoModelItem* item)
{
    const bool editable = m_model
        && (m_model->is3DEditCanPerformed(item) || m_model->isVideoEditCanPerformed(item)
            || m_model->isAudioEditCanPerformed(item));
    ui->btnRestoreAll->setEnabled(editable);
    // A freshly loaded item has no changes yet; onEditSettingChanged turns the button on later.
    ui->btnApply->setEnabled(false);
}

void MvVideoEditDialog::selectInList(const QModelIndex& index)
{
    QItemSelectionModel* selection = ui->videoItemView->selectionModel();
    if (!selection)
        return;
    // An invalid index clears the selection. The current index is then moved with NoUpdate so that
    // the selection just made is not altered again.
    selection->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    if (index.isValid())
        selection->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
}

void MvVideoEditDialog::postInit()
{
    if (!m_model)
        return;
    ui->videoItemView->scrollTo(m_initialIndex);
    MvVideoModelItem* item = m_model->itemByModelIndex(m_initialIndex);
    // The virtual root stands for no item at all.
    if (!m_initialIndex.isValid())
        item = nullptr;
    ui->frmEditor->setEditItem(item);
    startAutoPreviewWhenAsked();
    updateRestoreAll(item);

    // The row is selected before the signal is connected: the panel already holds this item and
    // must not load it a second time.
    selectInList(m_initialIndex.sibling(m_initialIndex.row(), 0));
    connect(ui->videoItemView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &MvVideoEditDialog::onViewSelectionChanged, Qt::UniqueConnection);

    if (ui->frmEditor->isEditPageEnabled(m_initialPage))
        ui->frmEditor->showEditPage(m_initialPage);
}

void MvVideoEditDialog::onViewSelectionChanged(const QItemSelection& selected,
                                               const QItemSelection& deselected)
{
    // A selection that was merely cleared names no new item, so the panel keeps the one it has.
    if (selected.indexes().isEmpty() || !m_model)
        return;
    const QModelIndex index = selected.indexes().first();
    MvVideoModelItem* item = m_model->itemByModelIndex(index);
    // Also ends the nested call after Cancel: going from A to B and cancelling selects A again,
    // and A is still the panel's item.
    if (item == ui->frmEditor->editItem())
        return;

    switch (querySavingModification()) {
    case QDialogButtonBox::Yes:
        ui->frmEditor->applySettings();
        break;
    case QDialogButtonBox::No:
        break;
    // Cancel puts the list back on the row that was left; if nothing was deselected, the invalid
    // index clears the selection.
    default: {
        const QModelIndex previous =
            deselected.indexes().isEmpty() ? QModelIndex() : deselected.indexes().first();
        selectInList(previous);
        return;
    }
    }

    ui->frmEditor->releasePreview();
    ui->frmEditor->setEditItem(item);
    startAutoPreviewWhenAsked();
    updateRestoreAll(item);
}

QDialogButtonBox::StandardButton MvVideoEditDialog::querySavingModification()
{
    // Answering No for an unmodified panel lets the callers treat nothing to save and not saving
    // alike, without a question.
    if (!ui->frmEditor->isSettingModified())
        return QDialogButtonBox::No;
    return JoMessageBox::question(this, tr("Edit"),
                                  tr("You have changed some settings, do you want to save?"),
                                  QDialogButtonBox::Yes | QDialogButtonBox::No
                                      | QDialogButtonBox::Cancel,
                                  QDialogButtonBox::Yes, QDialogButtonBox::Cancel);
}

// Yes ends the dialog as accepted, No as rejected, and Cancel leaves it open.
void MvVideoEditDialog::reject()
{
    switch (querySavingModification()) {
    case QDialogButtonBox::Yes:
        ui->frmEditor->applySettings();
        accept();
        break;
    case QDialogButtonBox::No:
        QDialog::reject();
        break;
    default:
        break;
    }
}

void MvVideoEditDialog::closeEvent(QCloseEvent* event)
{
    switch (querySavingModification()) {
    case QDialogButtonBox::Yes:
        ui->frmEditor->applySettings();
        // The close event is refused because accept() ends the dialog itself, with the accepted
        // result.
        event->ignore();
        accept();
        break;
    case QDialogButtonBox::No:
        // QDialog's own close handling would call reject() and ask a second time.
        event->accept();
        QDialog::reject();
        break;
    default:
        event->ignore();
        break;
    }
}

void MvVideoEditDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    JoDialogBase::changeEvent(event);
}

void MvVideoEditDialog::onBtnApplyClicked()
{
    if (!ui->frmEditor->isSettingModified())
        return;
    ui->frmEditor->applySettings();
    ui->btnApply->setEnabled(false);
}

void MvVideoEditDialog::onBtnCloseClicked()
{
    reject();
}

void MvVideoEditDialog::onEditSettingChanged()
{
    // The panel is asked afresh on each change, so setting a value back by hand can turn Apply off
    // again.
    ui->btnApply->setEnabled(ui->frmEditor->isSettingModified());
}

void MvVideoEditDialog::onBtnRestoreAllClicked()
{
    ui->frmEditor->onAllSettingReset();
}

void MvVideoEditDialog::onItemChangeAotuPlay()
{
    if (m_autoPreviewTimer->isActive())
        m_autoPreviewTimer->stop();
    ui->frmEditor->startPreview();
}

void MvVideoEditDialog::onGotOutputLog(QString strLog)
{
    if (!m_log.isOpen() || !m_log.isWritable())
        return;
    m_log.write(strLog.toLocal8Bit());
    // Flushed after each entry so that the log is complete up to the last one even if the program
    // ends abruptly.
    m_log.flush();
}

QModelIndex MvVideoEditDialog::lastEditItem() const
{
    QItemSelectionModel* selection = ui->videoItemView->selectionModel();
    if (selection && selection->hasSelection()) {
        // selectedRows lists just the rows selected in full; a partly selected row is found
        // through its first index below, and without any selection the index given to init stands.
        const QModelIndexList rows = selection->selectedRows(0);
        if (!rows.isEmpty())
            return rows.first();
        const QModelIndexList indexes = selection->selectedIndexes();
        if (!indexes.isEmpty())
            return indexes.first().sibling(indexes.first().row(), 0);
    }
    return m_initialIndex;
}

int MvVideoEditDialog::showPage() const
{
    return ui->frmEditor->currentEditPage();
}

bool MvVideoEditDialog::previewVolume(int& volume)
{
    return ui->frmEditor->previewVolume(volume);
}

void MvVideoEditDialog::setPreviewVolume(bool soundOn, int volume)
{
    ui->frmEditor->setPreviewVolume(soundOn, volume);
}
