/*
 * Turns a decided plan into a media file: opens the encoders or copies stream parameters, muxes
 * into a temporary file beside the output and renames it at the end. Extra streams and the header
 * hook are set before open(); then come writeVideo(), writeAudio() and writePacket(), and last
 * finish(). Pictures are encoded on the caller's thread and sound on a thread of its own; both end
 * in writePacket(), where a mutex guards the muxer and the counters. Files the muxer opens itself
 * pass through openLocalOutput(). Until finish() has renamed the file, discard(), which the
 * destructor also runs, removes what was made.
 */
#include "engine/mediaoutputwriter_p.h"

#include "engine/mediaconvertcontrol_p.h"
#include "engine/mediainputguard_p.h"
#include "engine/mediaoutputplan_p.h"
#include "engine/mediatemporaryoutput_p.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/error.h>
#include <libavutil/opt.h>
#include <libavutil/pixdesc.h>
}

namespace {

// Gives a text for unknown codes too, since av_strerror() then fills in a generic message.
QString errorText(int error)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(error, text, sizeof(text));
    return QString::fromUtf8(text);
}

// A QuickTime file names a language by the old Macintosh list, which spells some of them in
// the other of the two three-letter forms, or its own way: the muxer drops any language it
// does not find there.
void spellLanguagesForQuickTime(AVFormatContext* format)
{
    static const char* const kSpellings[][2] = {
        { "fre", "fra" }, { "rum", "ron" }, { "cze", "ces" }, { "slo", "slk" }, { "swe", "sve" },
        { "deu", "ger" }, { "nld", "dut" }, { "ell", "gre" }, { "isl", "ice" }, { "sqi", "alb" },
        { "hye", "arm" }, { "kat", "geo" }, { "bod", "tib" }, { "mya", "bur" }, { "msa", "may" },
        { "zho", "chi" }, { "mkd", "mac" },
    };
    // Works on the tags of the output's streams, so it has to run once those are set and before
    // the header is written. A stream tagged "deu" becomes "ger"; one without a language, or with
    // a spelling not in the left column, stays as it is.
    for (unsigned i = 0; i < format->nb_streams; ++i) {
        AVStream* stream = format->streams[i];
        const AVDictionaryEntry* language = av_dict_get(stream->metadata, "language", nullptr, 0);
        for (const auto& spelling : kSpellings) {
            if (language && qstrcmp(language->value, spelling[0]) == 0) {
                av_dict_set(&stream->metadata, "language", spelling[1], 0);
                // Setting the entry frees the old value that language points to, so the search
                // must not compare again after a change.
                break;
            }
        }
    }
}

// Names are drawn at random, so a clash is rare; the limit only keeps createTemporaryFile() from
// looping for ever.
constexpr int kMaxTemporaryTries = 16;
// About a second and a half of sound at the usual frame sizes: enough for the video to go on
// while the audio encoder works, and far within what the muxer holds back for interleaving.
constexpr size_t kAudioQueueFrames = 64;

// The usual buffer for mpeg-2 at a given rate: the encoder's own default is far too small for
// the broadcast rates and makes it fail.
int mpeg2BufferSize(int64_t bitRate)
{
    // Half a second of the stream up to the cap: 15,000,000 bits per second give 7,500,000, while
    // 50,000,000 would give 25,000,000 and are held to 9,781,248. The cap also keeps the result
    // within an int.
    return int(std::min<int64_t>(bitRate / 2, 9781248));
}

} // namespace

MediaOutputWriter::MediaOutputWriter(MediaConvertControl* control)
    : m_control(control)
{
}

MediaOutputWriter::~MediaOutputWriter()
{
    discard();
}

// Can be called at any stage and more than once: what is freed is set to null, and the emptied
// path and list leave a second call nothing to remove.
void MediaOutputWriter::discard()
{
    // The audio thread uses the encoder, its packet and the muxer, so it must have ended before
    // any of them is freed.
    stopAudioEncoder();
    avcodec_free_context(&m_videoEncoder);
    avcodec_free_context(&m_audioEncoder);
    av_packet_free(&m_packet);
    av_packet_free(&m_audioPacket);
    if (m_format) {
        // Freeing the format context does not close the file behind pb, so that is done first,
        // while the context still holds it.
        avio_closep(&m_format->pb);
        avformat_free_context(m_format);
        m_format = nullptr;
    }
    // True after a failure, a cancel or a scratch run. After a successful finish() the temporary
    // name no longer exists and has already been untracked there.
    if (!m_finished && !m_temporaryPath.isEmpty()) {
        QFile::remove(m_temporaryPath);
        MediaTemporaryOutput::untrack(m_temporaryPath);
    }
    {
        const std::lock_guard<std::mutex> lock(m_sideFilesMutex);
        for (const QString& side : m_sideFiles) {
            // The further files of a finished output belong to it and stay; in both cases they
            // stop being tracked, as nothing has to clean them up later.
            if (!m_finished)
                QFile::remove(side);
            MediaTemporaryOutput::untrack(side);
        }
        m_sideFiles.clear();
    }
    m_temporaryPath.clear();
}

// Leaves an empty file behind, closed again when file goes out of scope; open() then reopens it by
// name through libavformat. m_temporaryPath is set only on success, so discard() never removes a
// file this writer did not make.
bool MediaOutputWriter::createTemporaryFile(const QString& path, QString* error)
{
    const QFileInfo info(path);
    const QString folder = info.absolutePath();
    if (!QDir().mkpath(folder)) {
        *error = tr("The output folder \"%1\" cannot be created.").arg(QDir::toNativeSeparators(folder));
        return false;
    }
    // What conversions killed before could not remove goes now.
    MediaTemporaryOutput::removeLeftovers(folder);
    // The limit counts bytes, not characters, so the name is measured in UTF-8: an accented letter
    // such as "é" takes two.
    const int nameLimit = MediaTemporaryOutput::nameLimitOf(folder);
    if (int(info.fileName().toUtf8().size()) > nameLimit) {
        *error = tr("The output name \"%1\" is longer than the folder allows (%2 bytes).")
                     .arg(info.fileName())
                     .arg(nameLimit);
        return false;
    }
    // A hidden name of its own beside the output, made new so that nothing is overwritten,
    // short enough for the folder whatever the output's name.
    for (int attempt = 0; attempt < kMaxTemporaryTries; ++attempt) {
        const QString candidate = QDir(folder).filePath(MediaTemporaryOutput::fileNameFor(
            info.fileName(), QCoreApplication::applicationPid(),
            QRandomGenerator::global()->generate(), nameLimit));
        QFile file(candidate);
        // NewOnly makes the check and the creation one step: if another process has taken the name
        // meanwhile, the open fails instead of sharing the file.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            m_temporaryPath = candidate;
            MediaTemporaryOutput::track(candidate);
            return true;
        }
        // A taken name is worth another try with a new random number. Any other failure, such as a
        // folder without write permission, would meet the next name too, so it ends the search at
        // once.
        if (QFileInfo::exists(candidate))
            continue;
        *error = tr("The output folder \"%1\" cannot be written: %2")
                     .arg(QDir::toNativeSeparators(folder), file.errorString());
        return false;
    }
    *error = tr("No temporary file can be made in \"%1\".").arg(QDir::toNativeSeparators(folder));
    return false;
}

// The muxer's io_open callback, static because libavformat calls it as a plain function; the
// writer comes back through format->opaque, which open() sets. A refusal is noted in the writer as
// well as returned, since finish() has to know of it even when the muxer carries on. Only the
// first refused name of each kind is kept for the message.
int MediaOutputWriter::openLocalOutput(AVFormatContext* format, AVIOContext** io, const char* url,
                                       int flags, AVDictionary** options)
{
    auto* writer = static_cast<MediaOutputWriter*>(format->opaque);
    const QByteArray path = MediaInputGuard::localPathOf(url);
    if (path.isEmpty()) {
        // Some muxers go on without the file; the conversion must not then say it succeeded.
        if (writer && writer->m_refusedOutput.isEmpty())
            writer->m_refusedOutput = QString::fromUtf8(url ? url : "");
        return AVERROR(EPERM);
    }
    // The folder rule applies to writing only; a file opened just for reading needs to be local
    // and no more.
    if ((flags & AVIO_FLAG_WRITE) && writer && !writer->acceptSideFile(path)) {
        if (writer->m_strayOutput.isEmpty())
            writer->m_strayOutput = QFile::decodeName(path);
        return AVERROR(EPERM);
    }
    // The caller's options are copied, not changed, so the added whitelist stays out of the
    // muxer's own dictionary. avio_open2() takes out the entries it uses and may leave others,
    // which is why the copy is freed afterwards.
    AVDictionary* local = nullptr;
    if (options)
        av_dict_copy(&local, *options, 0);
    av_dict_set(&local, "protocol_whitelist", "file", 0);
    // The explicit "file:" prefix keeps a path with a colon in it from being read as a protocol
    // name.
    const QByteArray fileUrl = QByteArray("file:") + path;
    const int result = avio_open2(io, fileUrl.constData(), flags, &format->interrupt_callback, &local);
    av_dict_free(&local);
    return result;
}

// A muxer writes its further files only beside the temporary output, where they are known and
// removed with it should the conversion fail (or the process be ended).
QString MediaOutputWriter::strayOutputError() const
{
    return tr("The output options name \"%1\", outside the output's folder; a muxer writes its "
              "further files only beside the output.")
        .arg(QDir::toNativeSeparators(m_strayOutput));
}

// Says whether the muxer may write to path, and records a new side file for removal. With the
// temporary output in /v, /v/part0.ts is accepted, while /v/sub/part0.ts and /w/part0.ts are
// refused: the folder must be the same one, not merely contain the file. Paths are compared as
// cleaned text, so /v/../v/part0.ts counts as /v/part0.ts.
bool MediaOutputWriter::acceptSideFile(const QByteArray& path)
{
    const QFileInfo file(QFile::decodeName(path));
    const QString absolute = QDir::cleanPath(file.absoluteFilePath());
    if (absolute == QDir::cleanPath(m_temporaryPath))
        return true;
    if (QDir::cleanPath(file.absolutePath()) != QDir::cleanPath(QFileInfo(m_temporaryPath).absolutePath()))
        return false;
    const std::lock_guard<std::mutex> lock(m_sideFilesMutex);
    // The list is searched before the disk: a playlist that is rewritten several times exists from
    // the second time on, but is already known as this conversion's own.
    if (std::find(m_sideFiles.begin(), m_sideFiles.end(), absolute) == m_sideFiles.end()) {
        // Only a file made by this conversion is removed with it, never one that was there.
        if (QFileInfo::exists(absolute))
            return true;
        m_sideFiles.push_back(absolute);
        MediaTemporaryOutput::track(absolute);
    }
    return true;
}

// Has to be called before open(), which runs the hook once, when the streams exist and the file is
// open but the header is not yet written. That is the last moment at which stream and container
// metadata can still reach the header.
void MediaOutputWriter::setBeforeHeader(HeaderHook hook)
{
    m_beforeHeader = std::move(hook);
}

// The steps follow what each one needs: the format context comes before the encoders, which ask it
// about global headers, and an encoder is opened before its stream, which takes its parameters.
// The temporary file comes after all of these, so an encoder that will not open leaves nothing on
// the disk. On failure the parts already made stay in the members until discard().
bool MediaOutputWriter::open(const QString& path, const MediaOutputPlan& plan, int threadCount,
                             QStringList* log, QString* error)
{
    m_finalPath = path;
    m_packet = av_packet_alloc();
    m_audioPacket = av_packet_alloc();
    if (!m_packet || !m_audioPacket) {
        *error = tr("Out of memory.");
        return false;
    }
    int result = avformat_alloc_output_context2(&m_format, plan.muxer, nullptr, nullptr);
    if (result < 0 || !m_format) {
        *error = tr("Could not set up the output format: %1").arg(errorText(result));
        return false;
    }
    // A copy source takes precedence over an encoder. With neither set, the output has no video
    // and m_videoStream stays null, which hasVideo() and videoIndex() report.
    if (plan.videoCopySource) {
        if (!(m_videoStream = addCopiedStream(plan.videoCopySource, error)))
            return false;
    } else if (plan.videoEncoder) {
        m_videoEncoder = openVideoEncoder(plan, threadCount, log, error);
        if (!m_videoEncoder || !(m_videoStream = addStream(m_videoEncoder, error)))
            return false;
        m_videoStream->avg_frame_rate = plan.frameRate;
        m_videoStream->sample_aspect_ratio = plan.sampleAspect;
        // The plan's tag replaces what the encoder's parameters gave, so it is set after
        // addStream() has copied them.
        if (!plan.options->videoTag().isEmpty())
            m_videoStream->codecpar->codec_tag = videoTag(plan.options->videoTag());
        if (plan.keepsHdr)
            MediaHdr::addToStream(m_videoStream, plan.light);
    }
    if (plan.audioCopySource) {
        if (!(m_audioStream = addCopiedStream(plan.audioCopySource, error)))
            return false;
    } else if (plan.audioEncoder) {
        m_audioEncoder = openAudioEncoder(plan, threadCount, log, error);
        if (!m_audioEncoder || !(m_audioStream = addStream(m_audioEncoder, error)))
            return false;
    }
    // The chosen sound comes first and plays by default; further tracks are there to choose.
    if (m_audioStream)
        m_audioStream->disposition = AV_DISPOSITION_DEFAULT;
    // Extra streams are added after the chosen video and sound, in the order given to
    // setExtraStreams(); extraIndex() relies on m_extraStreams keeping that order. An encoder
    // given here must already be open, since its parameters are read at this point.
    for (const ExtraStream& extra : m_extraSources) {
        AVStream* stream = extra.copyFrom ? addCopiedStream(extra.copyFrom, error)
                                          : extra.encoder ? addStream(extra.encoder, error) : nullptr;
        if (!stream)
            return false;
        if (extra.tagsFrom) {
            for (const char* key : { "language", "title" }) {
                if (const AVDictionaryEntry* entry = av_dict_get(extra.tagsFrom->metadata, key, nullptr, 0))
                    av_dict_set(&stream->metadata, key, entry->value, 0);
            }
            // The other flags, such as forced or hearing impaired, are kept; only the default mark
            // is taken away, as it belongs to the chosen sound.
            stream->disposition = extra.tagsFrom->disposition & ~AV_DISPOSITION_DEFAULT;
        }
        // The given language is a fallback: a tag just taken from the source is not overwritten.
        if (!extra.language.isEmpty() && !av_dict_get(stream->metadata, "language", nullptr, 0))
            av_dict_set(&stream->metadata, "language", extra.language.constData(), 0);
        m_extraStreams.push_back(stream);
    }
    if (!createTemporaryFile(path, error))
        return false;
    // Lets a cancel break off a blocking write. avio_open2() copies the structure, so it may be a
    // local variable, but m_control has to outlive the open file.
    const AVIOInterruptCB interrupt{ &MediaConvertControl::interruptCallback, m_control };
    const QByteArray url = QByteArray("file:") + QFile::encodeName(m_temporaryPath);
    m_format->url = av_strdup(url.constData());
    // Muxers that write further files (segments, playlists) open them through the context:
    // local files only, whatever a profile's options name.
    m_format->protocol_whitelist = av_strdup("file");
    // Both must be in place before the header, because some muxers open their first segment or
    // playlist while writing it.
    m_format->opaque = this;
    m_format->io_open = &MediaOutputWriter::openLocalOutput;
    result = avio_open2(&m_format->pb, url.constData(), AVIO_FLAG_WRITE, &interrupt, nullptr);
    if (result < 0) {
        *error = tr("Could not write \"%1\": %2").arg(QDir::toNativeSeparators(m_temporaryPath), errorText(result));
        return false;
    }
    // Runs before the plan's tags are applied, so that a tag set in both places ends with the
    // plan's value. An empty tag is passed as null, which makes av_dict_set() delete the entry
    // instead of storing an empty one.
    if (m_beforeHeader)
        m_beforeHeader(m_format, m_videoStream, m_audioStream);
    // The record's own tags speak over the source's: a track of a sheet names itself.
    for (const MediaEncoderOptions::Option& tag : plan.options->tags())
        av_dict_set(&m_format->metadata, tag.first.constData(),
                    tag.second.isEmpty() ? nullptr : tag.second.constData(), 0);
    // Comes after the hook, which is handed the streams and could still change their languages.
    if (qstrcmp(m_format->oformat->name, "mov") == 0)
        spellLanguagesForQuickTime(m_format);
    AVDictionary* muxerOptions = nullptr;
    for (const MediaEncoderOptions::Option& option : plan.options->muxerOptions())
        av_dict_set(&muxerOptions, option.first.constData(), option.second.constData(), 0);
    result = avformat_write_header(m_format, &muxerOptions);
    // avformat_write_header() takes the options it knows out of the dictionary and leaves the
    // rest, so what remains is what the muxer did not use. The empty key with the suffix flag
    // matches each entry in turn. This is logged even when the header failed, as an ignored option
    // may help to explain it.
    for (const AVDictionaryEntry* entry = av_dict_get(muxerOptions, "", nullptr, AV_DICT_IGNORE_SUFFIX);
         entry; entry = av_dict_get(muxerOptions, "", entry, AV_DICT_IGNORE_SUFFIX))
        log->append(tr("The muxer ignored the option \"-%1 %2\".")
                        .arg(QString::fromUtf8(entry->key), QString::fromUtf8(entry->value)));
    av_dict_free(&muxerOptions);
    // A refused side file usually shows up only as a general error from the muxer, so the more
    // exact message is preferred when there is one.
    if (result < 0) {
        *error = !m_strayOutput.isEmpty() ? strayOutputError()
                                          : tr("Could not start the %1 file: %2")
                                                .arg(QString::fromUtf8(plan.muxer->name), errorText(result));
        return false;
    }
    m_headerWritten = true;
    return true;
}

// The caller owns the returned context; null means failure with error set. Fields are filled
// before avcodec_open2(), since most of them cannot be changed on an open encoder.
AVCodecContext* MediaOutputWriter::openVideoEncoder(const MediaOutputPlan& plan, int threadCount,
                                                    QStringList* log, QString* error)
{
    AVCodecContext* encoder = avcodec_alloc_context3(plan.videoEncoder);
    if (!encoder) {
        *error = tr("Out of memory.");
        return nullptr;
    }
    encoder->width = plan.frameSize.width();
    encoder->height = plan.frameSize.height();
    encoder->pix_fmt = plan.pixelFormat;
    encoder->sample_aspect_ratio = plan.sampleAspect;
    encoder->framerate = plan.frameRate;
    // One tick is one frame: at 25 frames per second the base is 1/25, at 30000/1001 it is
    // 1001/30000. Frames handed to writeVideo() therefore carry times that count frames.
    encoder->time_base = av_inv_q(plan.frameRate);
    // Zero leaves the number of threads to libavcodec; a negative count is treated the same way.
    encoder->thread_count = std::max(0, threadCount);
    encoder->color_primaries = plan.colorPrimaries;
    encoder->color_trc = plan.colorTransfer;
    encoder->colorspace = plan.colorSpace;
    encoder->color_range = plan.colorRange;
    // Without a bit rate the encoder keeps its default or the quality the options set. For MPEG-2
    // the peak is held to the same rate, which in turn needs a buffer size.
    if (plan.videoBitRate > 0) {
        encoder->bit_rate = plan.videoBitRate;
        if (plan.videoEncoder->id == AV_CODEC_ID_MPEG2VIDEO) {
            encoder->rc_max_rate = plan.videoBitRate;
            encoder->rc_buffer_size = mpeg2BufferSize(plan.videoBitRate);
        }
    }
    // Containers such as MP4 keep the codec headers once in the file header instead of in the
    // stream. The encoder has to know this before it opens, because that is when it produces them.
    if (m_format->oformat->flags & AVFMT_GLOBALHEADER)
        encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    // The profile's options go first, because the next two steps read back the parameter string
    // they set and append to it. For x265, a profile's "a=1" grows to "a=1:LIGHT" and then to
    // "a=1:LIGHT:pass=1:stats=FILE".
    MediaEncoderOptions::apply(encoder, plan.options->videoOptions(), log);
    if (plan.keepsHdr)
        addStaticLight(encoder, plan.light, log);
    if (plan.pass > 0)
        choosePass(encoder, plan.pass, plan.passLogFile, log);
    const int result = avcodec_open2(encoder, plan.videoEncoder, nullptr);
    if (result < 0) {
        *error = tr("Could not open the video encoder %1 (%2x%3, %4): %5")
                     .arg(QString::fromUtf8(plan.videoEncoder->name))
                     .arg(encoder->width)
                     .arg(encoder->height)
                     .arg(QString::fromUtf8(av_get_pix_fmt_name(plan.pixelFormat)))
                     .arg(errorText(result));
        avcodec_free_context(&encoder);
        return nullptr;
    }
    log->append(tr("Video: %1, %2x%3, %4, %5 frames per second, aspect %6:%7.")
                    .arg(QString::fromUtf8(plan.videoEncoder->name))
                    .arg(encoder->width)
                    .arg(encoder->height)
                    .arg(QString::fromUtf8(av_get_pix_fmt_name(plan.pixelFormat)))
                    .arg(av_q2d(plan.frameRate), 0, 'f', 3)
                    .arg(plan.displayAspect.num)
                    .arg(plan.displayAspect.den));
    return encoder;
}

// The encoders that write the static light into the bitstream take it as their own parameters,
// beside those the profile gives.
void MediaOutputWriter::addStaticLight(AVCodecContext* encoder, const MediaHdr::StaticLight& light,
                                       QStringList* log)
{
    // Other encoders leave option null and nothing is done here; open() also puts the light on the
    // stream, whichever encoder is used.
    const char* option = nullptr;
    QByteArray parameters;
    if (qstrcmp(encoder->codec->name, "libx265") == 0) {
        option = "x265-params";
        parameters = MediaHdr::x265Parameters(light);
    } else if (qstrcmp(encoder->codec->name, "libsvtav1") == 0) {
        option = "svtav1-params";
        parameters = MediaHdr::svtAv1Parameters(light);
    }
    if (!option || parameters.isEmpty())
        return;
    // Setting the option replaces its whole text, so the present value is read and put in front.
    // av_opt_get() hands over an allocated copy, which has to be freed even when it is empty.
    uint8_t* given = nullptr;
    if (av_opt_get(encoder->priv_data, option, 0, &given) >= 0 && given && given[0])
        parameters = QByteArray(reinterpret_cast<const char*>(given)) + ':' + parameters;
    av_free(given);
    MediaEncoderOptions::apply(encoder, { MediaEncoderOptions::Option(option, parameters) }, log);
}

// x264 takes the pass from the encoder's flags and its statistics file as an option; x265 takes
// both among its own parameters.
void MediaOutputWriter::choosePass(AVCodecContext* encoder, int pass, const QByteArray& logFile,
                                   QStringList* log)
{
    if (qstrcmp(encoder->codec->name, "libx265") == 0) {
        QByteArray parameters = "pass=" + QByteArray::number(pass) + ":stats=" + logFile;
        uint8_t* given = nullptr;
        if (av_opt_get(encoder->priv_data, "x265-params", 0, &given) >= 0 && given && given[0])
            parameters = QByteArray(reinterpret_cast<const char*>(given)) + ':' + parameters;
        av_free(given);
        MediaEncoderOptions::apply(encoder, { MediaEncoderOptions::Option("x265-params", parameters) }, log);
        return;
    }
    // Called only for a pass above 0, so anything but 1 means the second.
    encoder->flags |= pass == 1 ? AV_CODEC_FLAG_PASS1 : AV_CODEC_FLAG_PASS2;
    MediaEncoderOptions::apply(encoder, { MediaEncoderOptions::Option("stats", logFile) }, log);
}

// Must name the same encoders that choosePass() knows how to set up; a null encoder, as with
// copied or missing video, gives false.
bool MediaOutputWriter::takesTwoPasses(const AVCodec* encoder)
{
    return encoder && (qstrcmp(encoder->name, "libx264") == 0 || qstrcmp(encoder->name, "libx265") == 0);
}

// A scratch run is written in full so that its sizes and times can be read, but finish() then
// leaves the final name alone and discard() removes the file. It has to be set before finish().
void MediaOutputWriter::setScratch(bool scratch)
{
    m_scratch = scratch;
}

qint64 MediaOutputWriter::videoBytes() const
{
    return m_videoBytes;
}

qint64 MediaOutputWriter::firstVideoPacketBytes() const
{
    return m_firstVideoPacketBytes;
}

// Runs on from the first packet of any stream up to the moment of the call, so the value keeps
// growing; it is zero while no bytes have been written.
double MediaOutputWriter::secondsSinceFirstPacket() const
{
    if (m_packetBytes == 0)
        return 0.0;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_firstPacketTime).count();
}

// Set by finish(), and zero before it or when fewer than two video packets had been written by
// then.
double MediaOutputWriter::steadySeconds() const
{
    return m_steadySeconds;
}

qint64 MediaOutputWriter::steadyVideoPackets() const
{
    return m_steadyVideoPackets;
}

qint64 MediaOutputWriter::videoPackets() const
{
    return m_videoPackets;
}

qint64 MediaOutputWriter::packetBytes() const
{
    return m_packetBytes;
}

// The size of the closed file with its trailer, so larger than packetBytes() by what the container
// adds; zero until finish() gets that far.
qint64 MediaOutputWriter::fileBytes() const
{
    return m_fileBytes;
}

// Four characters, as a player looks for them ("hvc1").
unsigned MediaOutputWriter::videoTag(const QByteArray& text)
{
    // Shorter text is padded with spaces and longer text cut, so "abc" becomes "abc " and "abcde"
    // becomes "abcd" and the four at() calls stay in range. MKTAG puts the first character in the
    // lowest byte.
    const QByteArray tag = text.leftJustified(4, ' ', true);
    return MKTAG(tag.at(0), tag.at(1), tag.at(2), tag.at(3));
}

// Works like openVideoEncoder(): the same ownership, and the options applied after the plan's
// fields.
AVCodecContext* MediaOutputWriter::openAudioEncoder(const MediaOutputPlan& plan, int threadCount,
                                                    QStringList* log, QString* error)
{
    AVCodecContext* encoder = avcodec_alloc_context3(plan.audioEncoder);
    if (!encoder) {
        *error = tr("Out of memory.");
        return nullptr;
    }
    encoder->sample_rate = plan.sampleRate;
    encoder->sample_fmt = plan.sampleFormat;
    av_channel_layout_copy(&encoder->ch_layout, &plan.channelLayout);
    // One tick is one sample: at 48,000 Hz a frame of 1024 samples moves the time on by 1024.
    encoder->time_base = AVRational{ 1, plan.sampleRate };
    encoder->bit_rate = plan.audioBitRate;
    encoder->thread_count = std::max(0, threadCount);
    if (m_format->oformat->flags & AVFMT_GLOBALHEADER)
        encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    MediaEncoderOptions::apply(encoder, plan.options->audioOptions(), log);
    const int result = avcodec_open2(encoder, plan.audioEncoder, nullptr);
    if (result < 0) {
        *error = tr("Could not open the audio encoder %1 (%2 Hz, %3 channels): %4")
                     .arg(QString::fromUtf8(plan.audioEncoder->name))
                     .arg(plan.sampleRate)
                     .arg(plan.channelLayout.nb_channels)
                     .arg(errorText(result));
        avcodec_free_context(&encoder);
        return nullptr;
    }
    log->append(tr("Audio: %1, %2 Hz, %3 channels.")
                    .arg(QString::fromUtf8(plan.audioEncoder->name))
                    .arg(plan.sampleRate)
                    .arg(plan.channelLayout.nb_channels));
    return encoder;
}

// Has to be called before open(). The list is copied but the streams and encoders in it are only
// pointed to, so they must live at least until open() has read them.
void MediaOutputWriter::setExtraStreams(const std::vector<ExtraStream>& streams)
{
    m_extraSources = streams;
}

// The source's coding as it is, with the output format's own tag for the codec.
AVStream* MediaOutputWriter::addCopiedStream(const AVStream* source, QString* error)
{
    AVStream* stream = avformat_new_stream(m_format, nullptr);
    int result = stream ? avcodec_parameters_copy(stream->codecpar, source->codecpar) : AVERROR(ENOMEM);
    if (result < 0) {
        *error = tr("Could not add a stream to the output: %1").arg(errorText(result));
        return nullptr;
    }
    // Tags differ between containers, and one from the source may be refused by this muxer; zero
    // lets it choose its own for the codec.
    stream->codecpar->codec_tag = 0;
    // Only a proposal: the muxer may settle on another base when the header is written. Copied
    // packets therefore have to be rescaled to what streamTimeBase() says after open().
    stream->time_base = source->time_base;
    stream->avg_frame_rate = source->avg_frame_rate;
    stream->r_frame_rate = source->r_frame_rate;
    stream->sample_aspect_ratio = source->sample_aspect_ratio;
    // What the pictures need to be shown as they were (a phone's turn among them).
    for (int i = 0; i < source->nb_side_data; ++i) {
        const AVPacketSideData& side = source->side_data[i];
        // The memory belongs to the new stream, so the bytes are copied and the source can be
        // closed independently.
        uint8_t* data = av_stream_new_side_data(stream, side.type, side.size);
        if (data)
            std::copy(side.data, side.data + side.size, data);
    }
    return stream;
}

// The encoder must be open already, as its codec headers are among the parameters copied here.
AVStream* MediaOutputWriter::addStream(const AVCodecContext* encoder, QString* error)
{
    AVStream* stream = avformat_new_stream(m_format, nullptr);
    int result = stream ? avcodec_parameters_from_context(stream->codecpar, encoder) : AVERROR(ENOMEM);
    if (result < 0) {
        *error = tr("Could not add a stream to the output: %1").arg(errorText(result));
        return nullptr;
    }
    stream->time_base = encoder->time_base;
    return stream;
}

bool MediaOutputWriter::hasVideo() const
{
    return m_videoStream != nullptr;
}

bool MediaOutputWriter::hasAudio() const
{
    return m_audioStream != nullptr;
}

bool MediaOutputWriter::encodesVideo() const
{
    return m_videoEncoder != nullptr;
}

bool MediaOutputWriter::encodesAudio() const
{
    return m_audioEncoder != nullptr;
}

int MediaOutputWriter::videoIndex() const
{
    return m_videoStream ? m_videoStream->index : -1;
}

int MediaOutputWriter::audioIndex() const
{
    return m_audioStream ? m_audioStream->index : -1;
}

// Translates a position in the list given to setExtraStreams() into the index of the output
// stream; -1 when there is none, as before open().
int MediaOutputWriter::extraIndex(int extra) const
{
    return extra >= 0 && size_t(extra) < m_extraStreams.size() ? m_extraStreams[size_t(extra)]->index : -1;
}

// Meaningful for packets only after open(), since writing the header can change the base. An index
// without a stream gives 1/1, so a caller never gets a zero denominator.
AVRational MediaOutputWriter::streamTimeBase(int index) const
{
    if (!m_format || index < 0 || unsigned(index) >= m_format->nb_streams)
        return AVRational{ 1, 1 };
    return m_format->streams[index]->time_base;
}

// The base in which the caller hands over video: the encoder's for frames to be encoded, the
// stream's for packets that are copied. The two can differ, and encode() converts between them.
AVRational MediaOutputWriter::videoTimeBase() const
{
    if (m_videoEncoder)
        return m_videoEncoder->time_base;
    return m_videoStream ? m_videoStream->time_base : AVRational{ 1, 1 };
}

AVRational MediaOutputWriter::audioTimeBase() const
{
    if (m_audioEncoder)
        return m_audioEncoder->time_base;
    return m_audioStream ? m_audioStream->time_base : AVRational{ 1, 1 };
}

// The single way into the muxer for encoded and copied packets. The packet must already carry its
// output stream index and times in that stream's base. Success means that the muxer has accepted
// it; it may still be held back for interleaving.
bool MediaOutputWriter::writePacket(AVPacket* packet, QString* error)
{
    int result = 0;
    {
        // The audio thread and the caller can arrive at the same time, and neither the muxer nor
        // the counters may be used by both at once.
        const std::lock_guard<std::mutex> lock(m_muxerMutex);
        if (m_packetBytes == 0)
            m_firstPacketTime = std::chrono::steady_clock::now();
        // Counted before the write, because av_interleaved_write_frame() takes over the packet's
        // data and leaves it blank, with a size of zero.
        m_packetBytes += packet->size;
        if (m_videoStream && packet->stream_index == m_videoStream->index) {
            if (m_videoBytes == 0) {
                m_firstVideoPacketBytes = packet->size;
                m_firstVideoTime = std::chrono::steady_clock::now();
            }
            ++m_videoPackets;
            m_videoBytes += packet->size;
        }
        result = av_interleaved_write_frame(m_format, packet);
    }
    if (result < 0) {
        *error = !m_strayOutput.isEmpty() ? strayOutputError()
                                          : tr("Could not write to \"%1\": %2")
                                                .arg(QDir::toNativeSeparators(m_finalPath), errorText(result));
        return false;
    }
    m_written = true;
    return true;
}

// The number of samples each frame for writeAudio() should hold, the last one excepted. Zero means
// that any size will do, or that no sound is encoded.
int MediaOutputWriter::audioFrameSize() const
{
    if (!m_audioEncoder || (m_audioEncoder->codec->capabilities & AV_CODEC_CAP_VARIABLE_FRAME_SIZE))
        return 0;
    return m_audioEncoder->frame_size;
}

// Needs an open video encoder; a null frame drains it. The frame's own fields are altered, so the
// caller must not rely on them afterwards.
bool MediaOutputWriter::writeVideo(AVFrame* frame, QString* error)
{
    // The encoder was opened for one size and pixel format, and other pictures could be misread as
    // to their planes or rows, so a mismatch is an error here.
    if (frame && (frame->width != m_videoEncoder->width || frame->height != m_videoEncoder->height
                  || frame->format != m_videoEncoder->pix_fmt)) {
        *error = tr("The filters made a %1x%2 picture for a %3x%4 encoder.")
                     .arg(frame->width)
                     .arg(frame->height)
                     .arg(m_videoEncoder->width)
                     .arg(m_videoEncoder->height);
        return false;
    }
    if (frame) {
        // The encoder chooses its own frame types; the decoder's are not a request.
        frame->pict_type = AV_PICTURE_TYPE_NONE;
        // Encoders working at a fixed quantiser read it from each frame, not from the context.
        frame->quality = m_videoEncoder->global_quality;
        // Some encoders, x264 among them, take a different aspect on a frame as a call to
        // reconfigure, so the planned one is set on each.
        frame->sample_aspect_ratio = m_videoEncoder->sample_aspect_ratio;
    }
    return encode(m_videoEncoder, m_videoStream, frame, m_packet, error);
}

bool MediaOutputWriter::writeAudio(AVFrame* frame, QString* error)
{
    // The layout is compared by channel count only: two different layouts of six channels both
    // pass. A null frame skips the check and goes on as the signal to drain.
    if (frame && (frame->format != m_audioEncoder->sample_fmt
                  || frame->sample_rate != m_audioEncoder->sample_rate
                  || frame->ch_layout.nb_channels != m_audioEncoder->ch_layout.nb_channels)) {
        *error = tr("The filters made sound the audio encoder cannot take.");
        return false;
    }
    return queueAudio(frame, error);
}

// Hands a frame to the audio thread, waiting while the queue is full; nullptr waits until the
// encoder is drained. A failure of the encoder comes back from the next call.
bool MediaOutputWriter::queueAudio(AVFrame* frame, QString* error)
{
    AVFrame* copy = nullptr;
    // The clone shares the samples by reference, so the caller may release its own frame at once
    // while the audio thread still uses this one.
    if (frame && !(copy = av_frame_clone(frame))) {
        *error = tr("Out of memory.");
        return false;
    }
    std::unique_lock<std::mutex> lock(m_audioMutex);
    // The thread starts with the first call, so an output without encoded sound never has one.
    // Once m_audioDone is set no new thread is started, even after the old one was joined.
    if (!m_audioThread.joinable() && !m_audioDone)
        m_audioThread = std::thread(&MediaOutputWriter::runAudioEncoder, this);
    m_audioChanged.wait(lock, [this] { return m_audioDone || m_audioQueue.size() < kAudioQueueFrames; });
    // The thread has ended and would never take the frame out, so the clone is freed here. A
    // stored failure is reported again on each later call; draining twice is harmless, but a frame
    // after the end is an error.
    if (m_audioDone) {
        av_frame_free(&copy);
        if (!m_audioError.isEmpty()) {
            *error = m_audioError;
            return false;
        }
        if (!frame)
            return true;    // drained before
        *error = tr("The %1 encoder failed: %2")
                     .arg(QString::fromUtf8(m_audioEncoder->codec->name), errorText(AVERROR_EOF));
        return false;
    }
    m_audioQueue.push_back(copy);
    m_audioChanged.notify_all();
    if (frame)
        return true;
    // The null just queued makes the thread drain the encoder and stop. Waiting for that means the
    // last sound packets have reached the muxer when this returns.
    m_audioChanged.wait(lock, [this] { return m_audioDone; });
    *error = m_audioError;
    return m_audioError.isEmpty();
}

// The audio thread: encodes the queued frames until the end, a failure or a stop.
void MediaOutputWriter::runAudioEncoder()
{
    std::unique_lock<std::mutex> lock(m_audioMutex);
    for (;;) {
        // A stop is looked at before the queue, so frames still waiting are dropped, not encoded;
        // stopAudioEncoder() frees them.
        m_audioChanged.wait(lock, [this] { return m_audioStopping || !m_audioQueue.empty(); });
        if (m_audioStopping)
            break;
        AVFrame* frame = m_audioQueue.front();
        m_audioQueue.pop_front();
        // Wakes queueAudio(), which may be waiting for room.
        m_audioChanged.notify_all();
        // Encoding and muxing run without the lock, so the caller can go on queueing meanwhile.
        // m_audioPacket is used only here, apart from m_packet, because both threads may be
        // encoding at once.
        lock.unlock();
        const bool last = frame == nullptr;
        QString error;
        const bool encoded = encode(m_audioEncoder, m_audioStream, frame, m_audioPacket, &error);
        av_frame_free(&frame);
        lock.lock();
        if (!encoded || last) {
            // Empty after a clean drain, which is how queueAudio() tells success from failure.
            m_audioError = error;
            break;
        }
    }
    m_audioDone = true;
    m_audioChanged.notify_all();
}

// Ends the thread without draining, so finish() calls it only after writeAudio(nullptr) has done
// that. Works as well when no thread was ever started or it has already been joined.
void MediaOutputWriter::stopAudioEncoder()
{
    {
        std::lock_guard<std::mutex> lock(m_audioMutex);
        // Set under the lock so that the thread cannot test its condition, miss the change and
        // then sleep through the notification.
        m_audioStopping = true;
    }
    m_audioChanged.notify_all();
    if (m_audioThread.joinable())
        m_audioThread.join();
    for (AVFrame*& frame : m_audioQueue)
        av_frame_free(&frame);
    m_audioQueue.clear();
    // Keeps a later queueAudio() from starting a new thread or waiting for one that is gone.
    m_audioDone = true;
}

// Sends one frame and writes out each packet the encoder has ready, which may be none or several.
// Since it is emptied on each call, the next frame always finds room and avcodec_send_frame() need
// not be repeated. A null frame drains it, and the loop then ends with AVERROR_EOF.
bool MediaOutputWriter::encode(AVCodecContext* encoder, AVStream* stream, AVFrame* frame,
                               AVPacket* packet, QString* error)
{
    int result = avcodec_send_frame(encoder, frame);
    if (result == AVERROR_EOF && !frame)
        return true;    // drained before
    if (result < 0) {
        *error = tr("The %1 encoder failed: %2").arg(QString::fromUtf8(encoder->codec->name), errorText(result));
        return false;
    }
    for (;;) {
        result = avcodec_receive_packet(encoder, packet);
        if (result == AVERROR(EAGAIN) || result == AVERROR_EOF)
            return true;
        if (result < 0) {
            *error = tr("The %1 encoder failed: %2").arg(QString::fromUtf8(encoder->codec->name), errorText(result));
            return false;
        }
        packet->stream_index = stream->index;
        // From the encoder's ticks to those the muxer settled on: with 1/25 and 1/90000, a time of
        // 3 becomes 10800.
        av_packet_rescale_ts(packet, encoder->time_base, stream->time_base);
        if (!writePacket(packet, error))
            return false;
    }
}

bool MediaOutputWriter::hasWritten() const
{
    return m_written;
}

// Must follow a successful open(). A false result leaves the temporary file for discard(); after a
// cancel, error is not set.
bool MediaOutputWriter::finish(QString* error)
{
    {
        const std::lock_guard<std::mutex> lock(m_muxerMutex);
        // Measured before the encoders are drained, so the burst of held-back packets does not
        // distort the speed. The clock started with the first packet, so that one is not counted:
        // 101 packets give 100 over the time measured.
        if (m_videoPackets > 1) {
            m_steadySeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - m_firstVideoTime).count();
            m_steadyVideoPackets = m_videoPackets - 1;
        }
    }
    // The video is drained while the audio thread may still be working through its queue; the
    // sound is drained next.
    if ((m_videoEncoder && !writeVideo(nullptr, error)) || (m_audioEncoder && !writeAudio(nullptr, error)))
        return false;
    // From here on no other thread touches the muxer, so the trailer is written without its mutex.
    stopAudioEncoder();
    // A container with a header but no packets is not a result, so it is reported as a failure and
    // never gets the final name.
    if (!m_written) {
        *error = tr("Nothing could be converted into \"%1\".").arg(QDir::toNativeSeparators(m_finalPath));
        return false;
    }
    int result = av_write_trailer(m_format);
    // Closing writes out what is still buffered, so a full disk may show only here; its result
    // counts as much as the trailer's.
    if (result >= 0)
        result = avio_closep(&m_format->pb);
    if (result < 0) {
        *error = tr("Could not finish \"%1\": %2").arg(QDir::toNativeSeparators(m_finalPath), errorText(result));
        return false;
    }
    // Muxers write some of their files only with the trailer.
    if (!m_refusedOutput.isEmpty()) {
        *error = tr("The output options name \"%1\", which is not a local file; outputs are written "
                    "only to local files.")
                     .arg(m_refusedOutput);
        return false;
    }
    if (!m_strayOutput.isEmpty()) {
        *error = strayOutputError();
        return false;
    }
    if (m_control->isCanceled())
        return false;
    m_fileBytes = QFileInfo(m_temporaryPath).size();
    if (m_scratch)
        return true;    // learnt from, and removed with the writer
    // Replaces an older file of that name in one step (the user was asked before).
    const QByteArray from = QFile::encodeName(m_temporaryPath);
    const QByteArray to = QFile::encodeName(m_finalPath);
    // Both names lie in the same folder, so this is a change of name and not a copy, and a reader
    // never sees a half-written output under the final name.
    if (std::rename(from.constData(), to.constData()) != 0) {
        *error = tr("Could not give the output its name \"%1\".").arg(QDir::toNativeSeparators(m_finalPath));
        return false;
    }
    MediaTemporaryOutput::untrack(m_temporaryPath);
    // From now on discard() keeps the side files as well.
    m_finished = true;
    return true;
}
