// SPDX-License-Identifier: GPL-3.0-or-later
#include "i18n/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>

#include <cstring>
#include <memory>

namespace tabulix {
namespace {

// The translators in use, installed in the application for its whole run.
struct Installed {
    // Null while Chinese is in use, as the texts need no translation then.
    std::unique_ptr<QTranslator> program;
    std::unique_ptr<QTranslator> qt;
    Language language = Language::Chinese;
};

Installed& Translators()
{
    static Installed installed;
    return installed;
}

// The old translator is taken out of the application before the assignment destroys it, and the
// new one is installed once the slot owns it. A null translator just leaves the slot empty.
void Replace(std::unique_ptr<QTranslator>& slot, std::unique_ptr<QTranslator> translator)
{
    if (slot)
        QCoreApplication::removeTranslator(slot.get());
    slot = std::move(translator);
    if (slot)
        QCoreApplication::installTranslator(slot.get());
}

// Drops the encoding and the modifier first, so "C.UTF-8" counts as C. The comparison is
// case-sensitive.
bool IsCLocale(const QString& locale)
{
    const QString name = locale.section(u'.', 0, 0).section(u'@', 0, 0);
    return name == u"C" || name == u"POSIX";
}

} // namespace

std::optional<Language> LanguageNamed(QStringView name)
{
    const QStringView language = name.left(2);
    // The code must end after two letters or at a separator: "en_GB" passes, "eng" does not. Upper
    // case "EN" passes here but matches no language below.
    const bool whole = name.size() == 2 || (name.size() > 2 && QStringView(u"_-.@").contains(name.at(2)));
    if (!whole)
        return std::nullopt;
    if (language == u"zh")
        return Language::Chinese;
    if (language == u"en")
        return Language::English;
    return std::nullopt;
}

QString LanguageCode(Language language)
{
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("zh");
}

Language LanguageOfEnvironment(const std::function<QString(const char*)>& variable)
{
    QString locale;
    // A variable that is set but empty counts as unset, and the next one is asked.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = variable(name);
        if (!locale.isEmpty())
            break;
    }
    if (locale.isEmpty() || IsCLocale(locale))
        return Language::Chinese;
    // With LANG=en_US.UTF-8 and LANGUAGE=fr:zh, fr is passed over and zh gives Chinese, before the
    // locale is looked at.
    for (const QString& entry : variable("LANGUAGE").split(u':', Qt::SkipEmptyParts))
        if (const std::optional<Language> language = LanguageNamed(entry))
            return *language;
    return LanguageNamed(locale).value_or(Language::Chinese);
}

Language LanguageOfEnvironment()
{
    return LanguageOfEnvironment([](const char* name) { return qEnvironmentVariable(name); });
}

bool UseLanguage(Language language)
{
    Installed& installed = Translators();
    std::unique_ptr<QTranslator> translator;
    if (language == Language::English) {
        translator = std::make_unique<QTranslator>();
        if (!translator->load(QStringLiteral(":/i18n/tabulix_en.qm"))) {
            // A translation installed earlier goes too, so that the texts shown agree with the
            // language recorded.
            Replace(installed.program, nullptr);
            installed.language = Language::Chinese;
            return false;
        }
    }
    Replace(installed.program, std::move(translator));
    installed.language = language;
    return true;
}

Language LanguageInUse()
{
    return Translators().language;
}

bool UseQtTranslation(Language language)
{
    Installed& installed = Translators();
    if (language == Language::English) {
        Replace(installed.qt, nullptr);
        return true;
    }
    auto translator = std::make_unique<QTranslator>();
    const bool loaded =
        translator->load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // A failed load also removes the translator in use, which leaves Qt's texts in English.
    Replace(installed.qt, loaded ? std::move(translator) : nullptr);
    return loaded;
}

std::optional<QString> TakeLanguageArgument(int& argc, char** argv)
{
    std::optional<QString> value;
    // The arguments kept move forward in place, after argv[0]: "prog --lang en a.csv" becomes
    // "prog a.csv" with argc 2.
    int kept = 1;
    for (int k = 1; k < argc; ++k) {
        const char* argument = argv[k];
        if (std::strcmp(argument, "--lang") == 0) {
            // The next argument is taken as the value whatever it looks like, even if it starts
            // with "--".
            value = k + 1 < argc ? QString::fromLocal8Bit(argv[++k]) : QString();
        } else if (std::strncmp(argument, "--lang=", 7) == 0) {
            value = QString::fromLocal8Bit(argument + 7);
        } else {
            argv[kept++] = argv[k];
        }
    }
    // Ends the shortened list with a null pointer, as argv ends by the C++ standard.
    argv[kept] = nullptr;
    argc = kept;
    return value;
}

Language DesktopLanguage(std::optional<Language> asked, QSettings& kept, Language environment)
{
    const QString key = QStringLiteral("language");
    if (asked) {
        kept.setValue(key, LanguageCode(*asked));
        return *asked;
    }
    // The environment's language is not stored, so a later change of the environment still counts.
    // An absent or unknown stored code falls back to it.
    return LanguageNamed(kept.value(key).toString()).value_or(environment);
}

} // namespace tabulix
