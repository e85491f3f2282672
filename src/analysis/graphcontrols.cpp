// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/graphcontrols.h"

#include "core/numbertext.h"
#include "workspace/textrules.h"

#include <QCoreApplication>

namespace tabulix {
namespace {

// Supplies what the graph window's controls show between two drawings: list captions, titles,
// parameter values and the texts written when a function is chosen. The functions keep no state
// and touch no control; they return values for the caller to write. ChooseGraphFunction ties the
// private helpers together, taking the parameter rows from the letters a function uses and the
// axis ends from either the data or the curve catalogue.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(GraphControls)
};

QString TitleOr(const QString& title, const QString& fallback)
{
    const QString trimmed = TrimBlanks(title);
    return IsEmptyText(trimmed) ? fallback : trimmed;
}

// "A", "AB", or "A" + the function's own letters, with B when the linear term is on.
QString ParameterLetters(int listPosition, LinearTerm linearTerm)
{
    if (listPosition == 0)
        return QStringLiteral("A");
    if (listPosition == 1)
        return QStringLiteral("AB");
    // With catalogue letters CD, On gives ABCD and Off gives ACD, which hides the B row.
    return QStringLiteral("A") + (linearTerm == LinearTerm::On ? QStringLiteral("B") : QString()) +
           CurveCatalogue(listPosition).letters;
}

// A box beside an automatic axis: the extremes widened by a tenth, outwards.
QString WidenedLow(double low)
{
    // The sign picks the operation so that the end moves down in both cases: 11 becomes 10 and -10
    // becomes -11. Zero stays zero.
    return QLatin1Char(' ') + NumberText(low >= 0 ? low / 1.1 : low * 1.1);
}

QString WidenedHigh(double high)
{
    return QLatin1Char(' ') + NumberText(high >= 0 ? high * 1.1 : high / 1.1);
}

} // namespace

QStringList AxisMultipleItems()
{
    QStringList items;
    // 1.0 stands at index 0 and again at 13, so a caption does not identify its index. The default
    // index constants depend on this order.
    for (const char* multiple :
         {"1.0", "1.1", "1.2", "1.3", "1.4", "1.5", "1.6", "1.8", "2.0", "2.5", "3.0", "4.0",
          "5.0", "1.0", "0.9", "0.8", "0.7", "0.6", "0.5", "0.4", "0.3", "0.2", "0.1"})
        items << Texts::tr("%1倍").arg(QLatin1String(multiple));
    return items;
}

// LabelStep has a case for each of these counts; one added here alone would get a label at every
// division.
QStringList AxisDivisionItems()
{
    // The design writes a blank only after the one-digit counts.
    return {Texts::tr("%1 格").arg(4), Texts::tr("%1 格").arg(8), Texts::tr("%1格").arg(10),
            Texts::tr("%1格").arg(16), Texts::tr("%1格").arg(20), Texts::tr("%1格").arg(40)};
}

QStringList LinearTermItems()
{
    return {Texts::tr("水平线  A "), Texts::tr("斜线 A+B*X")};
}

QString DataModeTitle(const QString& analysisTitle)
{
    return TitleOr(analysisTitle, Texts::tr("相关性分析"));
}

QString ViewerTitle(const QString& analysisTitle)
{
    return TitleOr(analysisTitle, Texts::tr("一元函数图形"));
}

QString ViewerAxisName(const QString& name, const QString& fallback)
{
    // Unlike the titles, a name that is kept is returned untrimmed.
    return IsEmptyText(name) ? fallback : name;
}

std::array<double, 4> ParameterValues(const std::array<QString, 4>& texts)
{
    return {ParseNumber(texts[0]), ParseNumber(texts[1]), ParseNumber(texts[2]), ParseNumber(texts[3])};
}

QString NudgedText(const QString& text, Nudge direction)
{
    const double value = ParseNumber(text);
    return NumberText(direction == Nudge::Up ? NudgeUp(value) : NudgeDown(value));
}

FunctionChoice ChooseGraphFunction(const FunctionChoiceRequest& request)
{
    FunctionChoice choice;
    choice.index = request.listPosition;
    const CurveFunction& function = CurveCatalogue(request.listPosition);
    choice.formula = function.formula;
    const QString letters = ParameterLetters(request.listPosition, request.linearTerm);
    const QString parameterNames = QStringLiteral("ABCD");
    for (std::size_t i = 0; i < 4; ++i) {
        choice.visible[i] = letters.contains(parameterNames.at(static_cast<qsizetype>(i)));
        // A starts at 0 and the other visible parameters at 1, so letters AB give 0, 1, 0, 0.
        // Hidden rows are reset too, because ParameterValues reads all four boxes.
        choice.texts[i] = i == 0 || !choice.visible[i] ? QStringLiteral(" 0") : QStringLiteral(" 1");
    }
    // In data mode an axis with custom ends stays unset in the result, which keeps the typed ends.
    // The viewer ignores the custom flags and replaces both axes and the title.
    if (request.dataMode) {
        if (!request.customY)
            choice.y = AxisEndTexts{WidenedLow(request.yMin), WidenedHigh(request.yMax)};
        if (!request.customX)
            choice.x = AxisEndTexts{WidenedLow(request.xMin), WidenedHigh(request.xMax)};
    } else {
        const QString blank = QStringLiteral(" ");
        choice.y = AxisEndTexts{blank + NumberText(function.yLow), blank + NumberText(function.yHigh)};
        choice.x = AxisEndTexts{blank + NumberText(function.xLow), blank + NumberText(function.xHigh)};
        choice.title = ShownName(function);
    }
    return choice;
}

} // namespace tabulix
