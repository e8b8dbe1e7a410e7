/*
 * Builds ffmpeg arguments for a synthetic clip and HandBrakeCLI's arguments for converting it, and
 * judges finished conversions by reading back the output's streams, size and length. The two sound
 * helpers depend on each other: one adds two inputs, the other refers to them by number and leaves
 * the mix in "[a]", which the clip's recipe then maps. One length constant drives both recipe and
 * check.
 */
#include "benchclip.h"

#include "support/mediafacts.h"
#include "support/testmedia.h"

#include <cmath>
#include <cstdio>

namespace {

// Each channel: a melody of short plucked notes, a bass line of long ones, a pad with vibrato
// that swells and fades, and noise bursts on the beat (offset between the channels).
const char* const kLeftChannel =
    "0.22*sin(2*PI*t*330*pow(2,floor(mod(t*4,7))/12))*exp(-4*mod(t,0.25))"
    "+0.2*sin(2*PI*t*110*pow(2,floor(mod(t/2,4))*5/12))*exp(-1.5*mod(t,2))"
    "+0.08*sin(2*PI*t*660+3*sin(2*PI*t*3))*(0.5+0.5*sin(2*PI*t*0.5))"
    "+0.12*(2*random(0)-1)*exp(-40*mod(t,0.5))";
// Melody steps are whole tones, five to a cycle: at t = 1.2, floor(mod(2.4,5)) is 2, so the pitch
// is 495*2^(4/12), about 624 Hz, 0.2 s into its decay. The bass matches the left channel's; the
// noise bursts start a quarter second later than there.
const char* const kRightChannel =
    "0.18*sin(2*PI*t*495*pow(2,floor(mod(t*2,5))*2/12))*exp(-3*mod(t,0.5))"
    "+0.2*sin(2*PI*t*110*pow(2,floor(mod(t/2,4))*5/12))*exp(-1.5*mod(t,2))"
    "+0.1*sin(2*PI*t*880+2*sin(2*PI*t*5))*(0.5+0.5*cos(2*PI*t*0.25))"
    "+0.12*(2*random(1)-1)*exp(-40*mod(t+0.25,0.5))";

} // namespace

QString detailedClip720p()
{
    const QString seconds = QString::number(kDetailedClipSeconds);
    // The pictures are inputs 0 and 1, so the sound starts at input 2; adding an input before it
    // means changing that number too. Both picture sources are endless, and -t ends them.
    return TestMedia::make(
        QStringLiteral("bench_720p_detailed.mp4"),
        QStringList{ "-f", "lavfi", "-i", "mandelbrot=size=1280x720:rate=25",
                     "-f", "lavfi", "-i", "testsrc2=size=1280x720:rate=25" }
            + musicLikeSoundInputs(kDetailedClipSeconds)
            + QStringList{
          "-filter_complex",
          "[0:v]format=yuv420p[fractal];[1:v]rotate=a=0.05*t,format=yuv420p[pattern];"
          "[fractal][pattern]blend=all_mode=normal:all_opacity=0.7,noise=alls=5:allf=t[v];"
              + musicLikeSoundFilter(2),
          "-map", "[v]", "-map", "[a]", "-t", seconds,
          "-c:v", "libx264", "-preset", "fast", "-crf", "22", "-pix_fmt", "yuv420p",
          "-c:a", "aac", "-b:a", "160k" });
}

QStringList musicLikeSoundInputs(double seconds)
{
    const QString length = QString::number(seconds);
    // The single quotes keep the commas inside the expressions from being read as filter
    // separators; the bar separates the channels.
    return { "-f", "lavfi", "-i",
             QStringLiteral("aevalsrc=exprs='%1|%2':sample_rate=48000:duration=%3")
                 .arg(QLatin1String(kLeftChannel), QLatin1String(kRightChannel), length),
             "-f", "lavfi", "-i",
             QStringLiteral("anoisesrc=color=pink:amplitude=0.04:sample_rate=48000:duration=%1")
                 .arg(length) };
}

QString musicLikeSoundFilter(int firstInput)
{
    // With firstInput 2 the noise is [3:a] and the notes are [2:a]. normalize=0 sums them at their
    // own levels instead of scaling each input down.
    return QStringLiteral("[%2:a]aformat=channel_layouts=stereo[noise];[%1:a][noise]"
                          "amix=inputs=2:normalize=0[a]")
        .arg(firstInput)
        .arg(firstInput + 1);
}

QStringList handBrakeConversion(const QString& tool, const QString& source, const QString& target)
{
    return { tool, "-i", source, "-o", target, "--format", "av_mp4",
             "-e", "x264", "--encoder-preset", "veryfast", "-q", "23",
             "-w", "640", "-l", "360", "--crop", "0:0:0:0",
             "--no-comb-detect", "--no-decomb", "--no-deinterlace", "--no-detelecine",
             "-E", "av_aac", "-B", "128", "-6", "stereo" };
}

bool isFullConversion(const char* contestant, const QString& path)
{
    const MediaFacts facts = MediaFacts::read(path);
    QString wrong;
    // The first failed check supplies the reason. Length may differ by 0.25 s: 19.8 s passes, 19.7
    // s does not.
    if (!facts.isValid())
        wrong = facts.error();
    else if (facts.codecName(QStringLiteral("video")) != QLatin1String("h264")
             || facts.codecName(QStringLiteral("audio")) != QLatin1String("aac"))
        wrong = QStringLiteral("streams %1 + %2")
                    .arg(facts.codecName(QStringLiteral("video")), facts.codecName(QStringLiteral("audio")));
    else if (facts.videoSize() != QSize(640, 360))
        wrong = QStringLiteral("picture %1x%2").arg(facts.videoSize().width()).arg(facts.videoSize().height());
    else if (std::abs(facts.duration() - kDetailedClipSeconds) > 0.25)
        wrong = QStringLiteral("%1 s long").arg(facts.duration());
    if (wrong.isEmpty())
        return true;
    std::fprintf(stderr, "%s's output is not the full conversion: %s\n", contestant, qPrintable(wrong));
    return false;
}
