#ifndef MVOUTPUTSIZECHOICE_H
#define MVOUTPUTSIZECHOICE_H

#include "model/mvvideoeditorglobal.h"

#include <QJsonObject>
#include <QString>

struct COOutput;

// What a person chose for an output's quality and size over its profile's values, and whether
// its sound is normalised to a loudness. The profile's values hold until a mode is chosen.
class MVVIDEOEDITOR_EXPORT MvOutputSizeChoice
{
public:
    enum Mode {
        ProfileValues = 0,  // the profile's quality or rate as it is
        Quality = 1,        // the encoder's constant-quality value (crf): lower is better
        BitRate = 2,        // an average video rate in kbit/s
        TargetSize = 3      // the whole file's size in kilobytes (1000 bytes)
    };

    Mode mode = ProfileValues;
    int quality = 23;
    int bitRateKbps = 2000;
    qint64 targetKilobytes = 50000;
    bool normaliseLoudness = false;
    double loudness = -23.0;        // LUFS, integrated (EBU R128)

    // The profile's extra options with the choice made: a chosen quality, rate or size takes
    // the place of the profile's constant quality. A chosen rate goes into the record.
    QString appliedTo(const QString& profileOptions, COOutput* output) const;

    // Only what differs from the profile's values is saved; a list without it loads as them.
    QJsonObject toJson() const;
    static MvOutputSizeChoice fromJson(const QJsonObject& saved);

    bool operator==(const MvOutputSizeChoice& other) const;
    bool operator!=(const MvOutputSizeChoice& other) const { return !(*this == other); }
};

#endif // MVOUTPUTSIZECHOICE_H
