// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

namespace tabulix::cli {

// The ASCII names by which the command line also takes the 29 catalogue functions and the 35
// term kinds, so that a script needs neither their index nor a Chinese name: "linear", "exp",
// "ln", "sqrt", "inv2" (1/X²), "sqrt+inv" (√X + 1/X) …; empty outside the catalogue.
QString CurveAlias(int index);
QString TermKindAlias(int kind);

// A catalogue function by its index 0…28, its name as stored or as shown in the language in
// use, or its alias (in any case).
std::optional<int> CurveFunctionIndex(const QString& text);
// A term kind by its index 0…34, its name as stored or as shown, or its alias.
std::optional<int> TermKindIndex(const QString& text);

} // namespace tabulix::cli
