#ifndef MVLANGUAGE_H
#define MVLANGUAGE_H

#include "model/mvvideoeditorglobal.h"

#include <QObject>
#include <QString>
#include <QStringList>

class QActionGroup;
class QMenu;
class QTranslator;
class QWidget;

// The language of the program's texts: the system's unless the person picks one, kept in the
// settings. Installing a translation sends every open window a LanguageChange, so that what is
// on screen is translated at once. The window and mvconvert choose alike.
class MVVIDEOEDITOR_EXPORT MvLanguage : public QObject
{
    Q_OBJECT

public:
    static const char* const settingLanguage;

    explicit MvLanguage(QObject* parent = nullptr);
    ~MvLanguage() override;

    // The languages the program has texts for, as codes ("en", "de").
    static QStringList available();
    // The name of a language in that language ("Deutsch").
    static QString nativeName(const QString& code);

    // The saved choice, or the system's language when there is none.
    void applySaved();
    // "" follows the system; an unknown code falls back to English.
    bool setLanguage(const QString& code, bool remember = true);
    // The code of the texts shown now.
    QString language() const;

    // A menu to pick the language from; the actions follow the choice.
    QMenu* createMenu(QWidget* parent);

signals:
    void languageChanged(const QString& code);

private:
    void retranslateMenu();
    bool install(const QString& code);

    QTranslator* m_translator = nullptr;
    QTranslator* m_qtTranslator = nullptr;
    QString m_language = QStringLiteral("en");
    QString m_choice;
    QMenu* m_menu = nullptr;
    QActionGroup* m_group = nullptr;
};

#endif // MVLANGUAGE_H
