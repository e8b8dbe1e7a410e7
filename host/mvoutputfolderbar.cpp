#include "host/mvoutputfolderbar.h"
#include "ui_mvoutputfolderbar.h"

#include "framework/jomessagebox.h"
#include "framework/josettings.h"

#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

const char* const MvOutputFolderBar::settingKey = "Host/OutputFolder";

MvOutputFolderBar::MvOutputFolderBar(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::MvOutputFolderBar)
{
    ui->setupUi(this);
    const QString stored = JoSettings::instance()
                               ->applicationParam(QLatin1String(settingKey), defaultFolder())
                               .toString();
    m_remembered = stored.isEmpty() ? defaultFolder() : stored;
    ui->editOutputFolder->setText(QDir::toNativeSeparators(m_remembered));
    connect(ui->editOutputFolder, &QLineEdit::editingFinished, this,
            &MvOutputFolderBar::onEditingFinished);
    connect(ui->btnBrowse, &QPushButton::clicked, this, &MvOutputFolderBar::browse);
    connect(ui->btnOpenFolder, &QPushButton::clicked, this, &MvOutputFolderBar::openFolder);
}

MvOutputFolderBar::~MvOutputFolderBar()
{
    delete ui;
}

QString MvOutputFolderBar::defaultFolder()
{
    const QString videos = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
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
        info.refresh();
    }
    if (!info.isWritable()) {
        JoMessageBox::critical(parent, title,
                               tr("The folder \"%1\" cannot be written to. Choose another "
                                  "folder.").arg(shown));
        return QString();
    }
    remember(path);
    return path;
}

void MvOutputFolderBar::browse()
{
    QString start = absoluteFolder();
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
    if (folder == m_remembered)
        return;
    m_remembered = folder;
    JoSettings::instance()->setApplicationParam(QLatin1String(settingKey), folder);
    emit folderChanged(folder);
}
