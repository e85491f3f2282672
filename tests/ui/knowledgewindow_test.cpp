// SPDX-License-Identifier: GPL-3.0-or-later
#include "launchcheck.h"
#include "recordingprompts.h"

#include "analysis/knowledgefigure.h"
#include "drawing/knowledgefiguresvg.h"
#include "ui/knowledgewindow.h"
#include "ui/mainwindow.h"
#include "ui/widgets/knowledgefigure.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QUrl>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <optional>

namespace tabulix {
namespace {

using testing::RecordingPrompts;

// Fixture that builds the knowledge page afresh for each test and hands it a recorder in place of
// real dialogs. A test clicks or inspects the page through label() and then reads what the page
// asked for from prompts, so no browser or message box has to open.
class KnowledgeWindowTest : public ::testing::Test {
protected:
    // Gives null when no label carries the name, so a caller that goes on to use the result has to
    // check it first.
    QLabel* label(const char* name) { return form.findChild<QLabel*>(QString::fromLatin1(name)); }

    // Must stay declared before form: members are built in declaration order and destroyed in
    // reverse, so the recorder exists before the window receives it and outlives the window.
    RecordingPrompts prompts;
    FormZhiShi form{prompts};
};

TEST_F(KnowledgeWindowTest, ShowsEveryTextOfThePage)
{
    EXPECT_EQ(form.objectName(), QStringLiteral("FormZhiShi"));
    EXPECT_EQ(form.windowTitle(), QStringLiteral(" 基础知识"));
    EXPECT_TRUE(form.isModal());
    // Equal minimum and maximum sizes are what keep the user from resizing the page.
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    const struct {
        const char* name;
        const char16_t* text;
    } texts[] = {
        {"LabelName", u"《Tabulix》-- 基础知识"},
        {"LabelA0", u"更多知识就去百度查查吧！"},
        {"LabelA1", u"相关分析："},
        {"Label1",
         u"一种统计分析方法，主要研究变量之间是否相关；是正相关，还是负相关；相关密切程度如何等等。"},
        {"LabelA2", u"回归分析(曲线拟合)："},
        {"Label2", u"并要分析变量之间相关的具体形式，采用数学模型（拟合函数表达式）来表现其关系。"},
        {"Label3", u"回归分析按自变量数分为一元回归分析和多元回归分析；按关系类型，又可分为线性回归分析和非线"
                   u"性回归分析。"},
        {"LabelA4", u"相关系数："},
        {"Label4",
         u"衡量变量间相似程度的参数，一般用R或r表示，无单位。接近1时为高度相关，较接近0时为不相关。"},
        {"LabelA5", u"拟合标准差(均方差)："},
        {"Label5", u"衡量原值与拟合曲线值间误差的参数，用S或s表示，无单位。相对平均值来说越小越好。"},
        {"LabelA6", u"k%拟合概率："},
        {"Label6", u"类似，将原值Y位于拟合曲线值15%误差范围内的概率记作[15%拟合概率]，用T或t表示，百分数。"},
        {"LabelA7", u"示例："},
        {"Label7",
         u"如图，用软件对十组数据(Y因变量,X自变量)进行一元非线性回归分析，得到拟合函数及拟合曲线。"},
        {"Label8", u"拟合函数表达式为：Y'= A + B*X + C*X^2 + D*X^3"},
        {"Label9", u"各点原值Y与拟合函数计算值Y'之差，称之为"},
        {"LabelA8", u"残差"},
        {"Label10", u"在拟合曲线上下各15%处，绘制上下误差基线。有8个点位于两基线范围内，2个点位于其外。其[15%"
                    u"拟合概率]为 8/10 = 80% (也就是残差小于Y'*15%的概率)。"},
        {"Label11", u"[15%拟合概率]本软件中可标记为：T15 = 80%"},
        {"Label12", u"如修改误差基线为20%后，重新计算可得 T20 = 90%"},
        {"LabelA9", u"备注："},
        {"Label13", u"对于特别陡立的直线，计算相关系数、拟合标准差及拟合概率时，有可能出现较大偏差。"},
        {"Label14", u"多元线性回归分析（例如：Y'=A+B*X1+C*X2+D*X3）等，也遵循以上定义，有类似应用。"},
    };
    for (const auto& t : texts) {
        QLabel* control = label(t.name);
        // Fatal on purpose, since the next check dereferences the label.
        ASSERT_NE(control, nullptr) << t.name;
        EXPECT_EQ(control->text(), QString::fromUtf16(t.text)) << t.name;
        // The sixth character separates two families of names. "Label10" has '1' there and must
        // carry the shared tooltip, while "LabelA1" and "LabelName" have a letter and are skipped.
        // The shortest names, such as "Label1", are six characters long, so index 5 is in range.
        if (t.name[5] >= '0' && t.name[5] <= '9') {
            EXPECT_EQ(control->toolTip(), QStringLiteral("知识")) << t.name;
        }
    }
    EXPECT_EQ(label("LabelA0")->toolTip(), QStringLiteral("网上知识"));
    EXPECT_NE(form.findChild<QWidget*>(QStringLiteral("Image1")), nullptr);
}

TEST_F(KnowledgeWindowTest, TheLinkOpensAWebSearchAndLeavesThePage)
{
    form.show();
    QTest::mouseClick(label("LabelA0"), Qt::LeftButton);
    // Fatal because front() below needs a non-empty list.
    ASSERT_EQ(prompts.openedDocuments.size(), 1);
    // Strict mode rejects a malformed address, where the default tolerant mode would quietly
    // repair some errors and let the test pass.
    const QUrl url(prompts.openedDocuments.front(), QUrl::StrictMode);
    EXPECT_TRUE(url.isValid());
    EXPECT_EQ(url.scheme(), QStringLiteral("https"));
    EXPECT_EQ(prompts.openedDocuments.front(), KnowledgeSearchAddress());
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(prompts.boxes.empty());
}

// What the figure in the resources draws, read back from its SVG elements.
struct DrawnFigure {
    // Centres in the coordinates of the SVG, the same ones the baseline and curve vertices use, so
    // they can be compared directly.
    QList<QPointF> diamondCentres;
    QList<QPointF> upperBaseline, lowerBaseline, curve; // vertices, left to right
    QStringList texts;
    // Raw stroke-dasharray values. A string stays empty when the attribute is absent, which is how
    // a solid line is recognised.
    QString baselineDashes, curveDashes, guideDashes;
    int guideLines = 0;
};

// Parses the points attribute of an SVG shape: "10,20 30,40" gives (10, 20) and (30, 40). A
// coordinate that is missing or no number becomes 0 rather than an error.
QList<QPointF> Vertices(QStringView points)
{
    QList<QPointF> vertices;
    for (QStringView pair : points.split(u' ', Qt::SkipEmptyParts)) {
        const QList<QStringView> xy = pair.split(u',');
        vertices << QPointF(xy.value(0).toDouble(), xy.value(1).toDouble());
    }
    return vertices;
}

// Walks the SVG once from start to end and sorts shapes by their own id or by the group they
// follow. The group is the id of the latest g start tag; end tags are not looked at, so it holds
// until the next g opens.
DrawnFigure ReadFigure(const QByteArray& svg)
{
    DrawnFigure figure;
    QXmlStreamReader xml(svg);
    QString group;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        const QStringView element = xml.name();
        if (element == u"g") {
            group = a.value(QLatin1StringView("id")).toString();
            if (group == u"guides")
                figure.guideDashes = a.value(QLatin1StringView("stroke-dasharray")).toString();
        } else if (element == u"polygon" && group == u"points") {
            // The centre takes its x from the top corner and its y from the right one: top (50,
            // 40) and right (54, 44) give (50, 44). A polygon without exactly four corners is not
            // counted as a diamond.
            const QList<QPointF> corners = Vertices(a.value(QLatin1StringView("points")));
            if (corners.size() == 4) // top, right, bottom, left
                figure.diamondCentres << QPointF(corners[0].x(), corners[1].y());
        } else if (element == u"polyline" && a.value(QLatin1StringView("id")) == u"upper-baseline") {
            figure.upperBaseline = Vertices(a.value(QLatin1StringView("points")));
            figure.baselineDashes = a.value(QLatin1StringView("stroke-dasharray")).toString();
        } else if (element == u"polyline" && a.value(QLatin1StringView("id")) == u"lower-baseline") {
            figure.lowerBaseline = Vertices(a.value(QLatin1StringView("points")));
        } else if (element == u"polyline" && a.value(QLatin1StringView("id")) == u"fitted-curve") {
            figure.curve = Vertices(a.value(QLatin1StringView("points")));
            figure.curveDashes = a.value(QLatin1StringView("stroke-dasharray")).toString();
        } else if (element == u"line" && group == u"guides") {
            ++figure.guideLines;
        } else if (element == u"text") {
            // readElementText() also moves the reader to the end tag of the element, so the loop
            // carries on behind it.
            figure.texts << xml.readElementText();
        }
    }
    // Malformed XML ends the loop early and would leave a half-filled figure, so the error is
    // reported here. It cannot be an ASSERT, because fatal assertions need a function that returns
    // void.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return figure;
}

// The height of a drawn line at x, between the vertices on either side.
std::optional<double> HeightAt(const QList<QPointF>& line, double x)
{
    // Takes the first segment whose ends enclose x and interpolates linearly: from (0, 10) to (10,
    // 30), x = 5 gives 10 + 20 * 5 / 10 = 20. The vertices must run left to right. A line with
    // fewer than two vertices, or an x beyond its ends, gives no value.
    for (qsizetype i = 1; i < line.size(); ++i) {
        const QPointF a = line[i - 1];
        const QPointF b = line[i];
        if (a.x() <= x && x <= b.x())
            return a.y() + (b.y() - a.y()) * (x - a.x()) / (b.x() - a.x());
    }
    return std::nullopt;
}

// Compares the stored picture byte for byte with one generated now, so a change to the example or
// to the drawing code fails here until the resource is regenerated. The tests below read the
// stored picture and rely on this match.
TEST(KnowledgeFigureDrawing, IsTheDrawingOfTheExampleKeptInTheResources)
{
    QFile resource(KnowledgeFigure::resourcePath());
    ASSERT_TRUE(resource.open(QIODevice::ReadOnly));
    EXPECT_EQ(resource.readAll(), KnowledgeFigureSvg(TheKnowledgeExample()))
        << "assets/knowledgefigure.svg is stale: run build/tools/knowledgefigure assets/knowledgefigure.svg";
}

// Counted on the drawing as a reader would: which diamonds lie between the two dotted lines.
TEST(KnowledgeFigureDrawing, ShowsAsManyPointsInsideTheBaselinesAsLabel10Says)
{
    QFile resource(KnowledgeFigure::resourcePath());
    ASSERT_TRUE(resource.open(QIODevice::ReadOnly));
    const DrawnFigure figure = ReadFigure(resource.readAll());
    ASSERT_EQ(figure.diamondCentres.size(), 10);
    int inside = 0;
    for (const QPointF& centre : figure.diamondCentres) {
        // Both baselines are measured at the x of the diamond itself, where they need not have a
        // vertex.
        const auto upper = HeightAt(figure.upperBaseline, centre.x());
        const auto lower = HeightAt(figure.lowerBaseline, centre.x());
        ASSERT_TRUE(upper && lower) << "a point beyond the ends of the baselines";
        if (*upper <= centre.y() && centre.y() <= *lower) // SVG heights grow downwards
            ++inside;
    }

    RecordingPrompts prompts;
    const FormZhiShi form(prompts);
    const QString label10 = form.findChild<QLabel*>(QStringLiteral("Label10"))->text();
    // The expected counts come out of the label text instead of being repeated here, so the
    // sentence and the picture cannot drift apart unnoticed. "有8个点…2个点" yields 8 and 2, which add
    // up to the ten diamonds.
    const QRegularExpressionMatch said =
        QRegularExpression(QStringLiteral("有(\\d+)个点位于两基线范围内，(\\d+)个点位于其外")).match(label10);
    ASSERT_TRUE(said.hasMatch());
    EXPECT_EQ(inside, said.captured(1).toInt());
    EXPECT_EQ(figure.diamondCentres.size() - inside, said.captured(2).toInt());
}

TEST(KnowledgeFigureDrawing, CarriesTheAxesCurvesGuidesAndTheirNames)
{
    QFile resource(KnowledgeFigure::resourcePath());
    ASSERT_TRUE(resource.open(QIODevice::ReadOnly));
    const DrawnFigure figure = ReadFigure(resource.readAll());
    for (const char16_t* text : {u"Y(n)", u"X(n)", u"拟合曲线", u"上误差基线", u"下误差基线", u"Y", u"Y'"})
        EXPECT_TRUE(figure.texts.contains(QString::fromUtf16(text)))
            << QString::fromUtf16(text).toStdString();
    EXPECT_FALSE(figure.curve.isEmpty());
    EXPECT_TRUE(figure.curveDashes.isEmpty()) << "the fitted curve is solid";
    // Splitting an empty string still gives one part, so a missing dash pattern fails this check
    // as well.
    EXPECT_EQ(figure.baselineDashes.split(u' ').size(), 2) << "dotted: one dash, one gap";
    EXPECT_EQ(figure.guideDashes.split(u' ').size(), 4) << "dash-dotted: dash, gap, dot, gap";
    EXPECT_EQ(figure.guideLines, 3); // up to the point, and across to Y and to Y'

    // The widget shows the drawing: the curve's red is on the screen.
    RecordingPrompts prompts;
    FormZhiShi form(prompts);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    auto* image = form.findChild<KnowledgeFigure*>(QStringLiteral("Image1"));
    ASSERT_NE(image, nullptr);
    // The widget has to be as large as the drawing, because a vertex of the SVG is used below
    // directly as a pixel position in the grabbed image.
    EXPECT_EQ(image->size(), KnowledgeFigureSize);
    const QImage shown = image->grab().toImage();
    const QPointF onCurve = figure.curve.at(figure.curve.size() / 2);
    const QColor colour = shown.pixelColor(onCurve.toPoint());
    // Both limits are needed: a white pixel would pass the check on red and is caught only by the
    // one on green.
    EXPECT_GT(colour.red(), 120) << "no curve drawn at its middle";
    EXPECT_LT(colour.green(), 100);
}

TEST(KnowledgeWindowLaunch, OpensFromTheMainWindow)
{
    RecordingPrompts prompts;
    FormXgChuLi main(prompts);
    main.show();
    // The launch has to return while the new window is still open. One that blocked until the
    // window closed would hang the test here, since the window is closed only by the check that
    // follows.
    Press(main, "dcButZhiShi");
    ExpectLaunchedOnce<FormZhiShi>(main, QStringLiteral("FormZhiShi"));
}

} // namespace
} // namespace tabulix
