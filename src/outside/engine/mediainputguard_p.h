#ifndef MEDIAINPUTGUARD_P_H
#define MEDIAINPUTGUARD_P_H

#include <QByteArray>
#include <QCoreApplication>
#include <QHash>
#include <QString>

struct AVDictionary;
struct AVFormatContext;
struct AVInputFormat;

// Opens a local media file so that nothing inside it can reach further than a media file
// needs: every file the demuxers open (the file itself, and whatever a playlist inside it
// names) must be a regular local file, opened for reading only, a bounded number of times;
// playlist and network readers are used only for files named as such. The guard must outlive
// every format context it opened.
class MediaInputGuard
{
    Q_DECLARE_TR_FUNCTIONS(MediaInputGuard)

public:
    enum Refusal { NotRefused, Missing, Folder, Fifo, Device, Empty, NotLocal, Playlist, TooManyOpens };

    // avformat_open_input of a local file into a context the caller allocated (interrupt
    // callback set). On failure the library has freed the context, and refusal() says when
    // the guard was the reason.
    int open(AVFormatContext** format, const QByteArray& localPath, AVDictionary** options);
    Refusal refusal() const;
    // The demuxer is open and knows its streams: from now on a file may be opened again as
    // often as seeking needs (a playlist's segments), only the total stays bounded.
    void settle();

    // What stands at a local path, as far as opening it for reading is concerned.
    static Refusal inspect(const QByteArray& localPath);
    // A sentence naming what is at path, for the refusals; empty for NotRefused.
    static QString describe(Refusal refusal, const QString& path);
    // Readers that open further files or connections on what a file says.
    static bool isPlaylistReader(const AVInputFormat* format);
    static bool isNamedForReader(const QByteArray& localPath, const AVInputFormat* format);
    // The local path a library URL names ("file:" dropped); empty for any other scheme.
    static QByteArray localPathOf(const char* url);

private:
    static int guardedOpen(AVFormatContext* format, struct AVIOContext** io, const char* url,
                           int flags, AVDictionary** options);
    int openLocal(AVFormatContext* format, struct AVIOContext** io, const char* url, int flags,
                  AVDictionary** options);
    void attach(AVFormatContext* format);

    Refusal m_refusal = NotRefused;
    QHash<QByteArray, int> m_opens;   // per file: a playlist naming itself would never end
    bool m_settled = false;
    int m_totalOpens = 0;
};

#endif // MEDIAINPUTGUARD_P_H
