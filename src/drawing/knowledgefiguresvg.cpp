// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/knowledgefiguresvg.h"

#include "analysis/knowledgefigure.h"

#include <QCoreApplication>
#include <QList>
#include <QPointF>
#include <QString>

#include <algorithm>

namespace tabulix {
namespace {

// The example's coordinates in the plot area of the figure: X from 0 to 11, Y from 8 (where
// the X axis crosses, just below the lowest baseline) to 50.
constexpr double XMax = 11.0;
constexpr double YMin = 8.0;
constexpr double YMax = 50.0;
constexpr double PlotLeft = 34.0;
constexpr double PlotTop = 18.0;
constexpr double PlotRight = 346.0;
constexpr double PlotBottom = 302.0;
// The curves run from X = 0.5 to 10.2 in steps of 0.1, through every point's X, so that the
// band at a point's X is a corner of the drawn line rather than a value between two corners.
constexpr int FirstStep = 5;
constexpr int LastStep = 102;
constexpr double DiamondRadius = 4.5;

const QString CurveColour = QStringLiteral("#b41e1e");
const QString BaselineColour = QStringLiteral("#285aaa");
const QString GuideColour = QStringLiteral("#5a5a5a");

QPointF Place(double x, double y)
{
    return {PlotLeft + x / XMax * (PlotRight - PlotLeft),
            PlotBottom - (y - YMin) / (YMax - YMin) * (PlotBottom - PlotTop)};
}

QString Number(double value)
{
    return QString::number(value, 'f', 2);
}

QString Point(const QPointF& p)
{
    return Number(p.x()) + u',' + Number(p.y());
}

QString Polyline(const QString& id, const QString& style, const QList<QPointF>& points)
{
    QString text = QStringLiteral("  <polyline id=\"") + id + QStringLiteral("\" ") + style +
                   QStringLiteral(" fill=\"none\" points=\"");
    for (qsizetype i = 0; i < points.size(); ++i)
        text += (i == 0 ? QString() : QStringLiteral(" ")) + Point(points.at(i));
    return text + QStringLiteral("\"/>\n");
}

QString Line(const QPointF& from, const QPointF& to)
{
    return QStringLiteral("    <line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\"/>\n")
        .arg(Number(from.x()), Number(from.y()), Number(to.x()), Number(to.y()));
}

QString Text(const QPointF& at, const QString& text, const QString& style = {})
{
    return QStringLiteral("  <text x=\"%1\" y=\"%2\"%3>%4</text>\n")
        .arg(Number(at.x()), Number(at.y()), style.isEmpty() ? QString() : u' ' + style, text);
}

// The fitted curve scaled by factor: 1 for the curve itself, 1 ± 15 % for the baselines.
QList<QPointF> CurvePoints(const KnowledgeExample& example, double factor)
{
    QList<QPointF> points;
    for (int step = FirstStep; step <= LastStep; ++step) {
        const double x = step / 10.0;
        points << Place(x, KnowledgeFitted(example, x) * factor);
    }
    return points;
}

QString Axes()
{
    const QPointF origin = Place(0, YMin);
    const QPointF top(origin.x(), PlotTop - 8);
    const QPointF right(PlotRight + 8, origin.y());
    QString text =
        QStringLiteral("  <g id=\"axes\" stroke=\"#000000\" stroke-width=\"1.5\" fill=\"none\">\n");
    text += Line(origin, top) + Line(origin, right);
    text += QStringLiteral("    <polyline points=\"%1 %2 %3\"/>\n")
                .arg(Point(top + QPointF(-4, 8)), Point(top), Point(top + QPointF(4, 8)));
    text += QStringLiteral("    <polyline points=\"%1 %2 %3\"/>\n")
                .arg(Point(right + QPointF(-8, -4)), Point(right), Point(right + QPointF(-8, 4)));
    text += QStringLiteral("  </g>\n");
    text += Text(top + QPointF(8, 12), QStringLiteral("Y(n)"));
    text += Text(QPointF(right.x(), origin.y() + 18), QStringLiteral("X(n)"),
                 QStringLiteral("text-anchor=\"end\""));
    return text;
}

// For one point: a vertical line at its X up to the higher of Y and Y', and a line from the
// Y axis to each of them, with "Y" and "Y'" written at the axis.
QString Guides(const KnowledgeExample& example)
{
    const QPointF point = example.points.at(static_cast<std::size_t>(example.guidedPoint));
    const double fitted = KnowledgeFitted(example, point.x());
    QString text = QStringLiteral("  <g id=\"guides\" stroke=\"") + GuideColour +
                   QStringLiteral("\" stroke-width=\"1\" stroke-dasharray=\"7 3 1.5 3\" fill=\"none\">\n");
    text += Line(Place(point.x(), YMin), Place(point.x(), std::max(point.y(), fitted)));
    text += Line(Place(0, point.y()), Place(point.x(), point.y()));
    text += Line(Place(0, fitted), Place(point.x(), fitted));
    text += QStringLiteral("  </g>\n");
    const QString style = QStringLiteral("text-anchor=\"end\" font-size=\"11\"");
    // The lower of the two labels sits below its line, the upper one above its own.
    const bool pointBelow = point.y() < fitted;
    text += Text(Place(0, point.y()) + QPointF(-4, pointBelow ? 10 : -2), QStringLiteral("Y"), style);
    text += Text(Place(0, fitted) + QPointF(-4, pointBelow ? -2 : 10), QStringLiteral("Y'"), style);
    return text;
}

QString Diamonds(const KnowledgeExample& example)
{
    QString text =
        QStringLiteral("  <g id=\"points\" stroke=\"#000000\" stroke-width=\"1.2\" fill=\"none\">\n");
    const double r = DiamondRadius;
    for (const QPointF& point : example.points) {
        const QPointF c = Place(point.x(), point.y());
        text += QStringLiteral("    <polygon points=\"%1 %2 %3 %4\"/>\n")
                    .arg(Point(c + QPointF(0, -r)), Point(c + QPointF(r, 0)), Point(c + QPointF(0, r)),
                         Point(c + QPointF(-r, 0)));
    }
    return text + QStringLiteral("  </g>\n");
}

QString Labels(const KnowledgeExample& example)
{
    const QString baseline = QStringLiteral("fill=\"") + BaselineColour + u'"';
    const QString curve = QStringLiteral("fill=\"") + CurveColour + u'"';
    QString text =
        Text(Place(0.8, 24.5), QCoreApplication::translate("KnowledgeFigure", "上误差基线"), baseline);
    text += Text(Place(7.2, 17.5), QCoreApplication::translate("KnowledgeFigure", "下误差基线"), baseline);
    const QPointF labelEnd = Place(8.7, 44.0);
    text += Text(labelEnd, QCoreApplication::translate("KnowledgeFigure", "拟合曲线"),
                 curve + QStringLiteral(" text-anchor=\"end\""));
    text += QStringLiteral("  <g stroke=\"") + CurveColour + QStringLiteral("\" stroke-width=\"1\">\n") +
            Line(labelEnd + QPointF(3, -4), Place(9.7, KnowledgeFitted(example, 9.7))) +
            QStringLiteral("  </g>\n");
    return text;
}

} // namespace

QByteArray KnowledgeFigureSvg(const KnowledgeExample& example)
{
    const QString width = QString::number(KnowledgeFigureSize.width());
    const QString height = QString::number(KnowledgeFigureSize.height());
    QString svg = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<!-- The knowledge page's figure, drawn from its worked example by "
                                 "tools/knowledgefigure: do not edit, draw it again. -->\n");
    svg +=
        QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.2\" baseProfile=\"tiny\" "
                       "width=\"%1\" height=\"%2\" viewBox=\"0 0 %1 %2\" font-family=\"Noto Serif CJK SC\" "
                       "font-size=\"12\">\n")
            .arg(width, height);
    svg += QStringLiteral("  <title>%1</title>\n")
               .arg(QCoreApplication::translate("KnowledgeFigure", "拟合曲线、上下误差基线与十个数据点"));
    svg += QStringLiteral("  <rect x=\"0.5\" y=\"0.5\" width=\"%1\" height=\"%2\" fill=\"#fffffa\" "
                          "stroke=\"#aaaaa0\"/>\n")
               .arg(KnowledgeFigureSize.width() - 1)
               .arg(KnowledgeFigureSize.height() - 1);
    svg += Axes();
    const QString dotted = QStringLiteral("stroke=\"") + BaselineColour +
                           QStringLiteral("\" stroke-width=\"1.2\" stroke-dasharray=\"1.5 3\"");
    svg += Polyline(QStringLiteral("upper-baseline"), dotted, CurvePoints(example, 1.0 + KnowledgeBaseline));
    svg += Polyline(QStringLiteral("lower-baseline"), dotted, CurvePoints(example, 1.0 - KnowledgeBaseline));
    svg += Polyline(QStringLiteral("fitted-curve"),
                    QStringLiteral("stroke=\"") + CurveColour + QStringLiteral("\" stroke-width=\"2\""),
                    CurvePoints(example, 1.0));
    svg += Guides(example);
    svg += Diamonds(example);
    svg += Labels(example);
    svg += QStringLiteral("</svg>\n");
    return svg.toUtf8();
}

} // namespace tabulix
