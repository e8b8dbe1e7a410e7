/*
 * Turns a choice of quality, rate, size and loudness into the option text for one output, and
 * stores that choice as JSON. appliedTo starts from the profile's options and, in every mode but
 * ProfileValues, drops their constant-quality settings before adding its own. It and fromJson use
 * the same limits, so a number out of range is pulled in both on loading and on use.
 */
#include "model/mvoutputsizechoice.h"

#include "engine/mediarecords.h"

#include <QStringList>

#include <algorithm>

namespace {

// The options that set a constant quality, which a chosen quality, rate or size replaces.
bool isQualityKey(const QString& token)
{
    static const QStringList keys{ "-crf", "-qp", "-q:v", "-qscale:v", "-global_quality", "-cq" };
    return keys.contains(token);
}

// Drops each quality key with the token after it: "-crf 20 -preset slow" becomes "-preset slow". A
// key at the very end has no value, and the extra step then just ends the loop.
QString withoutQuality(const QString& options)
{
    const QStringList tokens = options.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QStringList kept;
    for (int i = 0; i < tokens.size(); ++i) {
        if (isQualityKey(tokens.at(i))) {
            ++i;    // and its value
            continue;
        }
        kept << tokens.at(i);
    }
    return kept.join(QLatin1Char(' '));
}

constexpr int kLowestQuality = 0;
constexpr int kHighestQualityValue = 63;
constexpr double kQuietestLoudness = -70.0;
constexpr double kLoudestLoudness = -5.0;

} // namespace

QString MvOutputSizeChoice::appliedTo(const QString& profileOptions, COOutput* output) const
{
    QStringList options;
    switch (mode) {
    case ProfileValues:
        options << profileOptions.trimmed();
        break;
    case Quality:
        options << withoutQuality(profileOptions)
                << QStringLiteral("-crf %1").arg(std::clamp(quality, kLowestQuality, kHighestQualityValue));
        break;
    case BitRate:
        options << withoutQuality(profileOptions);
        // The rate travels in the record, not in the text; without a record only the profile's
        // quality is removed.
        if (output)
            output->videoParam = std::max(1, bitRateKbps);
        break;
    case TargetSize:
        // 50000 kilobytes give "-target_size 50000000". The multiplication is done in 64 bits, so
        // sizes above 2 GB do not overflow.
        options << withoutQuality(profileOptions)
                << QStringLiteral("-target_size %1").arg(std::max<qint64>(1, targetKilobytes) * 1000);
        break;
    }
    if (normaliseLoudness)
        options << QStringLiteral("-loudness %1")
                       .arg(std::clamp(loudness, kQuietestLoudness, kLoudestLoudness), 0, 'f', 1);
    // An empty part, as from a profile without options, would leave a stray space in the joined
    // text.
    options.removeAll(QString());
    return options.join(QLatin1Char(' '));
}

QJsonObject MvOutputSizeChoice::toJson() const
{
    QJsonObject saved;
    // An empty object stands for the defaults, so numbers set under an unused mode are not kept.
    if (mode == ProfileValues && !normaliseLoudness)
        return saved;
    saved.insert(QLatin1String("mode"), int(mode));
    saved.insert(QLatin1String("quality"), quality);
    saved.insert(QLatin1String("bitRateKbps"), bitRateKbps);
    saved.insert(QLatin1String("targetKilobytes"), double(targetKilobytes));
    saved.insert(QLatin1String("normaliseLoudness"), normaliseLoudness);
    saved.insert(QLatin1String("loudness"), loudness);
    return saved;
}

MvOutputSizeChoice MvOutputSizeChoice::fromJson(const QJsonObject& saved)
{
    MvOutputSizeChoice choice;
    const int mode = saved.value(QLatin1String("mode")).toInt(ProfileValues);
    // An unknown mode number leaves ProfileValues in place.
    if (mode >= ProfileValues && mode <= TargetSize)
        choice.mode = Mode(mode);
    choice.quality = std::clamp(saved.value(QLatin1String("quality")).toInt(choice.quality), kLowestQuality,
                                kHighestQualityValue);
    choice.bitRateKbps = std::max(1, saved.value(QLatin1String("bitRateKbps")).toInt(choice.bitRateKbps));
    choice.targetKilobytes = std::max<qint64>(
        1, qint64(saved.value(QLatin1String("targetKilobytes")).toDouble(double(choice.targetKilobytes))));
    choice.normaliseLoudness = saved.value(QLatin1String("normaliseLoudness")).toBool(false);
    choice.loudness = std::clamp(saved.value(QLatin1String("loudness")).toDouble(choice.loudness),
                                 kQuietestLoudness, kLoudestLoudness);
    return choice;
}

bool MvOutputSizeChoice::operator==(const MvOutputSizeChoice& other) const
{
    // Values the mode does not use count too, so two choices with the same effect can be unequal.
    return mode == other.mode && quality == other.quality && bitRateKbps == other.bitRateKbps
        && targetKilobytes == other.targetKilobytes && normaliseLoudness == other.normaliseLoudness
        && loudness == other.loudness;
}
