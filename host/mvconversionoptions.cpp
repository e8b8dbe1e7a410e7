/*
 * Holds a set of conversion choices as checkable actions and a menu, keeps them in JoSettings, and
 * maintains the conversion log file. The constructor builds the actions, loads each stored choice
 * through its setter, and only then connects the actions, so a stored value and a user's click
 * take the same path. Each setter passes the value on to the controller if there is one, brings
 * the action into line and stores the value. The log side moves and trims the file once at
 * construction, then appends one line per writeLog() call.
 */
#include "host/mvconversionoptions.h"

#include "host/mvconversioncontroller.h"
#include "preview/mvlocationdialog.h"

#include "framework/josettings.h"

#include <QAction>
#include <QActionGroup>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QSaveFile>

#include <algorithm>

// These strings are what stored choices are found by: after a change to one, the saved value is no
// longer read and the choice falls back to its default.
const char* const MvConversionOptions::settingSkipExisting = "Host/SkipExistingOutputs";
const char* const MvConversionOptions::settingKeepModificationTime = "Conversion/KeepModificationTime";
const char* const MvConversionOptions::settingKeepSmallerSource = "Conversion/KeepSmallerSource";
const char* const MvConversionOptions::settingFilesAtOnce = "Host/FilesAtOnce";

namespace {

// The file grows with every batch: past this it keeps only its newer half.
const char* const kLogName = "conversion.log";
// In bytes: 2 * 1024 * 1024 = 2097152. It is checked only at construction, so the file may grow
// past it during a session.
constexpr qint64 kLogLimit = 2 * 1024 * 1024;
// The counts offered beside "Automatic" (0).
constexpr int kFilesAtOnce[] = { 0, 1, 2, 3, 4, 6, 8 };

} // namespace

// The controller may be null, and the setters then only update the action and the settings. It is
// kept as a plain pointer and not owned, so it must outlive every setter call made here.
MvConversionOptions::MvConversionOptions(MvConversionController* controller, QObject* parent)
    : QObject(parent)
    , m_controller(controller)
    , m_skipExisting(new QAction(this))
    , m_keepModificationTime(new QAction(this))
    , m_keepSmallerSource(new QAction(this))
    , m_openLog(new QAction(this))
{
    m_skipExisting->setObjectName(QStringLiteral("actionSkipExisting"));
    m_skipExisting->setCheckable(true);
    m_keepModificationTime->setObjectName(QStringLiteral("actionKeepModificationTime"));
    m_keepModificationTime->setCheckable(true);
    m_keepSmallerSource->setObjectName(QStringLiteral("actionKeepSmallerSource"));
    m_keepSmallerSource->setCheckable(true);
    m_openLog->setObjectName(QStringLiteral("actionOpenLog"));
    // Has to come before retranslate() and setFilesAtOnce(), which both use the menu's actions. A
    // parent that is no widget gives a null here, and the menu is then made without an owner.
    createFilesAtOnceMenu(qobject_cast<QWidget*>(parent));
    retranslate();
    MvPrompts::install(&m_prompts);
    const bool skip = JoSettings::instance()
                          ->applicationParam(QLatin1String(settingSkipExisting), false)
                          .toBool();
    setSkipExisting(skip);
    setKeepModificationTime(JoSettings::instance()
                                ->applicationParam(QLatin1String(settingKeepModificationTime), false)
                                .toBool());
    setKeepSmallerSource(JoSettings::instance()
                             ->applicationParam(QLatin1String(settingKeepSmallerSource), false)
                             .toBool());
    setFilesAtOnce(JoSettings::instance()
                       ->applicationParam(QLatin1String(settingFilesAtOnce), 0)
                       .toInt());
    // Connected after the stored values are applied, so that loading runs each setter just once.
    connect(m_skipExisting, &QAction::toggled, this, &MvConversionOptions::setSkipExisting);
    connect(m_keepModificationTime, &QAction::toggled, this,
            &MvConversionOptions::setKeepModificationTime);
    connect(m_keepSmallerSource, &QAction::toggled, this,
            &MvConversionOptions::setKeepSmallerSource);
    connect(m_openLog, &QAction::triggered, this, &MvConversionOptions::openLog);
    // The window is told of a new language; its actions follow it.
    if (parent)
        parent->installEventFilter(this);
    // Moved first, so that an oversized log from the old place is trimmed in the same run.
    moveOldLogFile();
    trimLogFile();
}

// The menu pointer is a QPointer, so it is already null if the window deleted the menu first. The
// prompts are uninstalled only while they are still this object's own, which leaves alone any that
// were installed later.
MvConversionOptions::~MvConversionOptions()
{
    // A menu without a window to own it is this object's.
    if (m_filesAtOnceMenu && !m_filesAtOnceMenu->parent())
        delete m_filesAtOnceMenu;
    if (MvPrompts::installed() == &m_prompts)
        MvPrompts::install(nullptr);
}

QAction* MvConversionOptions::skipExistingAction() const
{
    return m_skipExisting;
}

QAction* MvConversionOptions::keepModificationTimeAction() const
{
    return m_keepModificationTime;
}

QAction* MvConversionOptions::keepSmallerSourceAction() const
{
    return m_keepSmallerSource;
}

QAction* MvConversionOptions::openLogAction() const
{
    return m_openLog;
}

// Answered from the prompts rather than the action; setSkipExisting() sets both.
bool MvConversionOptions::isSkippingExisting() const
{
    return m_prompts.isSkippingExisting();
}

bool MvConversionOptions::isKeepingSmallerSource() const
{
    return m_keepSmallerSource->isChecked();
}

bool MvConversionOptions::isKeepingModificationTime() const
{
    return m_keepModificationTime->isChecked();
}

QString MvConversionOptions::logFilePath() const
{
    return QDir(JoSettings::instance()->stateDir()).filePath(QLatin1String(kLogName));
}

void MvConversionOptions::moveOldLogFile()
{
    // Earlier versions kept the log beside the settings.
    const QString settings = JoSettings::instance()->settingsFilePath();
    const QString old = QFileInfo(settings).absoluteDir().filePath(QLatin1String(kLogName));
    const QString path = logFilePath();
    // An existing log at the new place is never overwritten. This is also why a failed copy is
    // removed below: a partial file left there would stop the move from being tried at the next
    // start.
    if (QFileInfo(old).absoluteFilePath() == QFileInfo(path).absoluteFilePath()
        || !QFileInfo(old).isFile() || QFileInfo::exists(path))
        return;
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (QFile::rename(old, path))
        return;
    // Another file system: the copy must be whole before the old file goes.
    if (QFile::copy(old, path))
        QFile::remove(old);
    else
        QFile::remove(path);
}

QMenu* MvConversionOptions::filesAtOnceMenu() const
{
    return m_filesAtOnceMenu;
}

int MvConversionOptions::filesAtOnce() const
{
    const QAction* checked = m_filesAtOnce->checkedAction();
    return checked ? checked->data().toInt() : 0;
}

void MvConversionOptions::setFilesAtOnce(int count)
{
    // A count the menu does not offer (a settings file edited by hand) is taken as the
    // largest offered one below it.
    QAction* chosen = nullptr;
    // Relies on kFilesAtOnce being in ascending order and starting with 0: the last match is the
    // largest count not above the wanted one, and 0 always matches, so chosen is never null. For
    // example 5 gives 4, 100 gives 8 and -3 gives 0.
    for (QAction* action : m_filesAtOnce->actions()) {
        if (action->data().toInt() <= std::max(0, count))
            chosen = action;
    }
    // setChecked() does not emit the group's triggered(), so this does not call the setter again.
    if (!chosen->isChecked())
        chosen->setChecked(true);
    const int value = chosen->data().toInt();
    if (m_controller)
        m_controller->setLaneCount(value);
    // Stores the count actually chosen, so a stored 5 is replaced by 4 as soon as it is loaded.
    JoSettings::instance()->setApplicationParam(QLatin1String(settingFilesAtOnce), value);
}

void MvConversionOptions::createFilesAtOnceMenu(QWidget* parent)
{
    m_filesAtOnceMenu = new QMenu(parent);
    m_filesAtOnceMenu->setObjectName(QStringLiteral("menuFilesAtOnce"));
    m_filesAtOnce = new QActionGroup(this);
    m_filesAtOnce->setExclusive(true);
    for (int count : kFilesAtOnce) {
        // An action created with a group as its parent joins that group by itself, which makes the
        // counts exclude one another.
        auto* action = new QAction(m_filesAtOnce);
        action->setObjectName(QStringLiteral("actionFilesAtOnce%1").arg(count));
        action->setCheckable(true);
        action->setData(count);
        m_filesAtOnceMenu->addAction(action);
    }
    connect(m_filesAtOnce, &QActionGroup::triggered, this,
            [this](QAction* action) { setFilesAtOnce(action->data().toInt()); });
}

void MvConversionOptions::setOpener(Opener opener)
{
    m_opener = std::move(opener);
}

// Changing the action emits toggled(), which calls this setter a second time with the same value.
// The action then already matches, so the nested call goes no deeper.
void MvConversionOptions::setSkipExisting(bool skip)
{
    m_prompts.setSkipExisting(skip);
    if (m_controller)
        m_controller->setSkipExisting(skip);
    if (m_skipExisting->isChecked() != skip)
        m_skipExisting->setChecked(skip);
    JoSettings::instance()->setApplicationParam(QLatin1String(settingSkipExisting), skip);
}

void MvConversionOptions::setKeepModificationTime(bool keep)
{
    if (m_controller)
        m_controller->setKeepModificationTime(keep);
    if (m_keepModificationTime->isChecked() != keep)
        m_keepModificationTime->setChecked(keep);
    JoSettings::instance()->setApplicationParam(QLatin1String(settingKeepModificationTime), keep);
}

void MvConversionOptions::setKeepSmallerSource(bool keep)
{
    if (m_controller)
        m_controller->setKeepSmallerSource(keep);
    if (m_keepSmallerSource->isChecked() != keep)
        m_keepSmallerSource->setChecked(keep);
    JoSettings::instance()->setApplicationParam(QLatin1String(settingKeepSmallerSource), keep);
}

// The file is opened and closed for each line, so nothing is held open between lines and the
// folder is made again if it has gone.
void MvConversionOptions::writeLog(const QString& line)
{
    const QString path = logFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        // Said once: the window goes on converting without its log file.
        if (!m_writeFailed)
            emit problem(tr("The log cannot be written to \"%1\": %2")
                             .arg(QDir::toNativeSeparators(path), file.errorString()));
        m_writeFailed = true;
        return;
    }
    // A success rearms the report, so a later failure is told once more.
    m_writeFailed = false;
    const QString day = QDate::currentDate().toString(Qt::ISODate);
    file.write((day + QLatin1Char(' ') + line + QLatin1Char('\n')).toUtf8());
}

void MvConversionOptions::openLog()
{
    const QString path = logFilePath();
    if (!QFileInfo::exists(path)) {
        emit problem(tr("There is no log yet: it is written while files are converted."));
        return;
    }
    MvLocationDialog::openOrTell(qobject_cast<QWidget*>(parent()), path, m_opener, tr("Open Log"),
                                 tr("No program was found to show the log. It is here:"));
}

void MvConversionOptions::retranslate()
{
    m_skipExisting->setText(tr("Skip existing outputs"));
    m_skipExisting->setToolTip(
        tr("Leave files that are already in the output folder as they are, and do not convert "
           "their sources again"));
    m_keepModificationTime->setText(tr("Keep the source's modification time"));
    m_keepModificationTime->setToolTip(
        tr("Give each finished output the modification time of the file it was converted from"));
    m_keepSmallerSource->setText(tr("Keep the source when the output is bigger"));
    m_keepSmallerSource->setToolTip(
        tr("Remove an output that came out bigger than the file it was converted from, and "
           "count it as skipped"));
    m_openLog->setText(tr("Open log"));
    m_filesAtOnceMenu->setTitle(tr("Files at once"));
    m_filesAtOnceMenu->setToolTip(
        tr("How many files convert at the same time; automatic counts the processor's cores "
           "and each file's frame size"));
    for (QAction* action : m_filesAtOnce->actions()) {
        const int count = action->data().toInt();
        action->setText(count == 0 ? tr("Automatic")
                        : count == 1 ? tr("One at a time")
                                     : tr("%n at once", nullptr, count));
    }
}

bool MvConversionOptions::eventFilter(QObject* watched, QEvent* event)
{
    // The event is only observed: the base class returns false, so the window still handles it.
    if (event->type() == QEvent::LanguageChange && watched == parent())
        retranslate();
    return QObject::eventFilter(watched, event);
}

void MvConversionOptions::trimLogFile()
{
    const QString path = logFilePath();
    QFile file(path);
    // A missing file has size 0 and ends here too.
    if (file.size() <= kLogLimit || !file.open(QIODevice::ReadOnly))
        return;
    // A log of 3 MiB is read from 2 MiB onwards, keeping the last 1 MiB.
    file.seek(file.size() - kLogLimit / 2);
    QByteArray tail = file.readAll();
    file.close();
    // The cut usually falls inside a line, so everything up to the first line break is dropped. A
    // tail without a break is kept whole.
    const int firstLine = tail.indexOf('\n');
    if (firstLine >= 0)
        tail.remove(0, firstLine + 1);
    // QSaveFile writes to a temporary file and replaces the log only on commit(), so a failed
    // write leaves the old log as it was.
    QSaveFile save(path);
    if (save.open(QIODevice::WriteOnly)) {
        save.write(tail);
        save.commit();
    }
}
