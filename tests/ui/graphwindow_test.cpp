// SPDX-License-Identifier: GPL-3.0-or-later
#include "clioutput.h"
#include "findcontrol.h"
#include "launchcheck.h"
#include "recordingprompts.h"

#include "analysis/graphcontrols.h"
#include "analysis/graphdrawing.h"
#include "analysis/mainwindowrules.h"
#include "core/crlf.h"
#include "drawing/graphpainter.h"
#include "regression/rankingreport.h"
#include "ui/graphwindow.h"
#include "ui/mainwindow.h"
#include "ui/widgets/graphview.h"

#include "support/datafixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "workspace/startupsample.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>

namespace tabulix {
namespace {

using testing::StartUpColumns;

using testing::RecordingPrompts;

// Drives the graph window through its real widgets and compares what they show with results
// computed by separate calls to the same drawing and ranking functions, so few expected figures
// are typed in. The fixture writes a selection into the shared settings, builds the window on them
// and shows it. Tests then click, and read the boxes or the window's picture, while messages
// collect in the recorded prompts. Expected results are loaded from that same selection, so a
// window has to be opened before they are asked for. The launch tests at the end start from the
// main window instead and compare with the text of the command-line program.
std::unique_ptr<DataMatrix> Rows(int count)
{
    std::vector<std::vector<double>> rows;
    // Y rises by about two a step, and i % 3 keeps it off an exact line: the rows begin (3, 1),
    // (6, 2), (6, 3), (9, 4), with Y in the first column and X in the second.
    for (int i = 1; i <= count; ++i)
        rows.push_back({2.0 * i + (i % 3), 1.0 * i});
    return MakeDataMatrix(rows);
}

class GraphWindowTest : public ::testing::Test {
protected:
    // The selection must be in the settings before show() builds the window on them. Calling it
    // again within a test replaces both the selection and the window.
    void open(const DataMatrix& data, int yColumn = 1, int xColumn = 2)
    {
        PrepareGraphSelection(settings, data, yColumn, xColumn);
        show();
    }
    void openViewer()
    {
        PrepareFunctionView(settings);
        show();
    }
    // A failed ASSERT leaves only this helper, not the test that called it, so a test goes on
    // after a window that was not exposed in time.
    void show()
    {
        // The assignment destroys the window of an earlier open() in the same test. Pointers to
        // its controls are dead from then on and have to be looked up again.
        form = std::make_unique<FormXgFenXi>(prompts, settings, nullptr, SystemDayClock, today);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    // Looks the control up at each call, so the result belongs to the window that form holds now.
    template <class Control> Control* control(const QString& name) const
    {
        return FindControl<Control>(*form, name);
    }
    QLineEdit* box(const QString& name) const { return control<QLineEdit>(name); }
    QCheckBox* check(const QString& name) const { return control<QCheckBox>(name); }
    QComboBox* list(const QString& name) const { return control<QComboBox>(name); }
    QString text(const QString& name) const { return box(name)->text(); }
    void click(const QString& name) const
    {
        auto* button = control<QPushButton>(name);
        // A disabled button ignores the click, and the test would then fail later, at a place that
        // does not show the cause.
        ASSERT_TRUE(button->isEnabled()) << name.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }
    void toggle(const QString& name) const
    {
        // Clicks near the left edge, on the box itself. A check box reacts only over its indicator
        // and caption, and the middle of a wide one may lie beyond both.
        QTest::mouseClick(check(name), Qt::LeftButton, {}, QPoint(6, 6));
    }
    void draw() const { click(QStringLiteral("dcButFenXi")); }

    // Reads the selection of the latest open(); swapped has to match the state of CheckShunXu when
    // the result is compared with the window.
    GraphPoints points(bool swapped = false) const { return LoadGraphPoints(settings.Selection, swapped); }

    // The drawing of the window's start-up state on points, as tabulix-cli draws it.
    GraphDrawing startUpDrawing(const GraphPoints& loaded) const
    {
        return DrawGraph(StartUpDrawing(loaded, settings));
    }

    void expectShowsFit(const GraphDrawing& expected) const
    {
        // Both optionals are dereferenced below, so a drawing without a fit or without parameter
        // texts has to stop here.
        ASSERT_TRUE(expected.fit && expected.fit->parameterTexts);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(text(QStringLiteral("TextCS_%1").arg(i)), (*expected.fit->parameterTexts)[i]) << i;
        // The figures are in a box, but the correlation line is drawn into the picture and can be
        // read only from there.
        EXPECT_EQ(text(QStringLiteral("TextShow")), expected.fit->figuresLine);
        EXPECT_EQ(form->picture().correlation.text, expected.fit->correlationLine);
    }

    // Hands over the messages recorded since the last call and empties the record, so two calls
    // around an action tell the messages of each stage apart.
    std::vector<UserMessage> takeBoxes()
    {
        std::vector<UserMessage> messages;
        for (const auto& shown : prompts.boxes)
            messages.push_back(shown.message);
        prompts.boxes.clear();
        return messages;
    }

    RecordingPrompts prompts;
    // One object for the whole test: open() writes into it, the window is built on it, and
    // points() and the expected drawings read from it.
    SharedSettings settings;
    // A test that needs a fixed day assigns this before open(), because the window receives it
    // when it is constructed.
    std::function<QDate()> today = &QDate::currentDate; // the day the window is handed
    // Declared last and so destroyed first, while the prompts and settings it was built with still
    // exist.
    std::unique_ptr<FormXgFenXi> form;
};

// Pins the start-up state in two ways: captions and list entries as literal texts, and the figures
// against a drawing computed from the same settings.
TEST_F(GraphWindowTest, OpensWithDataOnTheFittedLineWithAutomaticAxes)
{
    const auto data = StartUpColumns();
    open(*data);
    EXPECT_TRUE(prompts.boxes.empty());
    EXPECT_EQ(list(QStringLiteral("ComboFx"))->count(), CurveCount);
    EXPECT_EQ(list(QStringLiteral("ComboFx"))->currentText(), QStringLiteral("线性函数"));
    EXPECT_EQ(list(QStringLiteral("ComboDieJia"))->currentText(), QStringLiteral("斜线 A+B*X"));
    EXPECT_EQ(list(QStringLiteral("ComboBS"))->currentText(), QStringLiteral("1.1倍"));
    EXPECT_EQ(list(QStringLiteral("ComboYG"))->currentText(), QStringLiteral("8 格"));
    EXPECT_FALSE(check(QStringLiteral("CheckYo"))->isChecked());
    EXPECT_EQ(check(QStringLiteral("CheckYo"))->text(), QStringLiteral("智能化"));
    // While CheckYo is off the axis is automatic, so its end cannot be typed and the nudge button
    // beside it is disabled. The parameter boxes are locked likewise while CheckCs is off.
    EXPECT_TRUE(box(QStringLiteral("TextY9"))->isReadOnly());
    EXPECT_FALSE(control<QPushButton>(QStringLiteral("CommY9Da"))->isEnabled());
    EXPECT_TRUE(box(QStringLiteral("TextCS_0"))->isReadOnly());
    // The count shown here and the ten points of the picture at the end of the test come from the
    // same ten rows.
    EXPECT_EQ(control<QLabel>(QStringLiteral("LabelQn"))->text(), QStringLiteral("10"));
    EXPECT_EQ(control<QLabel>(QStringLiteral("LabelName"))->text(), QStringLiteral("图解一元相关分析"));
    EXPECT_EQ(text(QStringLiteral("TextBT")), QStringLiteral("一元相关分析"));
    EXPECT_EQ(text(QStringLiteral("TextSuBT")), QStringLiteral("第一列"));
    EXPECT_EQ(text(QStringLiteral("TextHengBT")), QStringLiteral("第二列"));
    EXPECT_TRUE(control<QPushButton>(QStringLiteral("dcButRead"))->isEnabled());
    EXPECT_TRUE(control<QPushButton>(QStringLiteral("dcButPrint"))->isEnabled());
    EXPECT_FALSE(control<QFrame>(QStringLiteral("FrameRead"))->isVisible());

    const GraphDrawing expected = startUpDrawing(points());
    expectShowsFit(expected);
    // One end of each axis is compared, the low one of Y and the high one of X, which would also
    // reveal swapped axes or ends.
    EXPECT_EQ(text(QStringLiteral("TextYo")), expected.axisTexts.yLow);
    EXPECT_EQ(text(QStringLiteral("TextX9")), expected.axisTexts.xHigh);
    EXPECT_EQ(box(QStringLiteral("TextYo"))->toolTip(), expected.axisTexts.yLowTip);
    EXPECT_EQ(form->picture().points.size(), 10u);
}

// Without a selection there is nothing to fit, so the same window class serves as a function
// viewer: ranking is disabled and the point count is hidden.
TEST_F(GraphWindowTest, OpensWithoutDataAsTheViewerOfTheSquareFunction)
{
    openViewer();
    EXPECT_TRUE(prompts.boxes.empty());
    EXPECT_EQ(list(QStringLiteral("ComboFx"))->currentText(), QStringLiteral("平方函数"));
    EXPECT_EQ(list(QStringLiteral("ComboDieJia"))->currentIndex(), 0);
    EXPECT_EQ(list(QStringLiteral("ComboBS"))->currentText(), QStringLiteral("1.0倍"));
    EXPECT_EQ(text(QStringLiteral("TextBT")), QStringLiteral("平方函数"));
    EXPECT_EQ(control<QPushButton>(QStringLiteral("dcButFenXi"))->text(), QStringLiteral("显示函数图形"));
    EXPECT_FALSE(control<QPushButton>(QStringLiteral("dcButRead"))->isEnabled());
    EXPECT_EQ(control<QLabel>(QStringLiteral("LabelName"))->text(), QStringLiteral("图解一元函数"));
    for (const char* name : {"LabelFn01", "LabelQn", "LabelFn02"})
        EXPECT_FALSE(control<QLabel>(QString::fromLatin1(name))->isVisible()) << name;
    // No data exist from which axes or parameters could be found, so all three have to be set by
    // hand. The checks are therefore on, and disabled so that they stay on.
    for (const char* name : {"CheckYo", "CheckXo", "CheckCs"}) {
        EXPECT_TRUE(check(QString::fromLatin1(name))->isChecked()) << name;
        EXPECT_FALSE(check(QString::fromLatin1(name))->isEnabled()) << name;
    }
    EXPECT_FALSE(check(QStringLiteral("CheckShunXu"))->isEnabled());
    EXPECT_EQ(check(QStringLiteral("CheckYo"))->text(), QStringLiteral("自定轴"));
    EXPECT_EQ(check(QStringLiteral("CheckCs"))->text(), QStringLiteral("定参数"));
    for (const char* name : {"TextYo", "TextY9", "TextXo", "TextX9", "TextCS_0", "TextCS_2"})
        EXPECT_FALSE(box(QString::fromLatin1(name))->isReadOnly()) << name;
    // Parameter texts start with a blank and the axis texts below do not; the comparison is exact,
    // so the blank matters.
    EXPECT_EQ(text(QStringLiteral("TextCS_0")), QStringLiteral(" 0"));
    EXPECT_EQ(text(QStringLiteral("TextCS_2")), QStringLiteral(" 1"));
    // C·X² without a linear term needs only the boxes 0 and 2, so those of the linear term and of
    // D are hidden.
    EXPECT_FALSE(box(QStringLiteral("TextCS_1"))->isVisible());
    EXPECT_FALSE(box(QStringLiteral("TextCS_3"))->isVisible());
    // The catalogue's default ranges of C·X², scaled: Y 0…100, X −10…10.
    EXPECT_EQ(text(QStringLiteral("TextYo")), QStringLiteral("0"));
    EXPECT_EQ(text(QStringLiteral("TextY9")), QStringLiteral("100"));
    EXPECT_EQ(text(QStringLiteral("TextXo")), QStringLiteral("-10"));
    EXPECT_EQ(text(QStringLiteral("TextX9")), QStringLiteral("10"));
    EXPECT_EQ(text(QStringLiteral("TextShow")), FunctionViewerHint());
    // The curve has to be there although no point is, since the viewer draws from the typed ranges
    // and parameters alone.
    EXPECT_TRUE(form->picture().points.empty());
    EXPECT_FALSE(form->picture().curve.empty());
}

TEST_F(GraphWindowTest, OrderCheckSwapsNamesAndDataAndReturnsTheAxesToAutomatic)
{
    const auto data = StartUpColumns();
    open(*data);
    // Both axes are set to custom first; otherwise the return to automatic after the swap could
    // not be seen.
    toggle(QStringLiteral("CheckYo"));
    toggle(QStringLiteral("CheckXo"));
    ASSERT_TRUE(check(QStringLiteral("CheckYo"))->isChecked());

    toggle(QStringLiteral("CheckShunXu"));
    EXPECT_EQ(check(QStringLiteral("CheckShunXu"))->text(), QStringLiteral(" 对调原始数据顺序"));
    EXPECT_EQ(text(QStringLiteral("TextSuBT")), QStringLiteral("第二列"));
    EXPECT_EQ(text(QStringLiteral("TextHengBT")), QStringLiteral("第一列"));
    EXPECT_FALSE(check(QStringLiteral("CheckYo"))->isChecked());
    EXPECT_FALSE(check(QStringLiteral("CheckXo"))->isChecked());
    EXPECT_TRUE(box(QStringLiteral("TextY9"))->isReadOnly());
    // The captions and titles change with the check, but the figures are compared only after the
    // button has drawn again.
    draw();
    expectShowsFit(startUpDrawing(points(true)));

    // Swapping a second time has to restore the first state exactly, names and fit alike, and not
    // merely swap something once more.
    toggle(QStringLiteral("CheckShunXu"));
    EXPECT_EQ(check(QStringLiteral("CheckShunXu"))->text(), QStringLiteral(" 原始数据正常顺序"));
    EXPECT_EQ(text(QStringLiteral("TextSuBT")), QStringLiteral("第一列"));
    draw();
    expectShowsFit(startUpDrawing(points(false)));
    EXPECT_TRUE(prompts.boxes.empty());
}

TEST_F(GraphWindowTest, ParameterBoxesOfReciprocalsFollowTheLinearTermMode)
{
    const auto data = StartUpColumns();
    open(*data);
    // Entry 7 has a C and a D term. With the linear term, selected at start-up, all four
    // parameters are in use; without it only 0, 2 and 3 are.
    list(QStringLiteral("ComboFx"))->setCurrentIndex(7);
    EXPECT_EQ(control<QLabel>(QStringLiteral("LabelFx"))->text(), QStringLiteral("C/X + D/(X*X)"));
    const char* const withLine[] = {" 0", " 1", " 1", " 1"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(box(QStringLiteral("TextCS_%1").arg(i))->isVisible()) << i;
        EXPECT_EQ(text(QStringLiteral("TextCS_%1").arg(i)), QString::fromLatin1(withLine[i])) << i;
    }
    list(QStringLiteral("ComboDieJia"))->setCurrentIndex(0);
    EXPECT_FALSE(box(QStringLiteral("TextCS_1"))->isVisible());
    EXPECT_FALSE(control<QPushButton>(QStringLiteral("CommMax_1"))->isVisible());
    // The hidden box does not keep its former 1: it is set to zero, in keeping with a linear term
    // that is switched off.
    EXPECT_EQ(text(QStringLiteral("TextCS_1")), QStringLiteral(" 0"));
    EXPECT_TRUE(box(QStringLiteral("TextCS_3"))->isVisible());
}

TEST_F(GraphWindowTest, NudgeButtonsMoveAnAxisEndOrAParameterByTenPercent)
{
    const auto data = StartUpColumns();
    open(*data);
    // Nudge buttons work only on values set by hand, so the Y axis and the parameters are released
    // first. The X axis stays automatic for the check at the end.
    toggle(QStringLiteral("CheckYo"));
    toggle(QStringLiteral("CheckCs"));
    EXPECT_EQ(check(QStringLiteral("CheckYo"))->text(), QStringLiteral("自定轴"));
    EXPECT_EQ(check(QStringLiteral("CheckCs"))->text(), QStringLiteral("定参数"));
    struct Case {
        const char* button;
        const char* box;
        const char* expected;
    };
    // From 10, one step up gives 10 + 1 = 11 and one step down 10 - 1 = 9. The cases cover both
    // ends of the axis and two different parameters.
    const Case cases[] = {{"CommY9Da", "TextY9", "11"},    {"CommY9Xiao", "TextY9", "9"},
                          {"CommYoDa", "TextYo", "11"},    {"CommYoXiao", "TextYo", "9"},
                          {"CommMax_0", "TextCS_0", "11"}, {"CommMin_1", "TextCS_1", "9"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Starts each case from 10 again. Several cases share a box, and without this the second
        // would start from the result of the first.
        box(QString::fromLatin1(c.box))->setText(QStringLiteral("10"));
        click(QString::fromLatin1(c.button));
        EXPECT_EQ(text(QString::fromLatin1(c.box)), QString::fromLatin1(c.expected));
    }
    // Releasing the Y axis must not enable the buttons of the X axis.
    EXPECT_FALSE(control<QPushButton>(QStringLiteral("CommX9Da"))->isEnabled());
}

TEST_F(GraphWindowTest, TitleClickTogglesTheBackgroundAndRedraws)
{
    const auto data = StartUpColumns();
    open(*data);
    auto* view = control<GraphView>(QStringLiteral("PictSC"));
    // Reads a pixel of the rendered widget near its corner, so the test sees that the view was
    // painted again and not just that the setting changed.
    const auto corner = [&] { return view->grab().toImage().pixelColor(2, 2); };
    EXPECT_EQ(corner(), BackgroundColour(GraphBackground::LightOrange));
    QTest::mouseClick(control<QLabel>(QStringLiteral("LabelName")), Qt::LeftButton);
    EXPECT_EQ(form->picture().background, GraphBackground::White);
    EXPECT_EQ(corner(), QColor(Qt::white));
    QTest::mouseClick(control<QLabel>(QStringLiteral("LabelName")), Qt::LeftButton);
    EXPECT_EQ(corner(), BackgroundColour(GraphBackground::LightOrange));
}

TEST_F(GraphWindowTest, FlagsChangeCaptionsAndThePicture)
{
    const auto data = StartUpColumns();
    open(*data);
    // The three checks are toggled together; their captions follow at once, but the picture waits
    // for the button.
    toggle(QStringLiteral("CheckLianXian"));
    toggle(QStringLiteral("CheckHanShu"));
    toggle(QStringLiteral("CheckZhouMing"));
    EXPECT_EQ(check(QStringLiteral("CheckLianXian"))->text(), QStringLiteral(" 在图片中画十字线"));
    EXPECT_EQ(check(QStringLiteral("CheckHanShu"))->text(), QStringLiteral("无曲线"));
    EXPECT_EQ(check(QStringLiteral("CheckZhouMing"))->text(), QStringLiteral(" 不用显示数轴标题"));
    EXPECT_FALSE(form->picture().cross.has_value()); // nothing redraws before the button
    draw();
    // Each flag leaves its own trace in the picture: the cross appears, the curve is gone and the
    // vertical title is empty.
    EXPECT_TRUE(form->picture().cross.has_value());
    EXPECT_TRUE(form->picture().curve.empty());
    EXPECT_TRUE(form->picture().verticalTitle.empty());
}

TEST_F(GraphWindowTest, HandSetParametersAreMeasuredNotRefitted)
{
    const auto data = StartUpColumns();
    open(*data);
    toggle(QStringLiteral("CheckCs"));
    // Values that differ from the fitted ones. The blanks before the last two are kept, since the
    // texts are compared exactly afterwards.
    const std::array<QString, 4> typed = {QStringLiteral("-40"), QStringLiteral("0.3"), QStringLiteral(" 1"),
                                          QStringLiteral(" 1")};
    for (int i = 0; i < 4; ++i)
        box(QStringLiteral("TextCS_%1").arg(i))->setText(typed[static_cast<std::size_t>(i)]);
    draw();
    GraphPoints loaded = points();
    // Takes over the start-up state and changes only what the user changed, so all other settings
    // of the expected drawing match the window.
    GraphDrawingRequest request = StartUpDrawing(loaded, settings);
    request.handSet = true;
    request.parameterTexts = typed;
    const GraphDrawing expected = DrawGraph(request);
    // A new fit would have overwritten the boxes; finding the typed texts unchanged shows that the
    // parameters were used as given.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(text(QStringLiteral("TextCS_%1").arg(i)), typed[static_cast<std::size_t>(i)]);
    EXPECT_EQ(text(QStringLiteral("TextShow")), expected.show);
    EXPECT_EQ(form->picture().correlation.text, expected.picture.correlation.text);
}

TEST_F(GraphWindowTest, CustomAxisEndsAreScaledAtTheNextDrawing)
{
    const auto data = StartUpColumns();
    open(*data);
    toggle(QStringLiteral("CheckYo"));
    list(QStringLiteral("ComboYG"))->setCurrentIndex(2); // "10格"
    // The ends are typed only after the axis has been released, and they are scaled by the
    // drawing, not while they are typed.
    box(QStringLiteral("TextYo"))->setText(QStringLiteral("0"));
    box(QStringLiteral("TextY9"))->setText(QStringLiteral("7.24"));
    draw();
    EXPECT_EQ(text(QStringLiteral("TextYo")), QStringLiteral("0"));
    // The typed end 7.24 is widened to 7.3, which gives ten divisions of 0.73 each from 0.
    EXPECT_EQ(text(QStringLiteral("TextY9")), QStringLiteral("7.3"));
    // Ten divisions have eleven ticks, since both ends carry one.
    EXPECT_EQ(form->picture().yTicks.size(), 11u);
    EXPECT_TRUE(prompts.boxes.empty());
}

// Data that cannot be fitted or scaled have to end in a message, after which the window still
// draws and ranks.
TEST_F(GraphWindowTest, BadDataShowTheirMessagesAndTheWindowStaysUsable)
{
    struct Case {
        const char* name;
        std::vector<std::vector<double>> rows;
        std::optional<UserMessage> expected; // nothing: no message at all
    };
    // In the second case both values are valid doubles but their distance, 3.4E+308, is not: the
    // largest double is about 1.8E+308. A single point is no failure and has to pass without a
    // message.
    const Case cases[] = {
        {"all X equal", {{1, 5}, {2, 5}, {3, 5}}, UserMessage{FitFailedTitle(), FitFailedMessage()}},
        {"range beyond the doubles",
         {{-1.7E+308, 1}, {1.7E+308, 2}},
         UserMessage{AxisFailedTitle(), AxisScalingFailedMessage()}},
        {"1000 points near 1E+300", NearTheEndOfTheDoubles(),
         UserMessage{FitFailedTitle(), FitFailedMessage()}},
        {"a single point", {{3, 4}}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The record is shared by all cases, so messages left by an earlier one must not count for
        // the next.
        prompts.boxes.clear();
        const auto data = MakeDataMatrix(c.rows);
        open(*data);
        const std::vector<UserMessage> shown = takeBoxes();
        if (c.expected) {
            // Looks for the message anywhere among those shown, because its position and the
            // presence of others do not matter here.
            const bool found = std::any_of(shown.begin(), shown.end(), [&](const UserMessage& m) {
                return m.title == c.expected->title && m.text == c.expected->text;
            });
            EXPECT_TRUE(found);
        } else {
            EXPECT_TRUE(shown.empty());
            expectShowsFit(startUpDrawing(points()));
        }
        // A failed calculation must not leave infinities or non-numbers in the boxes, whichever
        // case it was and whether or not a message came.
        for (const char* name :
             {"TextShow", "TextYo", "TextY9", "TextXo", "TextX9", "TextCS_0", "TextCS_1"}) {
            EXPECT_FALSE(text(QString::fromLatin1(name)).contains(QStringLiteral("inf"), Qt::CaseInsensitive))
                << name;
            EXPECT_FALSE(text(QString::fromLatin1(name)).contains(QStringLiteral("nan"), Qt::CaseInsensitive))
                << name;
        }
        EXPECT_FALSE(form->picture().points.empty());
        draw();
        // Drawing again has to report as many messages as opening did: the failure is neither
        // swallowed the second time nor doubled.
        EXPECT_EQ(takeBoxes().size(), shown.size());
        // Ranking must give some text even for data whose own fit failed.
        click(QStringLiteral("dcButRead"));
        EXPECT_TRUE(control<QFrame>(QStringLiteral("FrameRead"))->isVisible());
        EXPECT_FALSE(control<QPlainTextEdit>(QStringLiteral("TextRead"))->toPlainText().isEmpty());
    }
}

TEST_F(GraphWindowTest, TheRankingReportIsDatedWithTheDayTheWindowIsHanded)
{
    const QDate reportDay(2024, 3, 5);
    // Any day other than the current one would do: it shows that the report takes its date from
    // the function handed over and not from the system clock.
    today = [reportDay] { return reportDay; };
    const auto data = StartUpColumns();
    open(*data);
    click(QStringLiteral("dcButRead"));
    const QString shown = control<QPlainTextEdit>(QStringLiteral("TextRead"))->toPlainText();
    EXPECT_TRUE(shown.contains(QStringLiteral("2024-03-05"))) << shown.toStdString();
    const CheckedRanking expected =
        CheckedRankingReport(GraphRankingRequest(points(), LinearTerm::On, false, settings, reportDay));
    // The panel holds the report and the accuracy notes as one text with LF line ends, hence the
    // conversion before comparing.
    EXPECT_EQ(shown, ToLf(expected.report + expected.notes));
}

TEST_F(GraphWindowTest, RankingReportFillsThePanelAsTabulixCliPrintsIt)
{
    const auto data = StartUpColumns();
    open(*data);
    // Departs from the start-up state in two ways, which the expected request repeats: list entry
    // 0 is LinearTerm::Off, and the order check means swapped points and the flag true.
    list(QStringLiteral("ComboDieJia"))->setCurrentIndex(0);
    toggle(QStringLiteral("CheckShunXu"));
    click(QStringLiteral("dcButRead"));
    EXPECT_TRUE(prompts.boxes.empty());
    EXPECT_TRUE(control<QFrame>(QStringLiteral("FrameRead"))->isVisible());

    const GraphPoints swapped = points(true);
    // The report as tabulix-cli rank prints it, and the accuracy notes as --accurate adds them.
    const CheckedRanking expected = CheckedRankingReport(
        GraphRankingRequest(swapped, LinearTerm::Off, true, settings, QDate::currentDate()));
    EXPECT_EQ(control<QPlainTextEdit>(QStringLiteral("TextRead"))->toPlainText(),
              ToLf(expected.report + expected.notes));
    // Only the beginning is compared, since the measured time differs from run to run.
    EXPECT_TRUE(control<QLabel>(QStringLiteral("LabelMiao"))->text().startsWith(QStringLiteral("算时：")));
    EXPECT_TRUE(control<QPushButton>(QStringLiteral("dcButPrRead"))->isEnabled());

    click(QStringLiteral("dcButYinCang"));
    EXPECT_FALSE(control<QFrame>(QStringLiteral("FrameRead"))->isVisible());
    // The panel is opened once more to show that drawing closes it too, and not only its own
    // button.
    click(QStringLiteral("dcButRead"));
    draw();
    EXPECT_FALSE(control<QFrame>(QStringLiteral("FrameRead"))->isVisible());
}

TEST_F(GraphWindowTest, TheAccuracyStripShowsWhenTheFitCannotBeTrusted)
{
    const auto sample = StartUpColumns();
    // Starts with data that fit well, so the strip is seen hidden before it is seen shown.
    open(*sample);
    auto* strip = control<QWidget>(QStringLiteral("FrameJingDu"));
    EXPECT_FALSE(strip->isVisible());

    // A + B·X + C·X² + D·X³ on X = 1000…1019: the cubic "平立方组合" with the linear term, the
    // highest polynomial of the catalogue, is the very model, and its normal equations keep
    // no digit of D.
    std::vector<std::vector<double>> rows;
    // For x = 1000 the sum is 1 + 2000 + 500000 + 1000000 = 1502001. X spans only 20 units at a
    // height of 1000, so its powers are nearly proportional to each other.
    for (int i = 0; i < 20; ++i) {
        const double x = 1000 + i;
        rows.push_back({1 + 2 * x + 0.5 * x * x + 1e-3 * x * x * x, x});
    }
    const auto cubic = MakeDataMatrix(rows);
    open(*cubic);
    // Taken while the strip is still hidden; both the growth and the return to the old size are
    // measured against it.
    const QSize before = form->size();
    list(QStringLiteral("ComboFx"))->setCurrentIndex(4);
    draw();
    // open() has replaced the window since the first lookup, so the earlier pointer must not be
    // used any more.
    strip = control<QWidget>(QStringLiteral("FrameJingDu"));
    ASSERT_TRUE(strip->isVisible());
    const GraphPoints loaded = points();
    GraphDrawingRequest request = StartUpDrawing(loaded, settings);
    // Has to be the entry chosen in ComboFx, as the start-up request knows nothing of that choice.
    request.index = 4;
    // The drawing is a temporary that lives to the end of this statement; the notice is kept as a
    // value of its own.
    const AccuracyNotice expected = FitAccuracyNotice(*DrawGraph(request).fit);
    EXPECT_TRUE(expected.text.startsWith(QStringLiteral("精度警告：")));
    EXPECT_EQ(control<QLabel>(QStringLiteral("LabelJingDu"))->text(), expected.text);
    QTest::mouseClick(control<QPushButton>(QStringLiteral("dcButFuZhiCanKao")), Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), expected.referenceFigures);
    // The window grows by the strip and keeps its width: nothing is squeezed.
    EXPECT_EQ(form->width(), before.width());
    EXPECT_GE(form->height(), strip->geometry().bottom());

    // A simpler function on the same data fits without a warning, so the strip disappears and the
    // window gives the added height back.
    list(QStringLiteral("ComboFx"))->setCurrentIndex(1);
    draw();
    EXPECT_FALSE(strip->isVisible());
    EXPECT_EQ(form->size(), before);
}

TEST_F(GraphWindowTest, TheStripSaysWhenThePrintedSquareRootFormulaIsNotTheFittedOne)
{
    // Y = ±2·√X with the sign alternating: "开平方函数" fits each point on its nearer branch,
    // and the formula as printed, with +√X, gives another R.
    std::vector<std::vector<double>> rows;
    // The sign follows the parity of i: i = 1 gives -2, i = 4 gives +4.
    for (int i = 1; i <= 10; ++i)
        rows.push_back({(i % 2 == 0 ? 2.0 : -2.0) * std::sqrt(i), static_cast<double>(i)});
    const auto data = MakeDataMatrix(rows);
    open(*data);
    list(QStringLiteral("ComboFx"))->setCurrentIndex(10);
    draw();
    ASSERT_TRUE(control<QWidget>(QStringLiteral("FrameJingDu"))->isVisible());
    const GraphPoints loaded = points();
    GraphDrawingRequest request = StartUpDrawing(loaded, settings);
    request.index = 10;
    const GraphDrawing expected = DrawGraph(request);
    // The note below dereferences both the fit and its accuracy figures, so neither may be
    // missing.
    ASSERT_TRUE(expected.fit && expected.fit->accuracy);
    EXPECT_EQ(control<QLabel>(QStringLiteral("LabelJingDu"))->text(),
              BranchNoteText(*expected.fit->accuracy, expected.fit->R));
}

TEST_F(GraphWindowTest, RankingAsksFirstBeyondEightyNinePoints)
{
    // The two sizes lie on either side of the limit: 89 points are ranked at once, 90 only after a
    // question.
    const auto few = Rows(89);
    open(*few);
    click(QStringLiteral("dcButRead"));
    EXPECT_TRUE(prompts.boxes.empty());
    EXPECT_FALSE(control<QPlainTextEdit>(QStringLiteral("TextRead"))->toPlainText().isEmpty());

    const auto many = Rows(90);
    open(*many);
    // The refusal is queued before the click, because the question is asked and answered while the
    // click is being handled.
    prompts.answers = {false};
    click(QStringLiteral("dcButRead"));
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].message.text, RankingConfirmationQuestion());
    EXPECT_EQ(prompts.boxes[0].message.title, ProgramTitle());
    EXPECT_EQ(prompts.boxes[0].buttons, (QStringList{QStringLiteral("Yes"), QStringLiteral("No")}));
    EXPECT_FALSE(control<QFrame>(QStringLiteral("FrameRead"))->isVisible());
    // This window is a new one, so an empty panel shows that nothing was calculated after the
    // refusal.
    EXPECT_TRUE(control<QPlainTextEdit>(QStringLiteral("TextRead"))->toPlainText().isEmpty());
    // A refused ranking must not leave a wait cursor over the whole application.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(GraphWindowTest, PictureAndReportLeaveTheProgramThroughTheirMenus)
{
    const auto data = StartUpColumns();
    open(*data);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());

    // Each dialog answer is set before the action is triggered, since the dialog is answered
    // within that call.
    prompts.saveAnswer = folder.filePath(QStringLiteral("graph.svg"));
    prompts.pictureSizeAnswer = QSize(600, 400);
    control<QAction>(QStringLiteral("SavePicture"))->trigger();
    ASSERT_EQ(prompts.pictureSizeProposals.size(), 1u);
    EXPECT_EQ(prompts.pictureSizeProposals[0], QSize(1200, 800));
    QFile svg(prompts.saveAnswer);
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    const QByteArray svgText = svg.readAll();
    EXPECT_TRUE(svgText.contains("<svg"));
    // The picture takes the size that was answered, 600, and not the proposed 1200.
    EXPECT_TRUE(svgText.contains("width=\"600"));

    control<QAction>(QStringLiteral("PrintPicture"))->trigger();
    // Has to hold before the layouts are indexed below.
    ASSERT_EQ(prompts.printDialogs, 1);
    EXPECT_EQ(prompts.printerLayouts[0].orientation(), QPageLayout::Landscape);
    EXPECT_EQ(prompts.printerLayouts[0].pageSize().id(), QPageSize::A4);
    control<QAction>(QStringLiteral("CopyPicture"))->trigger();
    // Copying uses the standard size; the size chosen for the saved file does not carry over to
    // it.
    EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(1200, 800));

    // Fills the panel first, as the saved file is made of its contents.
    click(QStringLiteral("dcButRead"));
    prompts.saveAnswer = folder.filePath(QStringLiteral("report.txt"));
    control<QAction>(QStringLiteral("SaveReport"))->trigger();
    QFile report(prompts.saveAnswer);
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    QString shown = control<QPlainTextEdit>(QStringLiteral("TextRead"))->toPlainText();
    if (!shown.endsWith(u'\n'))
        shown += u'\n';
    // The program's table by AICc comes first, as the panel shows it above the report.
    const QString table = control<QPlainTextEdit>(QStringLiteral("RankingAiccTable"))->toPlainText();
    // The file starts with an empty line, then come the table, a line end and the report, which is
    // closed by a line end if it had none.
    EXPECT_EQ(QString::fromUtf8(report.readAll()), u'\n' + table + u'\n' + shown);
}

// What tabulix-cli prints for arguments on the start-up sample's file, LF line ends.
QString SampleCliOutput(const QStringList& arguments)
{
    return testing::CliOutput(arguments + QStringList{QStringLiteral("inputs/startup_sample.txt")});
}

// The window as the user reaches it (read the start-up sample, press 一元 相关性分析) shows
// the very texts that tabulix-cli prints for the sample's file.
TEST(GraphWindowLaunch, FitAndRankingShowWhatTabulixCliPrints)
{
    RecordingPrompts prompts;
    FormXgChuLi main(prompts);
    main.show();
    // The data have to be read from the grid before the analysis button can open the window on
    // them.
    Press(main, "dcButDuQv");
    Press(main, "dcBut002Yuan");
    auto* form = main.findChild<FormXgFenXi*>(QStringLiteral("FormXgFenXi"));
    ASSERT_NE(form, nullptr);
    FindControl<QComboBox>(*form, QStringLiteral("ComboDieJia"))->setCurrentIndex(0);
    FindControl<QComboBox>(*form, QStringLiteral("ComboFx"))->setCurrentIndex(7);
    Press(*form, "dcButFenXi");
    // Builds the text in the layout of the command line: i = 0 gives the line beginning "A = ", i
    // = 3 the one beginning "D = ", then the correlation and the figures follow.
    QString shown;
    for (int i = 0; i < 4; ++i)
        shown += QStringLiteral("%1 = %2\n")
                     .arg(QChar(u'A' + i),
                          FindControl<QLineEdit>(*form, QStringLiteral("TextCS_%1").arg(i))->text());
    shown += form->picture().correlation.text + u'\n';
    shown += FindControl<QLineEdit>(*form, QStringLiteral("TextShow"))->text() + u'\n';
    // The arguments repeat the choices made in the window: function 7 is the entry of ComboFx,
    // mode 0 that of ComboDieJia.
    EXPECT_EQ(shown, SampleCliOutput({QStringLiteral("fit"), QStringLiteral("--function"),
                                      QStringLiteral("7"), QStringLiteral("--mode"), QStringLiteral("0")}));

    // The day is passed to the command line explicitly, so that its report carries the same date
    // as the window's.
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    Press(*form, "dcButRead");
    QString report = FindControl<QPlainTextEdit>(*form, QStringLiteral("TextRead"))->toPlainText();
    // The printed report ends with a line end, which the panel text may lack.
    if (!report.endsWith(u'\n'))
        report += u'\n';
    EXPECT_EQ(report, SampleCliOutput({QStringLiteral("rank"), QStringLiteral("--mode"), QStringLiteral("0"),
                                       QStringLiteral("--accurate"), QStringLiteral("--date"), today}));
    EXPECT_TRUE(prompts.boxes.empty());
    form->close();
}

TEST(GraphWindowLaunch, OpensFromBothButtonsOfTheMainWindow)
{
    RecordingPrompts prompts;
    FormXgChuLi main(prompts);
    main.show();
    Press(main, "dcButDuQv");
    Press(main, "dcBut002Yuan");
    auto* dataWindow = main.findChild<FormXgFenXi*>(QStringLiteral("FormXgFenXi"));
    ASSERT_NE(dataWindow, nullptr);
    // Both buttons open the same class under the same object name. Whether ranking is enabled
    // tells the window with data from the function viewer.
    EXPECT_TRUE(dataWindow->findChild<QPushButton*>(QStringLiteral("dcButRead"))->isEnabled());
    ExpectLaunchedOnce<FormXgFenXi>(main, QStringLiteral("FormXgFenXi"));

    Press(main, "dcButHanShu");
    auto* viewer = main.findChild<FormXgFenXi*>(QStringLiteral("FormXgFenXi"));
    ASSERT_NE(viewer, nullptr);
    EXPECT_FALSE(viewer->findChild<QPushButton*>(QStringLiteral("dcButRead"))->isEnabled());
    ExpectLaunchedOnce<FormXgFenXi>(main, QStringLiteral("FormXgFenXi"));
    EXPECT_TRUE(prompts.boxes.empty());
}

} // namespace
} // namespace tabulix
