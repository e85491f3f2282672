// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/catalogaliases.h"

#include "core/curves.h"
#include "terms/termkinds.h"

#include <QRegularExpression>

#include <array>

namespace tabulix::cli {
namespace {

// clang-format off
constexpr std::array<const char*, CurveCount> CurveAliases = {
    "const", "linear", "square", "cube", "square+cube", "inv", "inv2", "inv+inv2", "inv+square", "inv2+square",
    "sqrt", "cbrt", "sqrt+cbrt", "sqrt+square", "sqrt+inv", "sqrt+inv2", "exp", "powe", "ln", "exp10", "lg",
    "sinh", "cosh", "tanh", "coth", "sin", "cos", "tan", "cot",
};
// The position in the table is the kind's index, so the order must stay that of the term
// catalogue. An entry too many does not compile, but one too few does and leaves a null pointer at
// the end.
constexpr std::array<const char*, TermKindCount> TermKindAliases = {
    "linear", "square", "cube", "quartic", "sqrt", "cbrt", "root4", "inv", "inv2", "inv3", "inv4", "invsqrt",
    "invcbrt", "invroot4", "powe", "exp", "ln", "exp10", "lg", "sinh", "cosh", "tanh", "coth", "sin", "cos",
    "tan", "cot", "arcsin", "arccos", "arctan", "arccot", "sec", "csc", "arcsec", "arccsc",
};
// clang-format on

std::optional<int> Index(const QString& text, int count)
{
    // At most two digits, so toInt cannot overflow; a sign or a decimal point makes the text no
    // index.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,2}$"));
    // With a count of 29, "28" is an index and "29" is not; the callers then go on to compare it
    // with the names.
    if (!digits.match(text).hasMatch() || text.toInt() >= count)
        return std::nullopt;
    return text.toInt();
}

bool IsAlias(const QString& text, const char* alias)
{
    return text.compare(QLatin1String(alias), Qt::CaseInsensitive) == 0;
}

} // namespace

QString CurveAlias(int index)
{
    // The range test comes first because the array's operator[] does not check its index.
    return index >= 0 && index < CurveCount ? QLatin1String(CurveAliases[index]) : QString();
}

QString TermKindAlias(int kind)
{
    return kind >= 0 && kind < TermKindCount ? QLatin1String(TermKindAliases[kind]) : QString();
}

std::optional<int> CurveFunctionIndex(const QString& text)
{
    if (const std::optional<int> index = Index(text, CurveCount))
        return index;
    for (int index = 0; index < CurveCount; ++index) {
        const CurveFunction& function = CurveCatalogue(index);
        // The stored and the shown name must match exactly; only the alias ignores case, so "EXP"
        // finds "exp".
        if (function.name == text || ShownName(function) == text || IsAlias(text, CurveAliases[index]))
            return index;
    }
    return std::nullopt;
}

std::optional<int> TermKindIndex(const QString& text)
{
    if (const std::optional<int> index = Index(text, TermKindCount))
        return index;
    // The alias and the result both go by kind.index, not by the position in the loop.
    for (const TermKind& kind : TermKindCatalogue())
        if (kind.name == text || ShownName(kind) == text || IsAlias(text, TermKindAliases[kind.index]))
            return kind.index;
    return std::nullopt;
}

} // namespace tabulix::cli
