// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcessEnvironment>

namespace tabulix::testing {

// The environment in which tests run tabulix-cli: the C locale, so that the language of a
// developer's desktop (LANGUAGE, LANG, LC_ALL) cannot change what it prints, and system
// messages in English.
inline QProcessEnvironment CliTestEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    environment.remove(QStringLiteral("LANGUAGE"));
    return environment;
}

} // namespace tabulix::testing
