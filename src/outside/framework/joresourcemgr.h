#ifndef JORESOURCEMGR_H
#define JORESOURCEMGR_H

#include "framework/joframeworkglobal.h"

#include <QMutex>
#include <QString>

// Where the program finds its images and writes its diagnostic logs, and the scale factor for
// pixel sizes.
class JOFRAMEWORK_EXPORT JoResourceMgr
{
public:
    static JoResourceMgr* instance();

    // Folder of the skin images; by default "resources" next to the executable.
    QString productResourceRoot() const;
    void setProductResourceRoot(const QString& dir);

    // Pictures for a preview that shows no video: a PNG rendered from the framework's own
    // artwork into the cache folder at first use. Loadable with QImage.
    QString previewAudioPicturePath() const;
    QString previewInitPictruePath() const;

    // Folder for diagnostic logs. Logs are written only when it exists, and by default it does
    // not ("TestOutput" in the program's data folder).
    QString testOutputDir() const;
    void setTestOutputDir(const QString& dir);

    // Logical DPI of the primary screen / 96; 1.0 without a screen.
    static double getZoomDPI();
    // A positive factor replaces the screen's; 0 goes back to the screen.
    static void setZoomDPIOverride(double zoom);

private:
    JoResourceMgr() = default;
    JoResourceMgr(const JoResourceMgr&) = delete;
    JoResourceMgr& operator=(const JoResourceMgr&) = delete;

    QString renderedPicture(const QString& name) const;

    // Guards the two folders below: any thread may ask for a resource while the window sets them.
    mutable QMutex m_mutex;
    QString m_resourceRoot;
    QString m_testOutputDir;
};

#endif // JORESOURCEMGR_H
