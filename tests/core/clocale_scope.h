// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <clocale>
#include <locale.h>

namespace tabulix::testing_support {

// The C library's printf and strtod serve as independent references in the text tests;
// they follow LC_NUMERIC, which the application object may have set from the environment.
// This pins the "C" locale on the calling thread for the scope.
class CLocaleScope {
public:
    CLocaleScope() : m_c(newlocale(LC_ALL_MASK, "C", nullptr)), m_previous(uselocale(m_c)) {}
    ~CLocaleScope()
    {
        uselocale(m_previous);
        freelocale(m_c);
    }
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    locale_t m_c;
    locale_t m_previous;
};

} // namespace tabulix::testing_support
