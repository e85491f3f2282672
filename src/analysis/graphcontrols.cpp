// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/graphcontrols.h"

#include "core/numbertext.h"
#include "workspace/textrules.h"

namespace tabulix {
namespace {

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
    return QStringLiteral("A") + (linearTerm == LinearTerm::On ? QStringLiteral("B") : QString()) +
           CurveCatalogue(listPosition).letters;
}

// A box beside an automatic axis: the extremes widened by a tenth, outwards.
QString WidenedLow(double low)
{
    return QLatin1Char(' ') + NumberText(low >= 0 ? low / 1.1 : low * 1.1);
}

QString WidenedHigh(double high)
{
    return QLatin1Char(' ') + NumberText(high >= 0 ? high * 1.1 : high / 1.1);
}

} // namespace

const QStringList& AxisMultipleItems()
{
    static const QStringList items = {
        QStringLiteral("1.0倍"), QStringLiteral("1.1倍"), QStringLiteral("1.2倍"), QStringLiteral("1.3倍"),
        QStringLiteral("1.4倍"), QStringLiteral("1.5倍"), QStringLiteral("1.6倍"), QStringLiteral("1.8倍"),
        QStringLiteral("2.0倍"), QStringLiteral("2.5倍"), QStringLiteral("3.0倍"), QStringLiteral("4.0倍"),
        QStringLiteral("5.0倍"), QStringLiteral("1.0倍"), QStringLiteral("0.9倍"), QStringLiteral("0.8倍"),
        QStringLiteral("0.7倍"), QStringLiteral("0.6倍"), QStringLiteral("0.5倍"), QStringLiteral("0.4倍"),
        QStringLiteral("0.3倍"), QStringLiteral("0.2倍"), QStringLiteral("0.1倍")};
    return items;
}

const QStringList& AxisDivisionItems()
{
    static const QStringList items = {QStringLiteral("4 格"), QStringLiteral("8 格"), QStringLiteral("10格"),
                                      QStringLiteral("16格"), QStringLiteral("20格"), QStringLiteral("40格")};
    return items;
}

const QStringList& LinearTermItems()
{
    static const QStringList items = {QStringLiteral("水平线  A "), QStringLiteral("斜线 A+B*X")};
    return items;
}

QString DataModeTitle(const QString& analysisTitle)
{
    return TitleOr(analysisTitle, QStringLiteral("相关性分析"));
}

QString ViewerTitle(const QString& analysisTitle)
{
    return TitleOr(analysisTitle, QStringLiteral("一元函数图形"));
}

QString ViewerAxisName(const QString& name, const QString& fallback)
{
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
        choice.texts[i] = i == 0 || !choice.visible[i] ? QStringLiteral(" 0") : QStringLiteral(" 1");
    }
    if (request.dataMode) {
        if (!request.customY)
            choice.y = AxisEndTexts{WidenedLow(request.yMin), WidenedHigh(request.yMax)};
        if (!request.customX)
            choice.x = AxisEndTexts{WidenedLow(request.xMin), WidenedHigh(request.xMax)};
    } else {
        const QString blank = QStringLiteral(" ");
        choice.y = AxisEndTexts{blank + NumberText(function.yLow), blank + NumberText(function.yHigh)};
        choice.x = AxisEndTexts{blank + NumberText(function.xLow), blank + NumberText(function.xHigh)};
        choice.title = function.name;
    }
    return choice;
}

} // namespace tabulix
