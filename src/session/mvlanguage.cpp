/*
 * Chooses the language of the program's texts and keeps the translators, the language menu and the
 * saved setting in step with it. A choice from the settings or the menu goes through setLanguage,
 * which resolves an empty code to one of the system's languages, lets install swap the
 * translators, then refreshes the menu and emits languageChanged. Two values are kept apart:
 * m_choice is what was asked for and may be empty, while m_language is the code of the texts in
 * use.
 */
#include "session/mvlanguage.h"

#include "framework/josettings.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenu>
#include <QTranslator>

#include <functional>
#include <memory>

const char* const MvLanguage::settingLanguage = "Host/Language";

namespace {

// install appends the code and QTranslator tries the ".qm" ending itself, so "de" finds
// mvconverter_de.qm.
const char* const kTranslationPrefix = ":/i18n/mvconverter_";

// Keeps the menu's own texts in step when the language changes under it.
class MenuRetranslator : public QObject
{
public:
    // The menu is the parent, so the filter goes when the menu goes and nobody has to delete it.
    MenuRetranslator(QMenu* menu, std::function<void()> retranslate)
        : QObject(menu)
        , m_retranslate(std::move(retranslate))
    {
        menu->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::LanguageChange)
            m_retranslate();
        // The event is passed on, so the menu still handles the language change itself.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_retranslate;
};

} // namespace

MvLanguage::MvLanguage(QObject* parent)
    : QObject(parent)
{
}

MvLanguage::~MvLanguage()
{
    // The application only borrows the translators.
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator);
        delete m_translator;
    }
    if (m_qtTranslator) {
        QCoreApplication::removeTranslator(m_qtTranslator);
        delete m_qtTranslator;
    }
}

QStringList MvLanguage::available()
{
    // English is in the source texts and needs no file; the contains check below keeps an English
    // file from listing it twice.
    QStringList codes{ QStringLiteral("en") };
    const QStringList files = QDir(QStringLiteral(":/i18n")).entryList({ QStringLiteral("mvconverter_*.qm") });
    for (const QString& file : files) {
        // The prefix "mvconverter_" has 12 characters and ".qm" has 3: "mvconverter_de.qm" is 17
        // long, so mid(12, 2) gives "de".
        const QString code = file.mid(12, file.size() - 12 - 3);
        if (!codes.contains(code))
            codes.append(code);
    }
    return codes;
}

QString MvLanguage::nativeName(const QString& code)
{
    const QString name = QLocale(code).nativeLanguageName();
    if (name.isEmpty())
        return code;
    // Some languages write their own name in lower case; "français" is shown as "Français".
    return name.left(1).toUpper() + name.mid(1);
}

QString MvLanguage::language() const
{
    return m_language;
}

void MvLanguage::applySaved()
{
    const QString saved =
        JoSettings::instance()->applicationParam(QLatin1String(settingLanguage)).toString();
    // Not remembered, since the value has just come from the settings.
    setLanguage(saved, false);
}

bool MvLanguage::setLanguage(const QString& code, bool remember)
{
    // Kept before an empty code is resolved, so that the menu ticks "System Language" and not the
    // language found for it.
    m_choice = code;
    if (remember)
        JoSettings::instance()->setApplicationParam(QLatin1String(settingLanguage), code);
    QString wanted = code;
    if (wanted.isEmpty()) {
        // The first of the system's languages that the program has texts for.
        wanted = QStringLiteral("en");
        const QStringList offered = available();
        for (const QString& language : QLocale::system().uiLanguages()) {
            // A tag such as "de-AT" is cut to "de", the form that available() returns. The
            // system's order of preference decides, as the first match ends the loop.
            const QString base = language.section(QLatin1Char('-'), 0, 0).toLower();
            if (offered.contains(base)) {
                wanted = base;
                break;
            }
        }
    }
    const bool installed = install(wanted);
    retranslateMenu();
    emit languageChanged(m_language);
    return installed;
}

bool MvLanguage::install(const QString& code)
{
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator);
        delete m_translator;
        m_translator = nullptr;
    }
    if (m_qtTranslator) {
        QCoreApplication::removeTranslator(m_qtTranslator);
        delete m_qtTranslator;
        m_qtTranslator = nullptr;
    }
    // English holds from here on, so a translation that fails to load below leaves a consistent
    // state.
    m_language = QStringLiteral("en");
    // Removing a translator has told the windows already; English needs none.
    if (code == QLatin1String("en"))
        return true;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QLatin1String(kTranslationPrefix) + code)) {
        qWarning("MvLanguage: no texts for \"%s\"; English is shown", qUtf8Printable(code));
        return false;
    }
    // The standard buttons and dialogs of Qt itself, when the system has their translation.
    auto qtTranslator = std::make_unique<QTranslator>();
    // Optional: without this file only Qt's own texts stay untranslated.
    if (qtTranslator->load(QStringLiteral("qtbase_") + code,
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        m_qtTranslator = qtTranslator.release();
        QCoreApplication::installTranslator(m_qtTranslator);
    }
    m_translator = translator.release();
    // Installed after Qt's translator because the one installed last is searched first, which
    // gives the program's own texts precedence.
    QCoreApplication::installTranslator(m_translator);
    m_language = code;
    return true;
}

QMenu* MvLanguage::createMenu(QWidget* parent)
{
    m_menu = new QMenu(parent);
    m_menu->setObjectName(QStringLiteral("menuLanguage"));
    // An action group is exclusive by default, so ticking one language clears the one before.
    m_group = new QActionGroup(m_menu);
    m_group->setObjectName(QStringLiteral("languageGroup"));
    QStringList codes{ QString() };
    codes.append(available());
    for (const QString& code : std::as_const(codes)) {
        QAction* action = m_menu->addAction(QString());
        action->setObjectName(code.isEmpty() ? QStringLiteral("actionLanguageSystem")
                                             : QStringLiteral("actionLanguage_") + code);
        action->setData(code);
        action->setCheckable(true);
        m_group->addAction(action);
        connect(action, &QAction::triggered, this, [this, code] { setLanguage(code); });
        if (code.isEmpty())
            m_menu->addSeparator();
    }
    new MenuRetranslator(m_menu, [this] { retranslateMenu(); });
    retranslateMenu();
    return m_menu;
}

void MvLanguage::retranslateMenu()
{
    // A language can be set before a menu has been made, or without one.
    if (!m_menu)
        return;
    m_menu->setTitle(tr("Lan&guage"));
    for (QAction* action : m_group->actions()) {
        const QString code = action->data().toString();
        action->setText(code.isEmpty() ? tr("System Language") : nativeName(code));
        action->setChecked(code == m_choice);
    }
}
