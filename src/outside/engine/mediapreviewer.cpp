/*
 * Runs one preview at a time on the owner's thread: a copied input record and the view sizes are
 * turned into a session, which decodes on its own thread and answers through queued calls. Init
 * stores the record and opens the session, playback calls and seeks steer it, and the edit setters
 * change the stored record and pass it on whole. Ending a session keeps the record, so Play can
 * open a new one from it. A generation counter, raised at each open and end, lets late reports be
 * recognised and dropped. The sound output outlives sessions, which borrow it by raw pointer.
 */
#include "engine/mediapreviewer.h"

#include "engine/mediaenginebackend.h"
#include "engine/mediafilterbuilder.h"
#include "engine/mediapreviewaudio_p.h"
#include "engine/mediapreviewsession_p.h"
#include "engine/mediaprobe_p.h"
#include "engine/mediasourcetags_p.h"

#include <QMetaObject>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

namespace {

bool probe(const QString& path, AVFileMediaInfo* info, const QSize& size, QImage* thumbnail,
           QString* reason = nullptr)
{
    if (reason)
        reason->clear();
    // The reason is cleared before this check, so a null info gives false with an empty reason.
    if (!info)
        return false;
    std::memset(info, 0, sizeof(AVFileMediaInfo));
    const bool described =
        reason ? MediaEngineBackend::instance()->probeFileWithReason(path, info, size, thumbnail, reason)
               : MediaEngineBackend::instance()->probeFile(path, info, size, thumbnail);
    if (described)
        return true;
    // A failed probe leaves nothing half-filled behind.
    std::memset(info, 0, sizeof(AVFileMediaInfo));
    if (thumbnail)
        *thumbnail = QImage();
    return false;
}

} // namespace

MediaPreviewer::MediaPreviewer(QObject* parent)
    : QObject(parent)
{
}

// Does not go through endSession, so no previewStopped comes out of a destructor. Calls still
// queued to this object are discarded by Qt along with it.
MediaPreviewer::~MediaPreviewer()
{
    // The thread goes first: it may still be feeding the sound device.
    ++m_generation;
    m_session.reset();
    m_audio.reset();
}

bool MediaPreviewer::GetFileInfo(const QString& path, AVFileMediaInfo* info)
{
    return probe(path, info, QSize(), nullptr);
}

bool MediaPreviewer::GetFileInfoAndThumbnail(const QString& path, AVFileMediaInfo* info,
                                             QSize size, QImage& thumbnail, bool& gotThumbnail)
{
    // Cleared here too, because probe returns early on a null info without touching the thumbnail.
    thumbnail = QImage();
    const bool ok = probe(path, info, size, &thumbnail);
    // Media without a picture still succeeds: the call returns true while gotThumbnail is false.
    gotThumbnail = ok && !thumbnail.isNull();
    return ok;
}

bool MediaPreviewer::GetFileInfoAndThumbnail(const QString& path, AVFileMediaInfo* info,
                                             QSize size, QImage& thumbnail, bool& gotThumbnail,
                                             QString* reason)
{
    thumbnail = QImage();
    const bool ok = probe(path, info, size, &thumbnail, reason);
    gotThumbnail = ok && !thumbnail.isNull();
    return ok;
}

QList<QPair<QByteArray, QString>> MediaPreviewer::GetFileTags(const QString& path)
{
    if (MediaProbe::localPath(path).isEmpty())
        return {};
    MediaProbe probe(path);
    if (!probe.open())
        return {};
    return MediaSourceTags::describing(probe.formatContext());
}

namespace {

// Decode sizes are whole blocks of the scalers: width in 8s, height in 4s, never 0.
QSize blockSize(const QSize& size)
{
    if (size.width() <= 0 || size.height() <= 0)
        return QSize();
    // Rounds down, then lifts to one block: 1921x1083 becomes 1920x1080, and 5x3 becomes 8x4.
    return QSize(std::max(8, size.width() / 8 * 8), std::max(4, size.height() / 4 * 4));
}

} // namespace

bool MediaPreviewer::Init(bool, const QSize& sourceViewSize, const QSize& renderViewSize,
                          const QSize& decodeSize, bool, WId, const CIInput* input)
{
    // The old preview ends before input is looked at, so even a null input stops it and leaves no
    // record for Play.
    endSession(false, true);
    m_record.reset();
    m_watermarkFile.clear();
    if (!input)
        return false;
    keepRecord(*input);
    m_sourceViewSize = sourceViewSize.isValid() && !sourceViewSize.isEmpty() ? sourceViewSize : QSize();
    m_renderViewSize = renderViewSize.isValid() && !renderViewSize.isEmpty() ? renderViewSize : QSize();
    // A size set through SetRenderViewSize lasts across Stop and Play, but not into a new Init.
    m_renderViewNow = QSize();
    m_decodeSize = blockSize(decodeSize);
    // A record that does not open is dropped, so a later Play fails at once instead of trying it
    // again.
    if (!openSession()) {
        m_record.reset();
        return false;
    }
    m_state = PreviewState_Ready;
    return true;
}

void MediaPreviewer::keepRecord(const CIInput& input)
{
    if (!m_record)
        m_record = std::make_unique<CIInput>();
    // SetWaterMark passes the stored record itself, and memcpy must not be given overlapping
    // memory.
    if (m_record.get() != &input)
        std::memcpy(m_record.get(), &input, sizeof(CIInput));
    // The record's file pointer must point into m_watermarkFile, so it is set again whenever that
    // array is replaced. A null name stays null and does not become an empty string.
    const char* file = MediaFilterBuilder::watermarkFile(input);
    m_watermarkFile = file ? QByteArray(file) : QByteArray();
    MediaFilterBuilder::setWatermarkFile(*m_record, file ? m_watermarkFile.constData() : nullptr);
}

void MediaPreviewer::ensureAudio()
{
    if (m_audioChecked)
        return;
    // Extra inputs may bring the sound: with stream id 0, no audio streams in mediaInfo and
    // hasExtraInputs set, a device is still wanted.
    const bool withSound = m_record->audioStreamId >= 0
        && (m_record->mediaInfo.audioStreamCount > 0 || m_record->hasExtraInputs);
    if (!withSound)
        return;
    // Set only once a record wants sound, so a silent record does not use up the one device
    // lookup. After it, sessions share the result and the missing-device line is not repeated.
    m_audioChecked = true;
    m_audio = MediaPreviewAudio::create(this);
    if (!m_audio)
        emit gotOutputLog(tr("No audio output device: the preview plays without sound."));
}

bool MediaPreviewer::openSession()
{
    if (!m_record)
        return false;
    ensureAudio();
    // The callbacks below capture this number by value. It is compared with m_generation inside
    // the queued part, on this object's thread, so the counter needs no lock.
    const quint64 generation = ++m_generation;
    MediaPreviewSession::Reports reports;
    // Each report crosses to this object's thread; one for a session that has ended since is
    // dropped there, so that a stopped preview never speaks again.
    reports.picture = [this, generation](double time) {
        QMetaObject::invokeMethod(this, [this, generation, time] {
            if (generation != m_generation)
                return;
            emit gotOutputOriginal(time);
            // A slot on the first signal may have stopped or replaced the preview, so the
            // generation is checked again.
            if (generation == m_generation)
                emit gotOutputRender(time);
        }, Qt::QueuedConnection);
    };
    reports.progress = [this, generation](int seconds) {
        QMetaObject::invokeMethod(this, [this, generation, seconds] {
            if (generation == m_generation)
                emit progressChanged(seconds);
        }, Qt::QueuedConnection);
    };
    reports.seekDone = [this, generation](void* cookie) {
        QMetaObject::invokeMethod(this, [this, generation, cookie] {
            if (generation == m_generation)
                emit seekDone(cookie);
        }, Qt::QueuedConnection);
    };
    // Log lines carry no generation: what an ended session had to say is still passed on.
    reports.log = [this](const QString& line) {
        QMetaObject::invokeMethod(this, [this, line] { emit gotOutputLog(line); },
                                  Qt::QueuedConnection);
    };
    reports.snapshot = [this, generation](double time) {
        QMetaObject::invokeMethod(this, [this, generation, time] {
            // The picture is stored before the signal goes out, so a slot can fetch it with
            // retrieveOutputPicture.
            if (generation != m_generation || !m_session || !m_session->snapshotPicture(m_snapshot))
                return;
            emit gotOutputPicture(time);
        }, Qt::QueuedConnection);
    };
    // Must be queued: endSession destroys the session, and the report comes from that session's
    // own thread.
    reports.finished = [this, generation](bool error) {
        QMetaObject::invokeMethod(this, [this, generation, error] {
            if (generation == m_generation)
                endSession(error, true);
        }, Qt::QueuedConnection);
    };

    MediaPreviewSession::Sizes sizes;
    sizes.source = m_sourceViewSize;
    sizes.render = m_renderViewSize;
    sizes.decode = m_decodeSize;
    auto session = std::make_unique<MediaPreviewSession>(*m_record, sizes, m_audio.get(), reports);
    QStringList notes;
    QString error;
    const bool opened = session->open(&notes, &error);
    // Notes are passed on even when opening failed, ahead of the error.
    for (const QString& note : qAsConst(notes))
        emit gotOutputLog(note);
    if (!opened) {
        emit gotOutputLog(error);
        return false;
    }
    if (!m_renderViewNow.isEmpty())
        session->setRenderSize(m_renderViewNow);
    // The thread may report before m_session is set, but queued reports wait for the event loop
    // and so find it in place.
    session->start();
    m_session = std::move(session);
    return true;
}

// Ends the session, if any; with report, previewStopped(error) follows once when something
// was set up. Reports still on their way from its thread are dropped.
void MediaPreviewer::endSession(bool error, bool report)
{
    // Taken before the reset and the state change below, which would make it false.
    const bool active = m_session || m_state != PreviewState_Idle;
    ++m_generation;
    // The session goes before the sound is cleared; otherwise its thread could push more sound
    // after the clear, left over for the next session.
    m_session.reset();
    if (m_audio) {
        m_audio->suspend();
        m_audio->clear();
    }
    // Idle is set before the signal, so a slot may call Play or Init straight away; nothing is
    // touched after the emit.
    m_state = PreviewState_Idle;
    if (active && report)
        emit previewStopped(error);
}

bool MediaPreviewer::Play()
{
    if (m_state == PreviewState_Playing)
        return true;
    // After Stop or the end there is no session, but the record remains and is opened afresh.
    // Without a record this fails.
    if (!m_session && !openSession())
        return false;
    m_session->setPlaying(true);
    if (m_audio && m_session->hasAudio())
        m_audio->start();
    m_state = PreviewState_Playing;
    emit previewStarted();
    return true;
}

bool MediaPreviewer::Pause()
{
    if (m_state == PreviewState_Paused)
        return true;
    // Ready and Idle cannot be paused; PauseAfterPlay is the way from there to Paused.
    if (m_state != PreviewState_Playing || !m_session)
        return false;
    m_session->setPlaying(false);
    // Suspending keeps the sound not yet handed over, so Play goes on with it; endSession clears
    // it as well.
    if (m_audio)
        m_audio->suspend();
    m_state = PreviewState_Paused;
    emit previewPaused();
    return true;
}

bool MediaPreviewer::PauseAfterPlay()
{
    if (m_state == PreviewState_Playing)
        return Pause();
    if (m_state == PreviewState_Paused)
        return true;
    if (!m_session && !openSession())
        return false;
    // Reached from Ready or Idle: one picture is asked for without playing, so previewStarted is
    // not emitted.
    m_session->showNext();
    m_state = PreviewState_Paused;
    emit previewPaused();
    return true;
}

bool MediaPreviewer::Stop()
{
    if (!m_session && m_state == PreviewState_Idle)
        return false;
    endSession(false, true);
    return true;
}

bool MediaPreviewer::SeekPos(int seconds)
{
    if (!m_session)
        return false;
    emit seekRequested(seconds);
    m_session->seek(seconds, nullptr, false);
    return true;
}

bool MediaPreviewer::SeekPosWithCookie(double seconds, void* cookie)
{
    if (!m_session)
        return false;
    emit seekRequested(seconds);
    // A cookie may be null, so the wish for a report is a flag of its own.
    m_session->seek(seconds, cookie, true);
    return true;
}

bool MediaPreviewer::SeekKeyFrameWithCookie(double seconds, void* cookie)
{
    if (!m_session)
        return false;
    emit seekRequested(seconds);
    // The last argument asks for the key frame; the other two seeks leave it off.
    m_session->seek(seconds, cookie, true, true);
    return true;
}

bool MediaPreviewer::SeekNext()
{
    if (!m_session || !m_session->hasVideo())
        return false;
    // Pause moves the state to Paused and emits previewPaused. A Ready preview stays Ready while
    // it steps.
    if (m_state == PreviewState_Playing)
        Pause();
    m_session->showNext();
    return true;
}

void MediaPreviewer::applyEdits()
{
    // Without a session the edits just stay in the record, and the next openSession picks them up.
    if (m_session)
        m_session->setEdits(*m_record);
}

bool MediaPreviewer::SetEffect(const CIEffect* effect)
{
    if (!effect || !m_record)
        return false;
    m_record->effect = *effect;
    applyEdits();
    return true;
}

bool MediaPreviewer::SetCropAndZoom(const CICrop* crop, int zoomMode)
{
    if (!crop || !m_record)
        return false;
    m_record->crop = *crop;
    m_record->zoomMode = zoomMode;
    applyEdits();
    return true;
}

bool MediaPreviewer::SetWaterMark(const AVWaterMark* waterMark)
{
    if (!waterMark || !m_record)
        return false;
    // The caller's record is packed: its pointer is read where it lies.
    const char* file = nullptr;
    std::memcpy(&file, reinterpret_cast<const char*>(waterMark) + offsetof(AVWaterMark, file),
                sizeof(file));
    m_record->waterMark.left = waterMark->left;
    m_record->waterMark.top = waterMark->top;
    m_record->waterMark.width = waterMark->width;
    m_record->waterMark.height = waterMark->height;
    m_record->waterMark.transparency = waterMark->transparency;
    // The caller's pointer is in the record only until keepRecord swaps it for the previewer's own
    // copy, so this must come first. A null file removes the name.
    MediaFilterBuilder::setWatermarkFile(*m_record, file);
    keepRecord(*m_record);
    applyEdits();
    return true;
}

// A 3D output type other than 0 turns the record's 3D output on; 0 turns it off.
bool MediaPreviewer::SetV3D(const AVVideo3D* video3D)
{
    if (!video3D || !m_record)
        return false;
    m_record->video3D = *video3D;
    if (video3D->output3DType != 0)
        m_record->flags |= CI_FLAG_3D;
    else
        m_record->flags &= ~CI_FLAG_3D;
    applyEdits();
    return true;
}

bool MediaPreviewer::SetRenderViewSize(const QSize& size)
{
    if (!m_record)
        return false;
    // Remembered even without a session; openSession applies it to the next one.
    m_renderViewNow = size.isValid() && !size.isEmpty() ? size : QSize();
    if (m_session)
        m_session->setRenderSize(m_renderViewNow);
    return true;
}

// The small addition absorbs rounding: 2.9999999 counts as 3, while 2.999 gives 2. Negative
// positions give 0.
bool MediaPreviewer::GetProgress(int* seconds) const
{
    if (!seconds)
        return false;
    if (!m_session) {
        *seconds = 0;
        return false;
    }
    *seconds = std::max(0, int(std::floor(m_session->position() + 1e-6)));
    return true;
}

double MediaPreviewer::position() const
{
    return m_session ? m_session->position() : 0.0;
}

double MediaPreviewer::framePeriod() const
{
    return m_session ? m_session->framePeriod() : 0.0;
}

// Like position() and framePeriod(), this asks the session, so it reads 0 after a Stop although
// the record is kept.
double MediaPreviewer::rangeStart() const
{
    return m_session ? m_session->rangeStart() : 0.0;
}

double MediaPreviewer::rangeEnd() const
{
    return m_session ? m_session->rangeEnd() : 0.0;
}

PreviewState MediaPreviewer::mvPreviewState() const
{
    return m_state;
}

bool MediaPreviewer::retrieveOutputOriginal(QImage& image)
{
    // The image is emptied so that the caller does not go on showing an old picture.
    if (!m_session) {
        image = QImage();
        return false;
    }
    return m_session->originalPicture(image);
}

bool MediaPreviewer::retrieveOutputRender(QImage& image)
{
    if (!m_session) {
        image = QImage();
        return false;
    }
    return m_session->renderPicture(image);
}

bool MediaPreviewer::retrieveOutputPicture(QImage& image)
{
    // The snapshot is not cleared when a preview ends, so the last one can still be fetched after
    // Stop.
    image = m_snapshot;
    return !image.isNull();
}

bool MediaPreviewer::Snap()
{
    if (!m_session || !m_session->hasPicture())
        return false;
    // Only asks for the snapshot: it arrives through the snapshot report, and is dropped if the
    // preview ends first.
    m_session->snap();
    return true;
}
