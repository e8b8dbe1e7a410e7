/*
 * Lets the user cut one source into segments, held as rows with a start and end in milliseconds.
 * init() copies the source's record and fills the rows; the preview and the source summary start
 * later, from the event loop. A new start or end for the current row is passed on to the bar, the
 * labels and the preview, whether it came from a button, the bar or the row. Seeks carry the row
 * as a cookie, so that a frame arriving later can become its thumbnail. Rendered frames also move
 * the play position and end section playback. createNewTrimItem() turns the rows into the result.
 */
#include "editing/mvtrimeditdialog.h"
#include "ui_mvtrimeditdialog.h"

#include "editing/mveditpreview.h"
#include "editing/mvsliderscrub.h"
#include "editing/mvtransportkeys.h"
#include "editing/mvtrimitem.h"
#include "editing/mvtrimmediaitem.h"
#include "editing/mvtrimpiecelistview.h"
#include "editing/mvtrimpiecewidget.h"
#include "model/mvvideomodel.h"
#include "model/mvvideomodelitem.h"

#include "engine/mediapreviewer.h"
#include "engine/mediarecords.h"
#include "engine/mediasourcesummarizer.h"
#include "framework/joframework.h"
#include "framework/jomessagebox.h"
#include "framework/joresourcemgr.h"
#include "framework/josettings.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QTimer>

#include <cmath>
#include <cstring>

namespace {

// The trim bar, the play position and the rows all work in milliseconds, so that a cut lands on
// any frame.
const int kMinPieceMs = 1000;
// Frames are scaled to exactly this size, without keeping their proportions, before a row takes
// them.
const QSize kThumbnailSize(160, 120);
// A rendered frame stands for a time when it was taken no earlier than this before it.
const double kCachedImageLead = 0.2;
// Play section: a picture this little before the start, the one a seek there may show,
// already belongs to the section.
const int kSectionEntryLeadMs = 200;
// The strip along the bar: enough pictures for a wide dialog, made once per opening.
const int kFilmstripPictures = 24;
const int kFilmstripHeight = 36;
// Read once in the constructor and written back whenever the check box is toggled.
const char* const kSnapSetting = "Trim/SnapToKeyFrame";

// Rounds to the nearest millisecond: 1.2346 s gives 1235. Zero, negative, infinite and NaN times
// give 0, so a broken record cannot produce a negative position.
int millisecondsOf(double seconds)
{
    return std::isfinite(seconds) && seconds > 0.0 ? int(std::llround(seconds * 1000.0)) : 0;
}

// A segment's times as rows hold them: milliseconds within the source (duration), at least the
// minimum length long. A trim length below half a second means the whole source, as in the
// records.
void pieceRange(double trimStart, double trimLength, int duration, int& start, int& end)
{
    start = millisecondsOf(trimStart);
    end = trimLength >= 0.5 && std::isfinite(trimLength) ? millisecondsOf(trimStart + trimLength)
                                                          : duration;
    // The start is bounded first because the end's limits depend on it. In a source of 10000 ms, a
    // start of 9.5 s with a length of 2 s reads as 9500 to 11500; the start is pulled back to
    // 9000, and the end is then held to 10000.
    start = qBound(0, start, qMax(0, duration - kMinPieceMs));
    // The inner qMax keeps the upper limit from falling below the lower one, which qBound
    // requires.
    end = qBound(start + kMinPieceMs, end, qMax(start + kMinPieceMs, duration));
}

// Gives one value per time in the same order, so the index of a time still matches the picture
// delivered at that index.
QVector<int> millisecondsOf(const QVector<double>& seconds)
{
    QVector<int> values;
    values.reserve(seconds.size());
    for (double time : seconds)
        values.append(millisecondsOf(time));
    return values;
}

double secondsOf(int milliseconds)
{
    return milliseconds / 1000.0;
}

// Small drawn glyphs for the buttons the style has no standard picture for.
QIcon glyphIcon(const QColor& color, void (*draw)(QPainter&))
{
    // The draw functions below use fixed coordinates on this 16 by 16 canvas; another size would
    // need them changed.
    QPixmap pixmap(16, 16);
    // A new pixmap's contents are undefined until it is filled, and the glyph needs a clear
    // background.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Pen and brush share the colour, so polygons come out filled and lines match them.
    painter.setPen(QPen(color, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(color);
    draw(painter);
    return QIcon(pixmap);
}

// A bracket open to the right with an arrow leading away from it into the segment.
void drawStartMark(QPainter& p)
{
    p.drawLine(QPointF(4, 2), QPointF(4, 14));
    p.drawLine(QPointF(4, 2), QPointF(7, 2));
    p.drawLine(QPointF(4, 14), QPointF(7, 14));
    p.drawPolygon(QPolygonF({ QPointF(8, 5), QPointF(13, 8), QPointF(8, 11) }));
}

// The start mark's counterpart: the bracket opens to the left and the arrow runs up to it.
void drawEndMark(QPainter& p)
{
    p.drawLine(QPointF(12, 2), QPointF(12, 14));
    p.drawLine(QPointF(12, 2), QPointF(9, 2));
    p.drawLine(QPointF(12, 14), QPointF(9, 14));
    p.drawPolygon(QPolygonF({ QPointF(3, 5), QPointF(8, 8), QPointF(3, 11) }));
}

void drawNewMark(QPainter& p)
{
    p.drawLine(QPointF(8, 3), QPointF(8, 13));
    p.drawLine(QPointF(3, 8), QPointF(13, 8));
}

// A vertical cut line with a triangle on either side, both pointing at it.
void drawSplitMark(QPainter& p)
{
    p.drawLine(QPointF(8, 1), QPointF(8, 15));
    p.drawPolygon(QPolygonF({ QPointF(6, 8), QPointF(2, 5), QPointF(2, 11) }));
    p.drawPolygon(QPolygonF({ QPointF(10, 8), QPointF(14, 5), QPointF(14, 11) }));
}

// A play triangle held between two bars, for playing just the segment.
void drawSectionMark(QPainter& p)
{
    p.drawPolygon(QPolygonF({ QPointF(5, 4), QPointF(11, 8), QPointF(5, 12) }));
    p.drawLine(QPointF(2, 3), QPointF(2, 13));
    p.drawLine(QPointF(14, 3), QPointF(14, 13));
}

} // namespace

MvTrimEditDialog::MvTrimEditDialog(QWidget* parent)
    : JoDialogBase(parent)
    , ui(new Ui::MvTrimEditDialog)
    , m_input(new CIInput)
{
    // Until init() copies a record in, the zeroed one makes hasVideo() answer false and
    // sourceDurationMs() answer 0.
    std::memset(m_input, 0, sizeof(CIInput));
    ui->setupUi(this);
    JoFramework::removeEtchedFrame(ui->joDialogExClient);
    ui->frmTrimPieceList->renumberPieces();
    setStandardIcons();

    // The preview's log is written only when a test output directory is set and exists. If opening
    // fails, the file stays closed and onGotOutputLog() drops its text.
    const QString logDir = JoResourceMgr::instance()->testOutputDir();
    if (!logDir.isEmpty() && QFileInfo(logDir).isDir()) {
        m_log.setFileName(logDir + QStringLiteral("/trim_log.txt"));
        if (!m_log.open(QIODevice::Append | QIODevice::Text))
            m_log.setFileName(QString());
    }

    // Play and Pause take turns, as do the two speaker buttons: one of each pair is hidden at a
    // time. This is the stopped state with sound on.
    ui->btnPause->hide();
    ui->btnStop->setEnabled(false);
    ui->btnSpeakerOff->hide();
    // Set before the toggled signal is connected below, so loading the setting does not write it
    // back. For the same reason the bar has to be told separately.
    ui->chkSnapKeyFrame->setChecked(
        JoSettings::instance()->applicationParam(QLatin1String(kSnapSetting), false).toBool());
    ui->trimSeekingBar->setSnapToKeyFrames(ui->chkSnapKeyFrame->isChecked());

    connect(ui->btnPlay, &QToolButton::clicked, this, &MvTrimEditDialog::onBtnPlayClicked);
    connect(ui->btnPause, &QToolButton::clicked, this, &MvTrimEditDialog::onBtnPauseClicked);
    connect(ui->btnStepFrame, &QToolButton::clicked, this,
            &MvTrimEditDialog::onBtnStepFrameClicked);
    connect(ui->btnPlayTrim, &QToolButton::clicked, this, &MvTrimEditDialog::onBtnPlayTrimClicked);
    connect(ui->btnStop, &QToolButton::clicked, this, &MvTrimEditDialog::onBtnStopClicked);
    connect(ui->btnTrimStart, &QToolButton::clicked, this,
            &MvTrimEditDialog::onBtnTrimStartClicked);
    connect(ui->btnTrimEnd, &QToolButton::clicked, this, &MvTrimEditDialog::onBtnTrimEndClicked);
    connect(ui->btnPieceNew, &QToolButton::clicked, this, &MvTrimEditDialog::onBtnPieceNewClicked);
    connect(ui->btnPieceNew2, &QToolButton::clicked, this,
            &MvTrimEditDialog::onBtnPieceNewClicked);
    connect(ui->btnPieceSplit, &QToolButton::clicked, this,
            &MvTrimEditDialog::onBtnPieceSplitClicked);
    connect(ui->btnPieceRemove, &QToolButton::clicked, this,
            &MvTrimEditDialog::onBtnPieceRemoveClicked);
    connect(ui->btnPieceMoveUp, &QToolButton::clicked, this,
            &MvTrimEditDialog::onBtnPieceMoveUpClicked);
    connect(ui->btnPieceMoveDown, &QToolButton::clicked, this,
            &MvTrimEditDialog::onBtnPieceMoveDownClicked);
    connect(ui->btnSpeakerOn, &QToolButton::clicked, this,
            &MvTrimEditDialog::onBtnSpeakerOnClicked);
    connect(ui->btnSpeakerOff, &QToolButton::clicked, this,
            &MvTrimEditDialog::onBtnSpeakerOffClicked);
    connect(ui->trimSeekingBar, &JoTrimSeekingBar::trimStartChanged, this,
            &MvTrimEditDialog::onTrimSeekingBarTrimStartChanged);
    connect(ui->trimSeekingBar, &JoTrimSeekingBar::trimEndChanged, this,
            &MvTrimEditDialog::onTrimSeekingBarTrimEndChanged);
    // actionTriggered comes from actions on the bar and precedes the value change, while
    // setValue() does not send it. The first slot arms m_seeking and the second seeks only when it
    // is armed, which tells a user's move from the preview moving the bar.
    connect(ui->trimSeekingBar, &QAbstractSlider::actionTriggered, this,
            &MvTrimEditDialog::onTrimSeekingBarPlayPosPreChanged);
    connect(ui->trimSeekingBar, &QAbstractSlider::valueChanged, this,
            &MvTrimEditDialog::onTrimSeekingBarPlayPosChanged);
    connect(ui->previewVolume, &QSlider::valueChanged, this,
            &MvTrimEditDialog::onPreviewVolumeChanged);
    connect(ui->frmTrimPieceList, &MvTrimPieceListView::currentItemChanged, this,
            &MvTrimEditDialog::onCurrentItemChanged);
    connect(ui->chkSnapKeyFrame, &QCheckBox::toggled, this,
            &MvTrimEditDialog::onSnapKeyFrameToggled);
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &MvTrimEditDialog::reject);

    // Reads m_previewer at each call rather than keeping its value now: it is still null here, is
    // created in postDialogInit() and goes in uninitMvPreview().
    const auto previewer = [this] { return m_previewer; };
    // The keys share the buttons' slots but do not look at whether a button is enabled, so those
    // slots check their own conditions.
    auto* keys = new MvTransportKeys(this, previewer);
    connect(keys, &MvTransportKeys::playRequested, this, &MvTrimEditDialog::onBtnPlayClicked);
    connect(keys, &MvTransportKeys::pauseRequested, this, &MvTrimEditDialog::onBtnPauseClicked);
    connect(keys, &MvTransportKeys::markInRequested, this, &MvTrimEditDialog::onBtnTrimStartClicked);
    connect(keys, &MvTransportKeys::markOutRequested, this, &MvTrimEditDialog::onBtnTrimEndClicked);
    auto* scrub = new MvSliderScrub(ui->trimSeekingBar, previewer);
    // During a drag the value changes are passed over because the slider is down; this signal
    // brings the final position to the same slot.
    connect(scrub, &MvSliderScrub::dragEnded, this, &MvTrimEditDialog::onTrimSeekingBarPlayPosChanged);

    postCreateDerivedDialog(true, false, nullptr);
}

MvTrimEditDialog::~MvTrimEditDialog()
{
    if (m_log.isOpen())
        m_log.close();
    // The preview goes first, while the widgets its signals lead to still exist.
    uninitMvPreview();
    // The summary's thread reads the record: it ends first.
    delete m_summarizer;
    m_summarizer = nullptr;
    // The rows go before the record and the pointers into them.
    m_currentPiece = nullptr;
    m_pendingThumbnailPiece = nullptr;
    delete ui;
    delete m_input;
}

// ---- Set-up -------------------------------------------------------------------------------

bool MvTrimEditDialog::init(const QModelIndex& index)
{
    // A dialog can be filled once only; a second call after a success changes nothing and returns
    // false.
    if (m_initialised)
        return false;
    // index.model() returns a const pointer, while the dialog keeps the model to create the result
    // in it later.
    auto* model = qobject_cast<MvVideoModel*>(const_cast<QAbstractItemModel*>(index.model()));
    MvVideoModelItem* item = model ? model->itemByModelIndex(index) : nullptr;
    if (!item)
        return false;

    // The index may name a trim, one segment of a trim, or a plain source. A segment opens its
    // whole trim, and its own row is remembered as the one to select first.
    MvTrimItem* trim = qobject_cast<MvTrimItem*>(item);
    auto* segment = qobject_cast<MvTrimMediaItem*>(item);
    if (!trim && segment)
        trim = segment->trimItem();
    const CIInput* source = trim ? trim->sourceInput() : item->input();
    // Nothing to cut: a row without a record, or shorter than the shortest segment.
    if (!source || millisecondsOf(source->mediaInfo.duration) < kMinPieceMs)
        return false;
    if (trim && trim->itemCount() == 0)
        return false;

    m_model = model;
    // initMvPreview() overwrites effect, crop and other fields, so it works on this copy and the
    // model's record keeps its edits. It is a byte copy: pointers inside still refer to the same
    // data as the source's.
    std::memcpy(m_input, source, sizeof(CIInput));
    const int durationMs = sourceDurationMs();
    MvTrimPieceListView* list = ui->frmTrimPieceList;

    if (trim) {
        m_editTrimItem = trim;
        for (int row = 0; row < trim->itemCount(); ++row) {
            auto* piece = qobject_cast<MvTrimMediaItem*>(trim->item(row));
            const CIInput* record = piece ? piece->input() : nullptr;
            // A segment without a record gets no row, so there may be fewer rows than segments;
            // having none at all is caught after the loop.
            if (!record)
                continue;
            int start = 0;
            int end = 0;
            pieceRange(record->trimStart, record->trimLength, durationMs, start, end);
            MvTrimPieceWidget* created =
                list->addPiece(durationMs, start, end, kMinPieceMs, piece->name());
            // Marked as real, so other rows with the same start may reuse it and segments() passes
            // it on.
            created->setPieceThumbnail(piece->thumbnail(), true);
            if (piece == segment)
                m_initialPiece = created;
        }
        ui->chkMerge->setChecked(trim->isMerged());
        m_loadedMerged = trim->isMerged();
    } else {
        // A plain source starts as one row covering its own trim range. Its picture is a
        // placeholder marked as not real, which is what later makes requestInitialThumbnail() ask
        // for a frame.
        m_editSrcItem = item;
        int start = 0;
        int end = 0;
        pieceRange(source->trimStart, source->trimLength, durationMs, start, end);
        MvTrimPieceWidget* created = list->addPiece(durationMs, start, end, kMinPieceMs);
        created->setPieceThumbnail(hasVideo() ? model->imgThumbVideoImage()
                                              : model->imgThumbAudioImage(),
                                   false);
    }
    // The baseline for isModified() is read back from the rows, not from the records, so limits
    // applied by pieceRange() do not count as a user's change.
    m_loadedSegments = segments();
    // Kept apart from m_editTrimItem, which may become null if the item goes while the dialog is
    // open; createNewTrimItem() needs both to notice that.
    m_editingTrim = trim != nullptr;
    // Without rows the opening fails. Clearing the model also makes a later createNewTrimItem()
    // return false.
    if (list->pieceCount() == 0) {
        m_editTrimItem = nullptr;
        m_model = nullptr;
        return false;
    }

    // The bar spans the whole source in milliseconds, and its trim marks do too until a row
    // becomes current in postDialogInit().
    ui->trimSeekingBar->setRange(0, durationMs);
    ui->trimSeekingBar->setTrimStartEnd(0, durationMs, kMinPieceMs);
    updatePlayPosition(0, durationMs);
    ui->btnStepFrame->setEnabled(hasVideo());
    if (!hasVideo())
        showStaticAudioPicture();
    // No particular segment was asked for, or it got no row: the first row is selected instead.
    if (!m_initialPiece)
        m_initialPiece = list->pieceAt(0);
    updatePiecesInfo();
    updatePieceCtrlButtonState();
    // Room for the picture and a few whole rows with their editors.
    const double zoom = JoResourceMgr::getZoomDPI();
    // Only enlarges: at a zoom of 1.5 the dialog becomes at least 1200 by 930, and a side that is
    // already larger stays.
    resize(size().expandedTo(QSize(int(800 * zoom), int(620 * zoom))));
    // Must be set before postDialogInit() runs, because initMvPreview() refuses to work without
    // it.
    m_initialised = true;
    // init() returns before the preview exists, so the slots have to cope with a null m_previewer
    // until this has run.
    QTimer::singleShot(1, this, &MvTrimEditDialog::postDialogInit);
    return true;
}

// The product's own picture is preferred; if that file does not exist, the general audio picture
// is used.
void MvTrimEditDialog::showStaticAudioPicture()
{
    QString picture = JoResourceMgr::instance()->productResourceRoot()
        + QStringLiteral("/audiopreview_clip.png");
    if (!QFileInfo::exists(picture))
        picture = JoResourceMgr::instance()->previewAudioPicturePath();
    ui->wdgOrgVideo->setShowStaticPicture(true, picture);
}

void MvTrimEditDialog::postDialogInit()
{
    // The preview comes first because the thumbnail request below needs it to seek.
    initMvPreview();
    startSourceSummary();
    // The event loop has run since init() chose this row, so its presence in the list is checked
    // before it is used.
    if (ui->frmTrimPieceList->containsPiece(m_initialPiece)) {
        ui->frmTrimPieceList->setCurrentPiece(m_initialPiece);
        requestInitialThumbnail(m_initialPiece);
    }
    m_initialPiece = nullptr;
}

// A new trim's row starts with a placeholder; it gets the frame at its start like any row
// whose start is set. The preview's first picture is the one at 0 and is still on its way.
void MvTrimEditDialog::requestInitialThumbnail(MvTrimPieceWidget* row)
{
    if (!m_previewer || !hasVideo() || row->isRealThumbnail())
        return;
    // Start 0 needs no seek, as the first picture will serve: the row just waits for it. Any other
    // start is sought with the row as cookie, and onSeekDone() finds the row again.
    if (row->trimStart() == 0)
        m_pendingThumbnailPiece = row;
    else
        m_previewer->SeekPosWithCookie(secondsOf(row->trimStart()), row);
}

// The marks, the strip and the waveform are made once, as the source is opened, and kept while
// the dialog is open; the bar scales them to its width.
void MvTrimEditDialog::startSourceSummary()
{
    if (m_summarizer)
        return;
    // Deleted explicitly in the destructor although the dialog is its parent: a parent deletes its
    // children only after the destructor's body, when m_input is already gone.
    m_summarizer = new MediaSourceSummarizer(this);
    connect(m_summarizer, &MediaSourceSummarizer::keyFramesReady, this,
            &MvTrimEditDialog::onKeyFramesReady);
    connect(m_summarizer, &MediaSourceSummarizer::filmstripReady, this,
            &MvTrimEditDialog::onFilmstripReady);
    connect(m_summarizer, &MediaSourceSummarizer::waveformReady, this,
            &MvTrimEditDialog::onWaveformReady);
    connect(m_summarizer, &MediaSourceSummarizer::finished, this,
            &MvTrimEditDialog::sourceSummaryFinished);
    // Started after the connections are made, so no result can be missed.
    m_summarizer->start(*m_input, kFilmstripPictures, kFilmstripHeight);
}

void MvTrimEditDialog::onKeyFramesReady(const QVector<double>& seconds)
{
    ui->trimSeekingBar->setKeyFrames(millisecondsOf(seconds));
}

void MvTrimEditDialog::onFilmstripReady(const QVector<double>& seconds,
                                        const QList<QImage>& pictures)
{
    // Times and pictures are parallel lists; the conversion keeps the order, so the pairs stay
    // together.
    ui->trimSeekingBar->setFilmstrip(millisecondsOf(seconds), pictures);
}

void MvTrimEditDialog::onWaveformReady(double bucketSeconds, const QVector<float>& peaks)
{
    // The bucket width is not rounded, unlike single positions: 0.0125 s becomes 12.5 ms. An error
    // in the width would add up from bucket to bucket along the bar.
    ui->trimSeekingBar->setWaveform(bucketSeconds * 1000.0, peaks);
}

void MvTrimEditDialog::onSnapKeyFrameToggled(bool checked)
{
    ui->trimSeekingBar->setSnapToKeyFrames(checked);
    JoSettings::instance()->setApplicationParam(QLatin1String(kSnapSetting), checked);
}

bool MvTrimEditDialog::initMvPreview()
{
    // A repeated call keeps the existing previewer and returns true; a call before init() has
    // succeeded returns false.
    if (m_previewer || !m_initialised)
        return m_previewer != nullptr;
    m_previewer = new MediaPreviewer(this);
    connect(m_previewer, &MediaPreviewer::gotOutputRender, this,
            &MvTrimEditDialog::onGotOutputOriginal);
    connect(m_previewer, &MediaPreviewer::gotOutputLog, this, &MvTrimEditDialog::onGotOutputLog);
    connect(m_previewer, &MediaPreviewer::seekDone, this, &MvTrimEditDialog::onSeekDone);
    connect(m_previewer, &MediaPreviewer::previewStarted, this,
            &MvTrimEditDialog::onPreviewStarted);
    connect(m_previewer, &MediaPreviewer::previewPaused, this, &MvTrimEditDialog::onPreviewPaused);
    connect(m_previewer, &MediaPreviewer::previewStopped, this,
            &MvTrimEditDialog::onPreviewStopped);
    connect(m_previewer, &MediaPreviewer::progressChanged, this,
            &MvTrimEditDialog::onProgressChanged);

    // The preview shows the source as it is, whatever edits the item carries.
    CIInput& record = *m_input;
    // These changes are made to the dialog's copy of the record and stay there, so
    // sendPreviewEffect() later starts from the same neutral values.
    record.effect.brightness = 0.0;
    record.effect.contrast = 0.0;
    record.effect.hue = 0.0;
    record.effect.saturation = 0.0;
    record.effect.volume = 256;
    record.effect.deinterlace = record.mediaInfo.interlaced ? 1 : 0;
    record.crop.left = 0;
    record.crop.top = 0;
    record.crop.width = record.mediaInfo.width;
    record.crop.height = record.mediaInfo.height;
    record.zoomMode = 1;
    record.waterMark.file = nullptr;
    record.waterMark.transparency = 50;
    record.video3D.source3DFormat = 0;
    record.video3D.output3DType = 0;
    record.video3D.depth = 0;
    record.video3D.switchLeftRight = 0;
    record.flags = CI_FLAGS_FILE_INPUT;

    // The whole source plays, at the preview's volume.
    const double trimStart = record.trimStart;
    const double trimLength = record.trimLength;
    const int volume = record.effect.volume;
    // A trim length of 0 stands for the whole source, as in pieceRange(). The old start and length
    // are put back once Init() has had the record.
    record.trimStart = 0.0;
    record.trimLength = 0.0;
    int slider = 0;
    const bool soundOn = previewVolume(slider);
    // The slider is a percentage of the record's volume: 50 with a volume of 256 gives 128, and
    // sound off gives 0.
    record.effect.volume = soundOn ? slider * volume / 100 : 0;

    QSize viewSize(100, 100);
    QSize decodeSize(100, 100);
    if (hasVideo()) {
        viewSize = ui->wdgOrgVideo->calcVideoHint(
            QSize(record.mediaInfo.width, record.mediaInfo.height),
            record.mediaInfo.displayAspectNum, record.mediaInfo.displayAspectDen);
        ui->wdgOrgVideo->setInputVideo(viewSize, false, false, false);
        // Rounded down to a multiple of 8 in width and 4 in height: 1366 by 766 becomes 1360 by
        // 764.
        decodeSize = QSize(record.mediaInfo.width / 8 * 8, record.mediaInfo.height / 4 * 4);
    }
    const bool ready = m_previewer->Init(hasVideo(), viewSize, viewSize, decodeSize, false,
                                         window()->winId(), &record);
    m_previewer->PauseAfterPlay();
    record.trimStart = trimStart;
    record.trimLength = trimLength;
    // The full volume has to return because sendPreviewEffect() scales it again. If 128 were left
    // from 256 at slider 50, the next call would send 64.
    record.effect.volume = volume;
    updatePiecesInfo();
    return ready;
}

void MvTrimEditDialog::uninitMvPreview()
{
    if (!m_previewer)
        return;
    // Disconnected before Stop(), so a signal sent while stopping does not reach
    // onPreviewStopped(), which would touch widgets and queue another call.
    disconnect(m_previewer, nullptr, this, nullptr);
    m_previewer->Stop();
    delete m_previewer;
    m_previewer = nullptr;
}

void MvTrimEditDialog::setStandardIcons()
{
    QStyle* s = style();
    // The drawn glyphs take the button text colour as it is at this moment, so they match the
    // labels beside them.
    const QColor ink = palette().color(QPalette::ButtonText);
    ui->btnPlay->setIcon(s->standardIcon(QStyle::SP_MediaPlay));
    ui->btnPause->setIcon(s->standardIcon(QStyle::SP_MediaPause));
    ui->btnStepFrame->setIcon(s->standardIcon(QStyle::SP_MediaSeekForward));
    ui->btnPlayTrim->setIcon(glyphIcon(ink, drawSectionMark));
    ui->btnStop->setIcon(s->standardIcon(QStyle::SP_MediaStop));
    ui->btnTrimStart->setIcon(glyphIcon(ink, drawStartMark));
    ui->btnTrimEnd->setIcon(glyphIcon(ink, drawEndMark));
    ui->btnPieceNew->setIcon(glyphIcon(ink, drawNewMark));
    ui->btnPieceNew2->setIcon(glyphIcon(ink, drawNewMark));
    ui->btnPieceSplit->setIcon(glyphIcon(ink, drawSplitMark));
    ui->btnPieceRemove->setIcon(s->standardIcon(QStyle::SP_TrashIcon));
    ui->btnPieceMoveUp->setIcon(s->standardIcon(QStyle::SP_ArrowUp));
    ui->btnPieceMoveDown->setIcon(s->standardIcon(QStyle::SP_ArrowDown));
    ui->btnSpeakerOn->setIcon(s->standardIcon(QStyle::SP_MediaVolume));
    ui->btnSpeakerOff->setIcon(s->standardIcon(QStyle::SP_MediaVolumeMuted));
}

// ---- Facts about the source ---------------------------------------------------------------

bool MvTrimEditDialog::hasVideo() const
{
    return m_input->mediaInfo.hasVideo != 0;
}

int MvTrimEditDialog::sourceDurationMs() const
{
    return millisecondsOf(m_input->mediaInfo.duration);
}

// A source with pictures is where its shown picture is, to the millisecond; sound alone is
// where the preview's whole-second position says.
int MvTrimEditDialog::playPosition() const
{
    // Answers 0 while there is no preview or it has no progress to give, so callers get a valid
    // position without checking.
    if (!m_previewer)
        return 0;
    // A negative time means that no picture has been shown since the last stop; the previewer's
    // own position is used then.
    if (hasVideo() && m_shownPictureTime >= 0)
        return qBound(0, m_shownPictureTime, sourceDurationMs());
    int position = 0;
    if (!m_previewer->GetProgress(&position))
        return 0;
    // Whole seconds are scaled up and held to the source: second 8 of a source lasting 7400 ms
    // gives 7400.
    return qBound(0, position * 1000, sourceDurationMs());
}

// ---- Public answers -----------------------------------------------------------------------

MvVideoModelItem* MvTrimEditDialog::editTrimItem() const
{
    return m_editTrimItem;
}

MvVideoModelItem* MvTrimEditDialog::editSrcItem() const
{
    return m_editSrcItem;
}

int MvTrimEditDialog::currentSelItemIndex() const
{
    return ui->frmTrimPieceList->indexOfPiece(m_currentPiece);
}

bool MvTrimEditDialog::previewVolume(int& volume)
{
    // The slider's enabled state doubles as the sound switch: the volume is filled in either way,
    // and the result says whether sound is on.
    volume = ui->previewVolume->value();
    return ui->previewVolume->isEnabled();
}

void MvTrimEditDialog::setPreviewVolume(bool soundOn, int volume)
{
    ui->previewVolume->setValue(volume);
    ui->btnSpeakerOn->setVisible(soundOn);
    ui->btnSpeakerOff->setVisible(!soundOn);
    ui->previewVolume->setEnabled(soundOn);
    // Called outright because setValue() sends no signal for an unchanged value, and a signal it
    // does send comes before the enabled state is updated.
    onPreviewVolumeChanged();
}

// Compared as values with the segments the dialog was opened on: a new trim starts from one
// segment, the source's own trim range.
bool MvTrimEditDialog::isModified(bool strict)
{
    // A new trim counts as a change even when nothing was touched, since accepting it creates
    // something. With strict set, it is compared with its opening state like any other.
    if (!m_editingTrim && !strict)
        return true;
    return ui->chkMerge->isChecked() != m_loadedMerged || segments() != m_loadedSegments;
}

// ---- The result ---------------------------------------------------------------------------

bool MvTrimEditDialog::createNewTrimItem(MvVideoModelItem** item, bool& editing,
                                         const QModelIndex& profileIndex)
{
    // An item the dialog was opened on may have gone while it was open.
    if (!item || *item || !m_model || (m_editingTrim ? !m_editTrimItem : !m_editSrcItem))
        return false;
    // One of the two items is passed and the other is null: the edited trim if there is one,
    // otherwise the plain source.
    MvTrimItem* trim = MvTrimItem::createFromSegments(
        m_model, m_editTrimItem ? nullptr : m_editSrcItem.data(), m_editTrimItem.data(),
        ui->chkMerge->isChecked(), segments(), profileIndex);
    if (!trim)
        return false;
    // The caller's variables are written only on success; after a false return both are as they
    // were.
    editing = m_editingTrim;
    *item = trim;
    return true;
}

QList<MvTrimSegment> MvTrimEditDialog::segments() const
{
    // The rows' order in the list becomes the order of the segments, so moving a row changes the
    // result and counts as a modification.
    QList<MvTrimSegment> list;
    const MvTrimPieceListView* rows = ui->frmTrimPieceList;
    for (int row = 0; row < rows->pieceCount(); ++row) {
        const MvTrimPieceWidget* piece = rows->pieceAt(row);
        MvTrimSegment segment;
        segment.start = piece->trimStart();
        segment.end = piece->trimEnd();
        segment.name = piece->origin();
        // A placeholder is not passed on; the segment's thumbnail then keeps its default value.
        if (piece->isRealThumbnail())
            segment.thumbnail = piece->thumbnail();
        list.append(segment);
    }
    return list;
}

// ---- Current segment ----------------------------------------------------------------------

void MvTrimEditDialog::onCurrentItemChanged(MvTrimPieceWidget* pItem)
{
    if (pItem == m_currentPiece)
        return;
    // Only the current row is connected. Leaving the old one connected would let its edits move
    // the bar and marks of another segment.
    if (m_currentPiece) {
        disconnect(m_currentPiece, &MvTrimPieceWidget::trimStartChanged, this,
                   &MvTrimEditDialog::onCurSelPieceWdgTrimStartChanged);
        disconnect(m_currentPiece, &MvTrimPieceWidget::trimEndChanged, this,
                   &MvTrimEditDialog::onCurSelPieceWdgTrimEndChanged);
    }
    // The section being played belongs to the row that is being left.
    if (m_playingSection && m_previewer)
        m_previewer->Stop();
    // Assigned before the bar is set below: if the bar reports the new start or end, its slots
    // find the row already holding that value and return.
    m_currentPiece = pItem;
    if (!m_currentPiece) {
        updatePieceCtrlButtonState();
        return;
    }
    ui->trimSeekingBar->setTrimStartEnd(m_currentPiece->trimStart(), m_currentPiece->trimEnd(),
                                        kMinPieceMs);
    updateBtnTrimStartEndState(playPosition());
    updateTrimRangeLabel();
    connect(m_currentPiece, &MvTrimPieceWidget::trimStartChanged, this,
            &MvTrimEditDialog::onCurSelPieceWdgTrimStartChanged);
    connect(m_currentPiece, &MvTrimPieceWidget::trimEndChanged, this,
            &MvTrimEditDialog::onCurSelPieceWdgTrimEndChanged);
    updatePieceCtrlButtonState();
}

// ---- Button states and labels -------------------------------------------------------------

void MvTrimEditDialog::updateBtnTrimStartEndState(int position)
{
    if (!m_currentPiece) {
        ui->btnPieceSplit->setEnabled(false);
        ui->btnTrimStart->setEnabled(false);
        ui->btnTrimEnd->setEnabled(false);
        return;
    }
    const int s = m_currentPiece->trimStart();
    const int e = m_currentPiece->trimEnd();
    const int at = position;
    // For a segment from 2000 to 8000: at 5000 all three buttons are on; at 1000 just the start
    // button is, at 9000 just the end button, and at 2000 or 8000 none. Only the order of the
    // times is tested here; the click handlers also apply the minimum length.
    ui->btnPieceSplit->setEnabled(!m_playingSection && s < at && at < e);
    ui->btnTrimStart->setEnabled(!(at >= e || at == s));
    ui->btnTrimEnd->setEnabled(!(s >= at || at == e));
}

void MvTrimEditDialog::updatePieceCtrlButtonState()
{
    // While a section plays, rows cannot be added, removed or moved from the buttons.
    // onPreviewStopped() clears the flag and calls this again.
    if (m_playingSection) {
        ui->btnPieceNew->setEnabled(false);
        ui->btnPieceNew2->setEnabled(false);
        ui->btnPieceRemove->setEnabled(false);
        ui->btnPieceMoveUp->setEnabled(false);
        ui->btnPieceMoveDown->setEnabled(false);
        return;
    }
    const MvTrimPieceListView* list = ui->frmTrimPieceList;
    const int count = list->pieceCount();
    const int index = list->indexOfPiece(m_currentPiece);
    ui->btnPieceNew->setEnabled(true);
    ui->btnPieceNew2->setEnabled(true);
    // One row must always remain, so the last one cannot be removed. The Delete key obeys this
    // state too, through the check in onBtnPieceRemoveClicked().
    ui->btnPieceRemove->setEnabled(count > 1 && index >= 0);
    ui->btnPieceMoveUp->setEnabled(count >= 2 && index > 0);
    ui->btnPieceMoveDown->setEnabled(count >= 2 && index >= 0 && index < count - 1);
}

void MvTrimEditDialog::updateTrimRangeLabel()
{
    const int start = m_currentPiece ? m_currentPiece->trimStart() : 0;
    const int end = m_currentPiece ? m_currentPiece->trimEnd() : 0;
    ui->labelTrimStart->setText(tr("%1").arg(MvTrimPieceWidget::timeText(start)));
    ui->labelTrimEnd->setText(tr("%1").arg(MvTrimPieceWidget::timeText(end)));
}

void MvTrimEditDialog::updatePlayPosition(int position, int total)
{
    // This also sends valueChanged, but onTrimSeekingBarPlayPosChanged() ignores it unless a user
    // action has armed m_seeking. Following the preview therefore does not cause a seek.
    ui->trimSeekingBar->setValue(position);
    ui->labelCurrentTime->setText(tr("%1").arg(MvTrimPieceWidget::timeText(position)));
    ui->labelTotalTime->setText(tr("%1").arg(MvTrimPieceWidget::timeText(total)));
}

void MvTrimEditDialog::updatePiecesInfo()
{
    const MvTrimPieceListView* list = ui->frmTrimPieceList;
    ui->labelPiecesInfo->setText(tr("%1 Segment(s) / Total Duration %2")
                                     .arg(list->pieceCount())
                                     .arg(MvTrimPieceWidget::timeText(list->totalDuration())));
}

// ---- Setting start and end ----------------------------------------------------------------

void MvTrimEditDialog::setThumbnailForNewStart(MvTrimPieceWidget* row, int start)
{
    // Tries the cheapest source first: another row with the same start, then the frame shown last,
    // then a seek whose frame arrives later. The caller must have made sure that m_previewer is
    // set.
    if (!hasVideo() || retrieveThumbnailFromOtherPiece(row))
        return;
    if (isCachedImageUsable(secondsOf(start)))
        row->setPieceThumbnail(m_cachedImage, true);
    else
        m_previewer->SeekPosWithCookie(secondsOf(start), row);
}

void MvTrimEditDialog::onBtnTrimStartClicked()
{
    if (!m_previewer || !m_currentPiece)
        return;
    const int position = playPosition();
    // With snapping on, the start may differ from the shown position. The buttons below are still
    // judged by the position, because the preview itself has not moved.
    const int at = ui->trimSeekingBar->snappedStart(position);
    // The segment keeps its minimum length; the button is disabled there, a key may not be.
    if (at == m_currentPiece->trimStart() || at > m_currentPiece->trimEnd() - kMinPieceMs)
        return;
    // The row changes before the rest, since the labels and button states are read from it. A
    // start echoed by the bar then equals the row's and is ignored.
    m_currentPiece->onTrimStartChanged(at);
    updateBtnTrimStartEndState(position);
    updateTrimRangeLabel();
    ui->trimSeekingBar->onTrimStartChanged(at);
    updatePiecesInfo();
    setThumbnailForNewStart(m_currentPiece, at);
}

void MvTrimEditDialog::onBtnTrimEndClicked()
{
    if (!m_previewer || !m_currentPiece)
        return;
    const int position = playPosition();
    const int at = qMin(ui->trimSeekingBar->snappedEnd(position), sourceDurationMs());
    // With a start of 2000 the end may not be set below 3000.
    if (at == m_currentPiece->trimEnd() || at < m_currentPiece->trimStart() + kMinPieceMs)
        return;
    // No thumbnail is renewed here or in the other end handlers: a row's picture shows its start.
    m_currentPiece->onTrimEndChanged(at);
    updateBtnTrimStartEndState(position);
    updateTrimRangeLabel();
    ui->trimSeekingBar->onTrimEndChanged(at);
    updatePiecesInfo();
}

void MvTrimEditDialog::onTrimSeekingBarTrimStartChanged(int value)
{
    // An equal value is the echo of a change made elsewhere; returning here stops the row and the
    // bar from answering each other.
    if (!m_currentPiece || value == m_currentPiece->trimStart())
        return;
    m_currentPiece->onTrimStartChanged(value);
    updateBtnTrimStartEndState(playPosition());
    updateTrimRangeLabel();
    updatePiecesInfo();
    if (!m_previewer)
        return;
    // The preview seeks in either case, to show the new start. The row goes along as cookie only
    // if it still needs a picture; a null cookie matches no row in onSeekDone().
    const bool thumbnail = hasVideo() && !retrieveThumbnailFromOtherPiece(m_currentPiece);
    m_previewer->SeekPosWithCookie(secondsOf(value), thumbnail ? m_currentPiece : nullptr);
}

void MvTrimEditDialog::onTrimSeekingBarTrimEndChanged(int value)
{
    // As for the start, a value the row already holds needs no further work.
    if (!m_currentPiece || value == m_currentPiece->trimEnd())
        return;
    m_currentPiece->onTrimEndChanged(value);
    updateBtnTrimStartEndState(playPosition());
    updateTrimRangeLabel();
    if (m_previewer)
        m_previewer->SeekPosWithCookie(secondsOf(value), nullptr);
    updatePiecesInfo();
}

// A time typed into the row: the bar and the preview move to the time itself.
void MvTrimEditDialog::onCurSelPieceWdgTrimStartChanged(int value)
{
    if (!m_previewer || !m_currentPiece)
        return;
    // The row holds the typed time already, so only the buttons, labels, bar and preview have to
    // follow.
    updateBtnTrimStartEndState(playPosition());
    updateTrimRangeLabel();
    ui->trimSeekingBar->onTrimStartChanged(value);
    updatePiecesInfo();
    const bool thumbnail = hasVideo() && !retrieveThumbnailFromOtherPiece(m_currentPiece);
    m_previewer->SeekPosWithCookie(secondsOf(value), thumbnail ? m_currentPiece : nullptr);
}

void MvTrimEditDialog::onCurSelPieceWdgTrimEndChanged(int value)
{
    if (!m_previewer)
        return;
    updateBtnTrimStartEndState(playPosition());
    updateTrimRangeLabel();
    ui->trimSeekingBar->onTrimEndChanged(value);
    // Shows the picture at the new end; no row waits for it.
    m_previewer->SeekPosWithCookie(secondsOf(value), nullptr);
    updatePiecesInfo();
}

// ---- Segments -----------------------------------------------------------------------------

MvTrimPieceWidget* MvTrimEditDialog::createNewPieceImpl(int position)
{
    const int duration = sourceDurationMs();
    // A segment at the very end would be shorter than the minimum: it starts a second earlier.
    const int start = qBound(0, position, duration - kMinPieceMs);
    // The new row goes in behind the current one and runs to the source's end.
    MvTrimPieceWidget* row = ui->frmTrimPieceList->createPieceAfter(
        m_currentPiece, duration, start, duration, kMinPieceMs);
    if (!hasVideo()) {
        row->setPieceThumbnail(m_model->imgThumbAudioImage(), false);
    } else if (!retrieveThumbnailFromOtherPiece(row)) {
        // The new start is often the picture on screen, and then no seek is needed.
        if (isCachedImageUsable(secondsOf(start))) {
            row->setPieceThumbnail(m_cachedImage, true);
        } else {
            // The placeholder stays until the sought frame arrives and replaces it.
            row->setPieceThumbnail(m_model->imgThumbVideoImage(), false);
            if (m_previewer)
                m_previewer->SeekPosWithCookie(secondsOf(start), row);
        }
    }
    ui->frmTrimPieceList->setCurrentPiece(row);
    return row;
}

void MvTrimEditDialog::onBtnPieceNewClicked()
{
    if (m_playingSection || !m_previewer)
        return;
    // Uses the exact play position, without snapping to key frames.
    createNewPieceImpl(playPosition());
    updatePiecesInfo();
}

void MvTrimEditDialog::onBtnPieceSplitClicked()
{
    if (m_playingSection || !m_previewer || !m_currentPiece)
        return;
    const int at = playPosition();
    // Both halves keep their minimum length; the button is disabled otherwise.
    if (at < m_currentPiece->trimStart() + kMinPieceMs
        || at > m_currentPiece->trimEnd() - kMinPieceMs)
        return;
    // The current row is shortened first, because createNewPieceImpl() moves the selection to the
    // row it adds.
    m_currentPiece->onTrimEndChanged(at);
    createNewPieceImpl(at);
    updatePiecesInfo();
}

void MvTrimEditDialog::clearPending(MvTrimPieceWidget* row)
{
    // Lets go only if this is the row being waited for; a request for another row stays alive.
    if (m_pendingThumbnailPiece == row)
        m_pendingThumbnailPiece = nullptr;
}

void MvTrimEditDialog::onBtnPieceRemoveClicked()
{
    // The Delete key comes here without passing the button, so the button's enabled state is
    // checked as well: it protects the last row.
    if (m_playingSection || !ui->btnPieceRemove->isEnabled() || !m_previewer || !m_currentPiece)
        return;
    // Held separately because m_currentPiece may change while the list removes the row.
    MvTrimPieceWidget* removed = m_currentPiece;
    // Must come before the removal, or the next frame would be matched against a row that is gone.
    clearPending(removed);
    ui->frmTrimPieceList->removePiece(removed, true);
    // The list made the neighbour current; a row that is gone is never current here.
    if (m_currentPiece == removed) {
        m_currentPiece = nullptr;
        updatePieceCtrlButtonState();
    }
    updatePiecesInfo();
}

void MvTrimEditDialog::onBtnPieceMoveUpClicked()
{
    if (m_playingSection || !m_previewer)
        return;
    ui->frmTrimPieceList->movePieceUp(m_currentPiece);
    // The row stays current but its index has changed, and with it which of the two move buttons
    // apply.
    updatePieceCtrlButtonState();
}

void MvTrimEditDialog::onBtnPieceMoveDownClicked()
{
    if (m_playingSection || !m_previewer)
        return;
    ui->frmTrimPieceList->movePieceDown(m_currentPiece);
    updatePieceCtrlButtonState();
}

// ---- Thumbnails ---------------------------------------------------------------------------

bool MvTrimEditDialog::retrieveThumbnailFromOtherPiece(MvTrimPieceWidget* row)
{
    const MvTrimPieceListView* list = ui->frmTrimPieceList;
    for (int i = 0; i < list->pieceCount(); ++i) {
        const MvTrimPieceWidget* other = list->pieceAt(i);
        // The same start in milliseconds means the same frame. Placeholders are skipped, since
        // copying one as real would stop the proper frame from being fetched.
        if (other != row && other->trimStart() == row->trimStart() && other->isRealThumbnail()
            && !other->thumbnail().isNull()) {
            row->setPieceThumbnail(other->thumbnail(), true);
            return true;
        }
    }
    return false;
}

// The frame shown last stands for a time from a little before it up to its own time (within
// a millisecond, the rows' unit): a frame from elsewhere in the source is not the segment's.
bool MvTrimEditDialog::isCachedImageUsable(double time) const
{
    if (m_cachedImage.isNull() || m_cachedImageTime < 0.0)
        return false;
    // For a time of 5.0 s, frames from 4.8 s up to just under 5.001 s are accepted: 4.96 fits,
    // while 4.7 and 5.04 do not.
    return time - kCachedImageLead <= m_cachedImageTime && m_cachedImageTime < time + 0.001;
}

void MvTrimEditDialog::onGotOutputOriginal(double timestamp)
{
    if (!m_previewer)
        return;
    QImage frame;
    if (!m_previewer->retrieveOutputRender(frame) || frame.isNull())
        return;
    ui->wdgOrgVideo->onUpdateVideo(frame);
    // Recorded before the calls below, because playPosition() reads it.
    m_shownPictureTime = millisecondsOf(timestamp);
    // While a user's move of the bar is pending, frames must not pull the bar back.
    if (!m_seeking)
        updatePlayPosition(playPosition(), sourceDurationMs());
    stopSectionAtPicture(m_shownPictureTime);
    // Replaced with every frame, so the cache holds the latest picture only, at thumbnail size.
    m_cachedImage = frame.scaled(kThumbnailSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    m_cachedImageTime = timestamp;
    if (!m_pendingThumbnailPiece)
        return;
    // The waiting row may have been removed from the list, so membership is checked before its
    // start is read.
    if (!ui->frmTrimPieceList->containsPiece(m_pendingThumbnailPiece)) {
        m_pendingThumbnailPiece = nullptr;
        return;
    }
    // A frame from elsewhere leaves the row waiting, and the next frames are tried in the same
    // way.
    if (isCachedImageUsable(secondsOf(m_pendingThumbnailPiece->trimStart()))) {
        m_pendingThumbnailPiece->setPieceThumbnail(m_cachedImage, true);
        m_pendingThumbnailPiece = nullptr;
    }
}

// The cookie is compared with the rows only: the row it named may have gone since. The
// picture at the seek's target may have been shown already, just before this report: then it
// is taken at once, as no further picture comes while the preview is paused.
void MvTrimEditDialog::onSeekDone(void* cookie)
{
    // A null cookie, or that of a removed row, matches nothing and the loop ends without effect.
    const MvTrimPieceListView* list = ui->frmTrimPieceList;
    for (int i = 0; i < list->pieceCount(); ++i) {
        MvTrimPieceWidget* row = list->pieceAt(i);
        if (static_cast<void*>(row) != cookie)
            continue;
        if (isCachedImageUsable(secondsOf(row->trimStart()))) {
            row->setPieceThumbnail(m_cachedImage, true);
            clearPending(row);
        } else {
            // Only one row can wait at a time; a newer seek replaces the one waiting before.
            m_pendingThumbnailPiece = row;
        }
        return;
    }
}

void MvTrimEditDialog::onGotOutputLog(QString strLog)
{
    if (!m_log.isOpen() || !m_log.isWritable())
        return;
    m_log.write(strLog.toLocal8Bit());
    // Written out at once, so the lines up to the last message are in the file even if the program
    // ends abruptly.
    m_log.flush();
}

// ---- Playing ------------------------------------------------------------------------------

void MvTrimEditDialog::sendPreviewEffect()
{
    if (!m_previewer)
        return;
    // Works on a copy, so the stored volume stays at its full value and each call scales from
    // there: slider 25 of 256 gives 64.
    CIEffect effect = m_input->effect;
    int slider = 0;
    const bool soundOn = previewVolume(slider);
    effect.volume = soundOn ? slider * m_input->effect.volume / 100 : 0;
    m_previewer->SetEffect(&effect);
}

void MvTrimEditDialog::onBtnPlayClicked()
{
    if (!m_previewer)
        return;
    // The current volume is sent before the first sound is played.
    onPreviewVolumeChanged();
    m_previewer->Play();
}

void MvTrimEditDialog::onBtnPauseClicked()
{
    if (m_previewer)
        m_previewer->Pause();
}

void MvTrimEditDialog::onBtnStepFrameClicked()
{
    if (m_previewer)
        m_previewer->SeekNext();
}

void MvTrimEditDialog::onBtnStopClicked()
{
    if (m_previewer)
        m_previewer->Stop();
}

void MvTrimEditDialog::onBtnPlayTrimClicked()
{
    if (!m_previewer || !m_currentPiece)
        return;
    // Set ahead of the seek: it freezes the row buttons and lets the checks on positions and
    // pictures end the section.
    m_playingSection = true;
    updatePieceCtrlButtonState();
    const int start = m_currentPiece->trimStart();
    m_previewer->SeekPosWithCookie(secondsOf(start), nullptr);
    // Brings the bar along without waiting for a report: a start of 2500 is passed as second 2.
    // For a source without pictures this call can mark the section as entered, which is why that
    // flag is cleared after it.
    onProgressChanged(start / 1000);
    // Positions of earlier seeks may still be on their way; the end counts only once the
    // preview has reported a position inside the segment.
    m_sectionEntered = false;
    QCoreApplication::processEvents();
    // Play starts from the event loop, once the events already waiting have been handled.
    QTimer::singleShot(1, this, &MvTrimEditDialog::postBtnPlayTrimClicked);
}

void MvTrimEditDialog::postBtnPlayTrimClicked()
{
    // Goes through the Play button's slot, which checks the previewer again and sends the volume.
    onBtnPlayClicked();
}

// The preview tells its position in whole seconds; with pictures the shown picture's own time
// (to the millisecond) moves the bar instead.
void MvTrimEditDialog::onProgressChanged(int nProgress)
{
    const int shown = hasVideo() && m_shownPictureTime >= 0 ? playPosition() : nProgress * 1000;
    if (!m_seeking)
        updatePlayPosition(shown, sourceDurationMs());
    updateBtnTrimStartEndState(shown);
    // With pictures, their own times end the section.
    if (!m_playingSection || !m_currentPiece || !m_previewer || hasVideo())
        return;
    // Without, positions are whole seconds: the section has been entered at its start's
    // second, and has played out once the position has reached its end.
    const int at = nProgress * 1000;
    // For a segment from 2500 to 6200, second 2 enters the section, second 6 (6000) is still
    // inside, and second 7 ends it. A late report of second 9 from before the entry is ignored.
    if (nProgress >= m_currentPiece->trimStart() / 1000 && at < m_currentPiece->trimEnd())
        m_sectionEntered = true;
    else if (m_sectionEntered && at >= m_currentPiece->trimEnd())
        stopSection(at);
}

// Pictures of earlier seeks may still arrive: the section counts as entered with a picture
// from its start on (a seek to the start may show the picture just before it), and ends with
// the first picture at or after its end, the segment's end picture.
void MvTrimEditDialog::stopSectionAtPicture(int pictureTime)
{
    if (!m_playingSection || !m_currentPiece || !m_previewer)
        return;
    const int start = m_currentPiece->trimStart();
    const int end = m_currentPiece->trimEnd();
    // For a segment from 5000 to 8000, a picture at 4960 enters the section and one at 4700 does
    // not. One at 8000 or later stops it, but only after entry, so a leftover picture at 9000 does
    // no harm.
    if (pictureTime > start - kSectionEntryLeadMs && pictureTime < end)
        m_sectionEntered = true;
    else if (m_sectionEntered && pictureTime >= end)
        stopSection(pictureTime);
}

void MvTrimEditDialog::stopSection(int position)
{
    // Pictures decoded before the stop takes effect do not end the section twice.
    m_sectionEntered = false;
    m_previewer->Stop();
    // The position is in milliseconds: the time of the ending picture or, without pictures, the
    // whole second reached.
    emit sectionPlayed(position);
}

void MvTrimEditDialog::onPreviewStarted()
{
    ui->btnPlay->hide();
    ui->btnPause->show();
    // A section cannot be started on top of running playback; onPreviewStopped() enables the
    // button again.
    ui->btnPlayTrim->setEnabled(false);
    ui->btnStop->setEnabled(true);
}

void MvTrimEditDialog::onPreviewPaused()
{
    // Stop and Play Section keep their state: a paused preview has not been stopped.
    ui->btnPause->hide();
    ui->btnPlay->show();
}

void MvTrimEditDialog::onPreviewStopped(bool bError)
{
    Q_UNUSED(bError)
    ui->btnPause->hide();
    ui->btnPlay->show();
    ui->btnPlayTrim->setEnabled(true);
    ui->btnStop->setEnabled(false);
    // Cleared here rather than where the stop is asked for, so a stop by the button, by the
    // section's end or by a change of row all leave the same state.
    m_playingSection = false;
    m_sectionEntered = false;
    updatePieceCtrlButtonState();
    QCoreApplication::processEvents();
    // Put off to the event loop, so that the previewer is not called again from within its own
    // stopped signal.
    QTimer::singleShot(1, this, &MvTrimEditDialog::postPreviewStopped);
}

void MvTrimEditDialog::postPreviewStopped()
{
    // The previewer may have been taken down between the stop and this call.
    if (m_previewer)
        m_previewer->PauseAfterPlay();
    // The last picture no longer tells the position; playPosition() falls back on the previewer
    // until a new one is shown.
    m_shownPictureTime = -1;
    if (!m_seeking)
        updatePlayPosition(0, sourceDurationMs());
    updateBtnTrimStartEndState(0);
}

// Runs before the bar's value changes and marks the coming change as the user's. Without a
// previewer there is nothing to seek, so nothing is armed.
void MvTrimEditDialog::onTrimSeekingBarPlayPosPreChanged(int nAction)
{
    Q_UNUSED(nAction)
    if (m_previewer)
        m_seeking = true;
}

void MvTrimEditDialog::onTrimSeekingBarPlayPosChanged(int nPlayPos)
{
    // A drag shows key frames as it goes; its end seeks here.
    if (!m_seeking || ui->trimSeekingBar->isSliderDown())
        return;
    // Cleared before the seek, so the frames it produces may move the bar again.
    m_seeking = false;
    if (m_previewer)
        m_previewer->SeekPosWithCookie(secondsOf(nPlayPos), nullptr);
}

// ---- Sound --------------------------------------------------------------------------------

void MvTrimEditDialog::onBtnSpeakerOnClicked()
{
    ui->btnSpeakerOn->hide();
    ui->btnSpeakerOff->show();
    // Disabling the slider is what mutes, as previewVolume() reads that state; it has to happen
    // before the new effect is sent.
    ui->previewVolume->setEnabled(false);
    onPreviewVolumeChanged();
}

void MvTrimEditDialog::onBtnSpeakerOffClicked()
{
    ui->btnSpeakerOff->hide();
    ui->btnSpeakerOn->show();
    // The slider kept its value while muted, so the sound returns at its former volume.
    ui->previewVolume->setEnabled(true);
    onPreviewVolumeChanged();
}

void MvTrimEditDialog::onPreviewVolumeChanged()
{
    ui->previewVolume->setToolTip(QStringLiteral("%1%").arg(ui->previewVolume->value()));
    sendPreviewEffect();
}

// ---- Closing, keys, language --------------------------------------------------------------

QDialogButtonBox::StandardButton MvTrimEditDialog::querySavingModification()
{
    // The strict comparison lets an untouched new trim close without a question.
    if (!isModified(true))
        return QDialogButtonBox::No;
    return JoMessageBox::question(this, tr("Clip"),
                                  tr("You have changed some settings, do you want to save?"),
                                  QDialogButtonBox::Yes | QDialogButtonBox::No
                                      | QDialogButtonBox::Cancel,
                                  QDialogButtonBox::Yes, QDialogButtonBox::Cancel);
}

void MvTrimEditDialog::reject()
{
    switch (querySavingModification()) {
    case QDialogButtonBox::Yes:
        // Yes only closes the dialog as accepted; no item is created here.
        accept();
        break;
    case QDialogButtonBox::No:
        // Calls the base class directly, because reject() on this class would ask again.
        QDialog::reject();
        break;
    default:
        break;
    }
}

void MvTrimEditDialog::closeEvent(QCloseEvent* event)
{
    switch (querySavingModification()) {
    case QDialogButtonBox::Yes:
        // The close is refused and accept() ends the dialog instead, so that its result is
        // accepted. QDialog's own handler is not called in any case, because it calls reject(),
        // which would repeat the question.
        event->ignore();
        accept();
        break;
    case QDialogButtonBox::No:
        event->accept();
        break;
    default:
        event->ignore();
        break;
    }
}

void MvTrimEditDialog::keyPressEvent(QKeyEvent* event)
{
    // Key presses reach the dialog when the focused child has not used them, so Delete inside a
    // text editor still edits the text.
    if (event->key() == Qt::Key_Delete) {
        onBtnPieceRemoveClicked();
        event->accept();
        return;
    }
    JoDialogBase::keyPressEvent(event);
}

void MvTrimEditDialog::retranslateUi()
{
    // This resets the texts to those of the form, so what the code computed (row numbers, times,
    // totals and the volume tip) has to be set again afterwards.
    ui->retranslateUi(this);
    ui->frmTrimPieceList->renumberPieces();
    updatePlayPosition(playPosition(), sourceDurationMs());
    updateTrimRangeLabel();
    updatePiecesInfo();
    onPreviewVolumeChanged();
}

void MvTrimEditDialog::changeEvent(QEvent* event)
{
    // Qt sends this event when a translator is installed or removed; the base class still gets it
    // afterwards.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    JoDialogBase::changeEvent(event);
}
