#ifndef LOADINGGATEBACKEND_H
#define LOADINGGATEBACKEND_H

#include "engine/mediaenginebackend.h"

#include <QMutex>
#include <QStringList>
#include <QWaitCondition>

// The real probe with a gate in front of it, for what real media cannot do on demand: a probe
// that is still running when the user cancels, or a file that goes while it is being probed.
// It also notes every path it was asked about. Installed in front of the backend in use for
// its lifetime.
class LoadingGateBackend : public MediaEngineBackend
{
public:
    LoadingGateBackend();
    ~LoadingGateBackend() override;

    // Probes of paths containing part wait in the gate until release(); an empty part holds
    // every probe.
    void hold(const QString& part);
    void release();
    // Waits until a probe of a path containing part waits in the gate.
    bool waitForHeld(const QString& part, int timeoutMs);

    QStringList probedPaths() const;
    bool wasProbed(const QString& part) const;

    bool probeFile(const QString& path, AVFileMediaInfo* info, const QSize& thumbnailSize,
                   QImage* thumbnail) override;
    bool probeFileWithReason(const QString& path, AVFileMediaInfo* info,
                             const QSize& thumbnailSize, QImage* thumbnail,
                             QString* reason) override;
    // Held probes leave the gate when the loader's cancel reaches them, as a slow read
    // of the real engine ends then; off by default.
    void setEndsOnCancel(bool ends);

private:
    bool isHeld(const QString& path) const;
    void waitInGate(const QString& path);

    MediaEngineBackend* m_inner;
    // Guards every member below it: the loader's threads probe through the gate while the test
    // holds and releases it; m_changed signals a change.
    mutable QMutex m_mutex;
    QWaitCondition m_changed;
    QStringList m_probed;
    QStringList m_waiting;
    QString m_holdPart;
    bool m_holding = false;
    bool m_endsOnCancel = false;
};

#endif // LOADINGGATEBACKEND_H
