// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/curves.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace tabulix {

// The rules of the graph window's controls between two drawings.

// The items of the graph window's lists, in list order. The window passes the chosen caption
// of a list down and ComputeGraphAxes parses it, as the error baseline's is parsed;
// LinearTermOfItem reads ComboDieJia's index.
QStringList AxisMultipleItems(); // ComboBS
QStringList AxisDivisionItems(); // ComboYG and ComboXG
QStringList LinearTermItems();   // ComboDieJia
// The items a data-mode window starts with (and tabulix-cli draws with).
inline constexpr int DefaultAxisMultipleIndex = 1;
inline constexpr int DefaultAxisDivisionIndex = 1;
inline constexpr int DefaultLinearTermIndex = 1;
// The function viewer starts without a multiple and on the constant base A.
inline constexpr int ViewerAxisMultipleIndex = 0;
inline constexpr int ViewerLinearTermIndex = 0;

// TextBT at load: the analysis title without surrounding blanks, or the mode's own title
// when it is empty.
QString DataModeTitle(const QString& analysisTitle);
QString ViewerTitle(const QString& analysisTitle);
// TextSuBT and TextHengBT in the function viewer: the name, or "Y" / "X" when it is empty.
QString ViewerAxisName(const QString& name, const QString& fallback);

// A, B, C, D as the drawing reads the parameter boxes.
std::array<double, 4> ParameterValues(const std::array<QString, 4>& texts);

// The 《 and 》 buttons beside an axis end or a parameter: the box's value nudged by 10 %.
enum class Nudge { Down, Up };
QString NudgedText(const QString& text, Nudge direction);

// What choosing a function in ComboFx (or a linear-term mode in ComboDieJia) writes.
struct FunctionChoiceRequest {
    int listPosition = 1;                   // ComboFx's index: the catalogue index
    LinearTerm linearTerm = LinearTerm::On; // ComboDieJia
    bool dataMode = true;
    bool customY = false; // CheckYo, CheckXo
    bool customX = false;
    double yMin = 0, yMax = 0, xMin = 0, xMax = 0; // the extremes of the points
};

struct AxisEndTexts {
    QString low;
    QString high;
};

struct FunctionChoice {
    int index = 0;
    QString formula;               // LabelFx
    std::array<bool, 4> visible{}; // the A…D rows
    std::array<QString, 4> texts;  // TextCS(0…3)
    std::optional<AxisEndTexts> y; // TextYo, TextY9 (nothing: unchanged)
    std::optional<AxisEndTexts> x; // TextXo, TextX9
    std::optional<QString> title;  // TextBT, in the function viewer
};
FunctionChoice ChooseGraphFunction(const FunctionChoiceRequest& request);

} // namespace tabulix
