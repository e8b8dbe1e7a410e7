/*
 * Keeps the output folder and its name pattern in step between two line edits, the members and
 * JoSettings. A finished folder edit is made absolute and goes to remember(), which stores and
 * announces it, then puts that folder's pattern into the pattern edit. The edit's textChanged
 * signal leads on to onNameTemplateEdited(), which checks, stores and announces the pattern.
 * Patterns are stored under m_remembered, so that member has to change before the pattern edit
 * does. prepareFolder() checks the folder, or creates it, before files are written there.
 */
#include "host/mvoutputfolderbar.h"
#include "ui_mvoutputfolderbar.h"

#include "model/mvoutputnametemplate.h"

#include "framework/jomessagebox.h"
#include "framework/josettings.h"

#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

const char* const MvOutputFolderBar::settingKey = "Host/OutputFolder";
const char* const MvOutputFolderBar::nameTemplatesKey = "Host/OutputNameTemplates";

MvOutputFolderBar::MvOutputFolderBar(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::MvOutputFolderBar)
{
    ui->setupUi(this);
    const QString stored = JoSettings::instance()
                               ->applicationParam(QLatin1String(settingKey), defaultFolder())
                               .toString();
    // A value that is stored but empty falls back to the default folder too.
    m_remembered = stored.isEmpty() ? defaultFolder() : stored;
    ui->editOutputFolder->setText(QDir::toNativeSeparators(m_remembered));
    connect(ui->editOutputFolder, &QLineEdit::editingFinished, this,
            &MvOutputFolderBar::onEditingFinished);
    connect(ui->btnBrowse, &QPushButton::clicked, this, &MvOutputFolderBar::browse);
    connect(ui->btnOpenFolder, &QPushButton::clicked, this, &MvOutputFolderBar::openFolder);
    // The pattern is read and shown before textChanged is connected, so that filling the edit here
    // neither stores nor announces anything. The default pattern leaves the edit empty, and
    // onNameTemplateEdited() reads an empty edit as the default again.
    m_nameTemplate = storedNameTemplate(m_remembered);
    if (m_nameTemplate != MvOutputNameTemplate::defaultPattern())
        ui->editNameTemplate->setText(m_nameTemplate);
    connect(ui->editNameTemplate, &QLineEdit::textChanged, this,
            &MvOutputFolderBar::onNameTemplateEdited);
    showNamePreview();
}

MvOutputFolderBar::~MvOutputFolderBar()
{
    delete ui;
}

QString MvOutputFolderBar::defaultFolder()
{
    const QString videos = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
    // The platform may name a videos folder that does not exist on disk, hence the isDir() test.
    if (!videos.isEmpty() && QFileInfo(videos).isDir())
        return QDir::cleanPath(videos);
    return QDir::cleanPath(QDir::homePath());
}

QString MvOutputFolderBar::folder() const
{
    return ui->editOutputFolder->text().trimmed();
}

void MvOutputFolderBar::setFolder(const QString& folder)
{
    ui->editOutputFolder->setText(QDir::toNativeSeparators(folder.trimmed()));
    // QLineEdit emits editingFinished for the user's edits but not for setText(), so the slot is
    // called by hand.
    onEditingFinished();
}

QString MvOutputFolderBar::prepareFolder(QWidget* parent)
{
    const QString title = tr("Output Folder");
    const QString path = absoluteFolder();
    if (path.isEmpty()) {
        JoMessageBox::critical(parent, title, tr("Choose a folder for the converted files."));
        return QString();
    }
    const QString shown = QDir::toNativeSeparators(path);
    QFileInfo info(path);
    if (info.exists() && !info.isDir()) {
        JoMessageBox::critical(parent, title,
                               tr("\"%1\" is a file, not a folder. Choose a folder for the "
                                  "converted files.").arg(shown));
        return QString();
    }
    if (!info.exists()) {
        const auto answer = JoMessageBox::question(
            parent, title, tr("The folder \"%1\" does not exist. Do you want to create it?")
                               .arg(shown),
            QDialogButtonBox::Yes | QDialogButtonBox::No, QDialogButtonBox::Yes,
            QDialogButtonBox::No);
        if (answer != QDialogButtonBox::Yes)
            return QString();
        if (!QDir().mkpath(path)) {
            JoMessageBox::critical(parent, title,
                                   tr("The folder \"%1\" could not be created.").arg(shown));
            return QString();
        }
        // QFileInfo keeps what it read before mkpath(); without the refresh the new folder could
        // still count as missing and fail the isWritable() test below.
        info.refresh();
    }
    if (!info.isWritable()) {
        JoMessageBox::critical(parent, title,
                               tr("The folder \"%1\" cannot be written to. Choose another "
                                  "folder.").arg(shown));
        return QString();
    }
    // Reached once the folder exists and is writable. It also catches a path whose edit had not
    // been finished yet.
    remember(path);
    return path;
}

QString MvOutputFolderBar::nameTemplate() const
{
    return m_nameTemplate;
}

void MvOutputFolderBar::setNameTemplate(const QString& pattern)
{
    // The rest happens through textChanged, which stays silent when the text is the same. An empty
    // pattern selects the default.
    ui->editNameTemplate->setText(pattern);
}

void MvOutputFolderBar::setNamePreview(const QString& fileName)
{
    m_namePreview = fileName;
    showNamePreview();
}

void MvOutputFolderBar::onNameTemplateEdited(const QString& text)
{
    const QString pattern = text.isEmpty() ? MvOutputNameTemplate::defaultPattern() : text;
    QString error;
    if (!MvOutputNameTemplate::check(pattern, &error)) {
        // While the text is unusable, m_nameTemplate and the stored pattern keep their last usable
        // value; just the message changes.
        m_nameError = error;
        showNamePreview();
        return;
    }
    m_nameError.clear();
    // The text can change while the pattern does not: typing "{name}" into an empty edit gives the
    // default pattern both times, and no signal is sent.
    const bool changed = pattern != m_nameTemplate;
    m_nameTemplate = pattern;
    storeNameTemplate(m_remembered, pattern);
    showNamePreview();
    if (changed)
        emit nameTemplateChanged(pattern);
}

// A pattern that cannot be used says why, and the names stay as the last usable one made them.
void MvOutputFolderBar::showNamePreview()
{
    QString text;
    if (!m_nameError.isEmpty())
        text = m_nameError;
    else if (m_namePreview.isEmpty())
        text = tr("Select a row to see the name of its output.");
    else
        text = tr("Selected row: %1").arg(m_namePreview);
    ui->lblNamePreview->setText(text);
    ui->lblNamePreview->setToolTip(text);
}

QString MvOutputFolderBar::storedNameTemplate(const QString& folder)
{
    const QVariantMap stored =
        JoSettings::instance()->applicationParam(QLatin1String(nameTemplatesKey)).toMap();
    const QString pattern = stored.value(folder).toString();
    // A missing entry reads as an empty string. That, or a stored pattern that fails the check,
    // gives the default, so callers get a pattern they can use as it is.
    return pattern.isEmpty() || !MvOutputNameTemplate::check(pattern, nullptr)
        ? MvOutputNameTemplate::defaultPattern()
        : pattern;
}

// Only the folders with a pattern of their own are kept.
void MvOutputFolderBar::storeNameTemplate(const QString& folder, const QString& pattern)
{
    if (folder.isEmpty())
        return;
    QVariantMap stored =
        JoSettings::instance()->applicationParam(QLatin1String(nameTemplatesKey)).toMap();
    const bool plain = pattern == MvOutputNameTemplate::defaultPattern();
    // Leaves when nothing would change: for the default pattern, when the folder has no entry; for
    // another one, when the entry already equals it. Otherwise the default removes the entry, and
    // any other pattern replaces it.
    if (plain ? !stored.contains(folder) : stored.value(folder).toString() == pattern)
        return;
    if (plain)
        stored.remove(folder);
    else
        stored.insert(folder, pattern);
    JoSettings::instance()->setApplicationParam(QLatin1String(nameTemplatesKey), stored);
}

void MvOutputFolderBar::browse()
{
    QString start = absoluteFolder();
    // The dialog starts in the folder typed, or in the last remembered one when the typed path is
    // empty or is not a folder.
    if (start.isEmpty() || !QFileInfo(start).isDir())
        start = m_remembered;
    const QString chosen =
        QFileDialog::getExistingDirectory(this, tr("Choose Output Folder"), start);
    if (!chosen.isEmpty())
        setFolder(chosen);
}

void MvOutputFolderBar::openFolder()
{
    const QString path = absoluteFolder();
    if (path.isEmpty() || !QFileInfo(path).isDir()) {
        JoMessageBox::information(this, tr("Output Folder"),
                                  tr("The folder \"%1\" does not exist yet. It is created when "
                                     "you convert.").arg(QDir::toNativeSeparators(path)));
        return;
    }
    MvLocationDialog::openOrTell(this, path, m_opener, tr("Output Folder"),
                                 tr("No program was found to show the folder. It is here:"));
}

void MvOutputFolderBar::setOpener(MvLocationDialog::Opener opener)
{
    m_opener = std::move(opener);
}

void MvOutputFolderBar::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}

void MvOutputFolderBar::onEditingFinished()
{
    const QString path = absoluteFolder();
    if (!path.isEmpty())
        remember(path);
}

// A leading "~" is the home folder, and a relative path lies below it: the program's working
// folder means nothing to a user.
QString MvOutputFolderBar::absoluteFolder() const
{
    // With the home folder /home/u, "~/a/../out" becomes /home/u/out and "clips" becomes
    // /home/u/clips. A "~" followed by anything but a slash is an ordinary name: "~x" becomes
    // /home/u/~x. An empty text stays empty, which callers take as no folder chosen.
    QString path = QDir::fromNativeSeparators(folder());
    if (path.isEmpty())
        return path;
    if (path == QLatin1String("~") || path.startsWith(QLatin1String("~/")))
        path = QDir::homePath() + path.mid(1);
    if (QDir::isRelativePath(path))
        path = QDir::home().absoluteFilePath(path);
    return QDir::cleanPath(path);
}

void MvOutputFolderBar::remember(const QString& folder)
{
    // An unchanged folder leaves the pattern edit alone, including a pattern still being typed.
    if (folder == m_remembered)
        return;
    m_remembered = folder;
    JoSettings::instance()->setApplicationParam(QLatin1String(settingKey), folder);
    // Sent before the folder's pattern is loaded, so a slot that calls nameTemplate() here still
    // gets the previous folder's.
    emit folderChanged(folder);
    // Each folder has its own pattern; the new folder's replaces the one shown.
    const QString pattern = storedNameTemplate(folder);
    // If this changes the text, onNameTemplateEdited() takes the pattern over and clears any old
    // error. If the text stays the same, m_nameTemplate already holds that pattern.
    ui->editNameTemplate->setText(pattern == MvOutputNameTemplate::defaultPattern() ? QString()
                                                                                    : pattern);
}
