// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

#include <functional>
#include <optional>

class QSettings;

namespace tabulix {

// The languages of the program. Chinese is the language its texts are written in; English
// comes from the translation built into the programs (translations/tabulix_en.ts).
enum class Language { Chinese, English };

// "zh" or "en", also with a region or encoding ("en_GB.UTF-8", "zh-CN"); nullopt otherwise.
std::optional<Language> LanguageNamed(QStringView name);
QString LanguageCode(Language language); // "zh", "en"

// The language the environment asks for, read as gettext reads it: LC_ALL, else LC_MESSAGES,
// else LANG names the locale; the C and POSIX locales keep the program's own language (and
// LANGUAGE is then ignored); otherwise the first entry of the colon-separated LANGUAGE list
// that the program has decides, else the locale itself. A language the program does not have
// gives Chinese. variable(name) is the variable's value, empty when unset.
Language LanguageOfEnvironment(const std::function<QString(const char*)>& variable);
Language LanguageOfEnvironment(); // of this process

// Installs the program's translation for language (none for Chinese) in place of the one in
// use. False when the built-in translation could not be loaded; Chinese is then in use.
bool UseLanguage(Language language);
Language LanguageInUse();

// Installs Qt's own translation for language, from Qt's translations folder, so that the file
// dialogs, message box buttons and context menus speak it; Qt's texts are English without one.
// False when the file is not there. For the desktop program; the command line shows none of them.
bool UseQtTranslation(Language language);

// Removes every "--lang X" and "--lang=X" from the command line argv (argc is updated) and
// gives the last X; nullopt when there was none. "--lang" without a value gives an empty X.
std::optional<QString> TakeLanguageArgument(int& argc, char** argv);

// The language of the desktop program: the one asked for on its command line, which kept
// keeps for the runs after; else the one kept from such a run; else environment.
Language DesktopLanguage(std::optional<Language> asked, QSettings& kept, Language environment);

} // namespace tabulix
