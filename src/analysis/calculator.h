// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <array>
#include <optional>

namespace tabulix {

// The sixteen functions of the function calculator. Angles are decimal degrees.
// clang-format off
enum class CalculatorFunction {
    Sin, Cos, Tan, Cot,
    ArcSin, ArcCos, ArcTan, ArcCot,
    Sec, Csc, ArcSec, ArcCsc,
    Sinh, Cosh, Ln, Lg,
};
// clang-format on

struct CalculatorButton {
    CalculatorFunction function;
    QString control;     // "Command5" …
    QString caption;     // "Sin(x)" …
    QString tooltip;     // "正弦函数" …
    QString explanation; // what LabelBeiZhu shows on a click
    QString keyword;     // the name tabulix-cli uses: "sin" …
};

// The buttons in the order of the window: four rows of four, Sin … Cot first.
std::array<CalculatorButton, 16> CalculatorButtons();
CalculatorButton CalculatorButtonFor(CalculatorFunction function);
std::optional<CalculatorFunction> CalculatorFunctionByKeyword(const QString& keyword);

// The value of the function at x, evaluated in double precision as the window does, with
// its 15-digit constants; nullopt on any overflow, invalid operation or division by zero.
std::optional<double> EvaluateCalculatorFunction(CalculatorFunction function, double x);

// The texts of the window's controls; every event below maps them to their new texts.
struct CalculatorState {
    QString text1;       // the input
    QString text2;       // the output
    QString labelWs;     // decimal places of the input
    QString labelBeiZhu; // the explanation line
};

QString CalculatorErrorText(); // " Error !  数值计算中出现溢出。 "
QString CalculatorTitleText(); // LabelName
QString CalculatorNoteText();  // LabelRead and LabelBeiZhu at first
QString CalculatorDecimalsTooltip();
QString CalculatorFocusText(); // LabelBeiZhu while Text1 has the focus

// The window just after its load.
CalculatorState InitialCalculatorState();

// Text1 changed to state.text1: how the typed number is read (Text2, LabelWs, LabelBeiZhu).
void ShowCalculatorInput(CalculatorState& state);

// A click of a function button, including the rewrite of Text1 (all but lg) and the input
// display that a changed Text1 runs before the evaluation.
void PressCalculatorButton(CalculatorState& state, CalculatorFunction function);

} // namespace tabulix
