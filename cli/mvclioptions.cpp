/*
 * Reads the command line into the option fields and checks that together they describe a run.
 * parse() goes through the arguments once, from left to right, and stops at the first error, whose
 * text fail() keeps for the caller. Values are checked as they are read, while rules that span
 * several options wait until the loop is done. The help text is kept apart from the parsing, so a
 * change to the options has to be made in both.
 */
#include "cli/mvclioptions.h"

#include "model/mvoutputnametemplate.h"

#include <QDir>

bool MvCliOptions::parse(const QStringList& arguments)
{
    // arguments.at(0) is the program.
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        // Moves i past the value it takes, so that the loop does not read it again as an argument.
        // The next argument is taken whatever it looks like: "-p -o" makes "-o" the profile name.
        const auto value = [&](QString& into) {
            if (i + 1 >= arguments.size())
                return fail(tr("The option %1 needs a value.").arg(argument));
            into = arguments.at(++i);
            return true;
        };
        QString text;
        if (argument == QLatin1String("--")) {
            // The rest are inputs even when they begin with a dash, which is how a file named
            // "-x.mp4" can be given.
            m_inputs.append(arguments.mid(i + 1));
            break;
        } else if (argument == QLatin1String("-h") || argument == QLatin1String("--help")) {
            // Help and version end the parsing at once, so nothing after them is checked; an error
            // before them has already been returned.
            m_action = Action_Help;
            return true;
        } else if (argument == QLatin1String("-v") || argument == QLatin1String("--version")) {
            m_action = Action_Version;
            return true;
        } else if (argument == QLatin1String("--list-profiles")) {
            // The loop goes on here, so a bad option further along still fails and a later --help
            // takes over.
            m_action = Action_ListProfiles;
        } else if (argument == QLatin1String("-p") || argument == QLatin1String("--profile")) {
            if (!value(m_profile))
                return false;
        } else if (argument == QLatin1String("-o") || argument == QLatin1String("--output-dir")) {
            if (!value(m_outputDir))
                return false;
        } else if (argument == QLatin1String("--task-list")) {
            if (!value(text))
                return false;
            m_taskLists.append(text);
        } else if (argument == QLatin1String("--title")) {
            if (!value(text))
                return false;
            if (!readCount(text, 1, m_title))
                return fail(tr("--title takes a title number from 1, not \"%1\".").arg(text));
        } else if (argument == QLatin1String("--shard")) {
            // readShard() has already set the error when it refuses the value.
            if (!value(text) || !readShard(text))
                return false;
        } else if (argument == QLatin1String("--jobs") || argument == QLatin1String("-j")) {
            if (!value(text))
                return false;
            if (!readCount(text, 1, m_jobs))
                return fail(tr("--jobs takes a count from 1, not \"%1\".").arg(text));
        } else if (argument == QLatin1String("--skip-existing")) {
            m_skipExisting = true;
        } else if (argument == QLatin1String("--overwrite")) {
            m_overwrite = true;
        } else if (argument == QLatin1String("--json")) {
            m_json = true;
        } else if (argument == QLatin1String("--name-template")) {
            if (!value(m_nameTemplate))
                return false;
            QString reason;
            // Checked here because the batch hands the template to the model without another
            // check.
            if (!MvOutputNameTemplate::check(m_nameTemplate, &reason))
                return fail(tr("--name-template \"%1\" cannot be used: %2")
                                .arg(m_nameTemplate, reason));
        } else if (argument == QLatin1String("--keep-mtime")) {
            m_keepModificationTime = true;
        } else if (argument == QLatin1String("--keep-smaller-source")) {
            m_keepSmallerSource = true;
        } else if (argument.startsWith(QLatin1Char('-')) && argument.size() > 1) {
            // A lone "-" has size 1 and so passes as an input, not as an unknown option.
            return fail(tr("Unknown option %1 (see --help).").arg(argument));
        } else {
            m_inputs.append(argument);
        }
    }
    // Only a conversion needs a profile, a folder and inputs; --list-profiles is complete without
    // them.
    if (m_action != Action_Convert)
        return true;
    // An empty value, as in --profile "", counts as none given.
    if (m_profile.isEmpty())
        return fail(tr("No profile given: name one with --profile (see --list-profiles)."));
    if (m_outputDir.isEmpty())
        return fail(tr("No output folder given: name one with --output-dir."));
    if (m_inputs.isEmpty() && m_taskLists.isEmpty())
        return fail(tr("Nothing to convert: name files, folders, discs or --task-list."));
    // Tested after the loop, so that the order of the two options makes no difference.
    if (m_skipExisting && m_overwrite)
        return fail(tr("--skip-existing and --overwrite exclude each other."));
    return true;
}

// Always returns false, so that a caller can set the error and leave in one statement.
bool MvCliOptions::fail(const QString& reason)
{
    m_error = reason;
    return false;
}

// Both numbers are stored only once the whole value fits. "2/3" gives share 2 of 3; "0/3", "4/3",
// "2" and "1/2/3" are refused. The batch relies on the share being at least 1 when it turns it
// into a list position.
bool MvCliOptions::readShard(const QString& value)
{
    const QStringList parts = value.split(QLatin1Char('/'));
    int shard = 0;
    int count = 0;
    if (parts.size() != 2 || !readCount(parts.at(0), 1, shard) || !readCount(parts.at(1), 1, count)
        || shard > count)
        return fail(tr("--shard takes K/N with 1 <= K <= N, not \"%1\".").arg(value));
    m_shard = shard;
    m_shardCount = count;
    return true;
}

// The whole text must be a number that fits an int: "3x" and a value too large both fail in
// toInt(). count is written only on success, so a refused value leaves the caller's variable as it
// was.
bool MvCliOptions::readCount(const QString& value, int least, int& count)
{
    bool ok = false;
    const int number = value.toInt(&ok);
    if (!ok || number < least)
        return false;
    count = number;
    return true;
}

// Returned and not printed, so the caller picks the stream. The columns are lined up with spaces
// inside a single translated string, so a translation has to keep the layout itself.
QString MvCliOptions::helpText() const
{
    return tr("Usage: mvconvert --list-profiles\n"
              "       mvconvert -p|--profile NAME -o|--output-dir DIR [options] INPUT...\n"
              "\n"
              "Converts files, folders (walked with their subfolders), CUE sheets, DVD and\n"
              "Blu-ray folders or images, and saved task lists, without a window.\n"
              "\n"
              "Options:\n"
              "  -p, --profile NAME     the profile every input is converted with\n"
              "  -o, --output-dir DIR   the folder the outputs are written to\n"
              "  --task-list FILE       converts a task list saved by the window, as it would\n"
              "  --title N              only title (or playlist) N of each disc\n"
              "  --shard K/N            only the K-th of N equal shares of the sorted inputs\n"
              "  -j, --jobs N           N files at once (default: automatic, as the window)\n"
              "  --skip-existing        leaves outputs that exist already as they are\n"
              "  --overwrite            replaces outputs that exist already\n"
              "  --json                 one JSON object per line on standard output\n"
              "  --name-template TEXT   names the outputs from fields of their sources:\n"
              "                         {name} (the default), {title}, {track} ({track:02}\n"
              "                         pads to two digits), {artist}, {album}, {date},\n"
              "                         {profile}, {width}, {height}; {{ and }} are braces\n"
              "  --keep-mtime           gives each output its source's modification time\n"
              "  --keep-smaller-source  removes an output that came out bigger than its\n"
              "                         source, which is then counted as skipped\n"
              "  --list-profiles        lists the profile names, and ends\n"
              "  -h, --help             shows this text\n"
              "  -v, --version          shows the version\n"
              "\n"
              "Exit status: 0 when every input converted, 1 when any failed, 2 for bad\n"
              "arguments.\n");
}
