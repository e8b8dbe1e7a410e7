#ifndef MVCLIREPORT_H
#define MVCLIREPORT_H

#include <QCoreApplication>
#include <QJsonObject>
#include <QString>

// What the converter tells while it runs: with --json one JSON object per line on standard
// output for each start, progress step, result and failure; otherwise readable lines on
// standard error (results and failures also to standard output).
class MvCliReport
{
    Q_DECLARE_TR_FUNCTIONS(MvCliReport)

public:
    explicit MvCliReport(bool json);

    void started(int task, int count, const QString& name, const QString& output);
    void progress(int task, const QString& output, int percent);
    void converted(int task, const QString& output, const QString& note);
    void skipped(int task, const QString& output, const QString& reason);
    void failed(const QString& name, const QString& output, const QString& reason);
    void message(const QString& text);
    void finished(int converted, int failed, int skipped, bool stopped);

private:
    void write(const QJsonObject& object);
    void say(const QString& line, bool toStdout = false);

    bool m_json;
};

#endif // MVCLIREPORT_H
