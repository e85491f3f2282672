// SPDX-License-Identifier: GPL-3.0-or-later
#include "findcontrol.h"
#include "launchcheck.h"
#include "recordingprompts.h"
#include "support/datafixture.h"
#include "support/qtprinting.h"
#include "tooltip.h"
#include "workspace/startupsample.h"

#include "analysis/combined.h"
#include "terms/termkinds.h"
#include "ui/combinedwindow.h"
#include "ui/mainwindow.h"
#include "workspace/datamatrix.h"
#include "workspace/memorygrid.h"
#include "workspace/readdata.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace tabulix {
namespace {

using testing::StartupSampleData;

using testing::RecordingPrompts;

// A user's choice in a drop-down list: the arrow key from the neighbouring item, which
// changes the list and reports the choice as a click on the item does. The window may set
// the list back (a refused kind).
void Choose(QComboBox* list, int index)
{
    // A failed ASSERT leaves only Choose; the test that called it goes on.
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(index >= 0 && index < list->count()) << index;
    // With a single item there is no neighbour to start from.
    ASSERT_GE(list->count(), 2);
    // setCurrentIndex does not emit activated, the arrow key does. Index 4 starts from 3 and goes
    // down; index 0 starts from 1 and goes up. Starting from the neighbour makes even the item
    // that is already current a real choice.
    list->setCurrentIndex(index > 0 ? index - 1 : 1);
    QTest::keyClick(list, index > 0 ? Qt::Key_Down : Qt::Key_Up);
}

// Opens the window on a chosen matrix, works its controls by object name and reads the outcome
// back. The expected side comes from RunCombined on choices built by hand: results and Shown both
// use the order A, B, C, D, R, S, T, so one comparison covers all seven boxes.
class CombinedWindowTest : public ::testing::Test {
protected:
    // May be called again within a test. The new window gets the same prompts and settings, so
    // recorded messages add up until a test clears them, and widget pointers taken from the
    // previous window must be looked up again.
    void open(std::unique_ptr<DataMatrix> matrix)
    {
        data = std::move(matrix);
        form = std::make_unique<FormXgHunYuan>(prompts, *data, settings);
        form->show();
    }

    template <class Control> Control* control(const QString& name) const
    {
        return FindControl<Control>(*form, name);
    }
    QLineEdit* box(const QString& name) const { return control<QLineEdit>(name); }
    QComboBox* list(const char* name, int index) const
    {
        // Builds names such as ComboXZ_4 from the list's name and its index.
        return control<QComboBox>(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index));
    }
    QCheckBox* check(int index) const { return control<QCheckBox>(QStringLiteral("CheckCs_%1").arg(index)); }
    void run() const
    {
        QTest::mouseClick(control<QPushButton>(QStringLiteral("dcButFenXi")), Qt::LeftButton);
    }

    // In the order Y, U, V, W. These names have no underscore before the number, unlike TextCS_0.
    QStringList expressions() const
    {
        QStringList texts;
        for (int k = 0; k < 4; ++k)
            texts << box(QStringLiteral("TextB%1").arg(k))->text();
        return texts;
    }
    // TextCS(0…3), TextC1, TextC2, TextC3.
    QStringList results() const
    {
        QStringList texts;
        for (int k = 0; k < 4; ++k)
            texts << box(QStringLiteral("TextCS_%1").arg(k))->text();
        for (const char* name : {"TextC1", "TextC2", "TextC3"})
            texts << box(QString::fromLatin1(name))->text();
        return texts;
    }
    // What the boxes show after run when they showed before.
    static QStringList Shown(const CombinedRun& run, QStringList before = QStringList(7, QString()))
    {
        // A text the run does not supply leaves the box as it was, which is how a failed run can
        // keep earlier figures on show.
        for (int k = 0; k < 4; ++k)
            before[k] = At(run.coefficientTexts, k).value_or(before[k]);
        before[4] = run.rText.value_or(before[4]);
        before[5] = run.sText.value_or(before[5]);
        before[6] = run.tText.value_or(before[6]);
        return before;
    }
    // Tests compare the whole vector, so a missing, extra or reordered message fails as well as a
    // wrong text.
    std::vector<QString> boxTexts() const
    {
        std::vector<QString> texts;
        for (const RecordingPrompts::Box& shown : prompts.boxes)
            texts.push_back(shown.message.text);
        return texts;
    }

    // Declared, like settings and data, before form: members are destroyed in reverse order, so
    // the window goes before the objects it was constructed with.
    RecordingPrompts prompts;
    SharedSettings settings;
    std::unique_ptr<DataMatrix> data;
    std::unique_ptr<FormXgHunYuan> form;
};

TEST_F(CombinedWindowTest, LoadsWithTheDesignTextsAndTheDefaultGroups)
{
    open(StartupSampleData());
    EXPECT_EQ(form->objectName(), QStringLiteral("FormXgHunYuan"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral(" Tabulix"));
    EXPECT_TRUE(form->isModal());
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
    // clang-format off
    const struct { const char* name; const char16_t* text; const char16_t* tip; } texts[] = {
        {"LabelName", u"组合相关性分析", u""},
        {"TextA0", u"Y = A + B * U + C * V + D * W", u""},
        {"CheckCs_0", u"函数", u""}, {"CheckCs_1", u"第一变量组 U", u""},
        {"CheckCs_2", u"第二变量组 V", u""}, {"CheckCs_3", u"第三变量组 W", u""},
        {"LabelA1", u"运算符自上而下顺序计算", u""}, {"LabelA3", u"运算符自上而下顺序计算", u""},
        {"LabelCS_0", u"A", u"参数 A"}, {"TextCS_3", u"", u"参数 D"},
        {"CommMin_2", u"《", u"减小 10%"}, {"CommMax_2", u"》", u"增大 10%"},
        {"CheckZnh", u"参数全智能化分析", u"能否手动调节参数"},
        {"dcButFenXi", u"执 行 数 据 分 析", u""},
        {"Label2", u"拟合相关系数 R =", u"相关系数大于0.8时为高度相关"},
        {"TextC2", u"", u"拟合后的标准误差，此值越小越好"},
        {"Label6", u"15％拟合概率 T=", u"拟合后的分布概率，此值越接近100%越好"},
        {"LabWuCha", u"误差线", u"误差分析及回归分析的误差基线"},
    };
    // clang-format on
    for (const auto& t : texts) {
        SCOPED_TRACE(t.name);
        QWidget* widget = control<QWidget>(QString::fromLatin1(t.name));
        ASSERT_NE(widget, nullptr);
        // Reading through the Qt property lets one table cover labels, line edits, check boxes and
        // buttons alike.
        EXPECT_EQ(widget->property("text").toString(), QString::fromUtf16(t.text));
        EXPECT_EQ(widget->toolTip(), testing::DesignTooltip(*widget, QString::fromUtf16(t.tip)));
    }
    EXPECT_EQ(control<QPlainTextEdit>(QStringLiteral("TextRead"))->toPlainText(),
              QStringLiteral("操作提示：\n当鼠标停留在某按钮或标签上时，会浮现提示信息。\n"));
    EXPECT_EQ(control<QPlainTextEdit>(QStringLiteral("TextRead2"))->toPlainText(),
              QStringLiteral("该模块一般可用于对已知函数进行拟合验算，也可对\n未知类似函数进行试探性拟合分析"
                             "，请灵活运用。\n"));
    for (int frame = 0; frame < 4; ++frame)
        EXPECT_EQ(control<QGroupBox>(QStringLiteral("FrameHY_%1").arg(frame))->title(),
                  QString::number(frame));
    // The boxes of Y and U are checked yet disabled, so a user can switch off only V and W.
    for (const char* name : {"CheckCs_0", "CheckCs_1", "CheckZnh", "CommMin_0", "CommMax_3"})
        EXPECT_FALSE(control<QWidget>(QString::fromLatin1(name))->isEnabled()) << name;
    for (int k = 0; k < 4; ++k)
        EXPECT_TRUE(check(k)->isChecked()) << k;

    // Ten selectors, every kind linear, V on column 2 and W on column 3.
    const int q = data->ValidColumnCount;
    // The other tests on this sample pass 9 to DefaultCombinedChoices and depend on this count.
    ASSERT_EQ(q, 9);
    for (int k = 0; k < CombinedSelectorCount; ++k) {
        SCOPED_TRACE(k);
        ASSERT_EQ(list("ComboFx", k)->count(), TermKindCount);
        // Kind 16 is the logarithm that the refusal tests below choose.
        EXPECT_EQ(list("ComboFx", k)->itemText(16), QStringLiteral("自然对数"));
        EXPECT_EQ(list("ComboFx", k)->currentIndex(), 0);
        ASSERT_EQ(list("ComboXZ", k)->count(), q);
        EXPECT_EQ(list("ComboXZ", k)->itemText(1), QStringLiteral("X02 -- 第二列"));
        // List indexes count from 0 and columns from 1. Selector 0 is Y, 1 to 3 are the terms of
        // U, 4 to 6 those of V, and W starts at 7; so index 1 at selector 4 is X02 and index 2 at
        // selector 7 is X03.
        EXPECT_EQ(list("ComboXZ", k)->currentIndex(), k == 4 ? 1 : k == 7 ? 2 : 0);
        EXPECT_EQ(list("ComboFx", k)->toolTip(), QStringLiteral("选择该项对应的[函数类型]"));
    }
    EXPECT_EQ(list("ComboXZ", 0)->toolTip(), QStringLiteral("设定 Z 函数对应的数据列"));
    EXPECT_EQ(list("ComboXZ", 9)->toolTip(), QStringLiteral("设定变量对应的数据列"));
    for (int op = 0; op < CombinedOperatorCount; ++op) {
        EXPECT_EQ(list("ComboFuHao", op)->currentIndex(), 0) << op;
        EXPECT_EQ(list("ComboFuHao", op)->toolTip(), QStringLiteral("运算符自上而下顺序计算"));
    }
    EXPECT_EQ(list("ComboFuHao", 5)->itemText(4), QStringLiteral(" - "));
    EXPECT_EQ(expressions(), QStringList({"Y = X01", "U = X01", "V = X02", "W = X03"}));
    // No baseline is selected at load, while Label6 already reads 15％; the expected runs therefore
    // use 0.15.
    EXPECT_EQ(control<QComboBox>(QStringLiteral("ComboWCX"))->currentIndex(), -1);
    EXPECT_EQ(control<QComboBox>(QStringLiteral("ComboWCX"))->count(), ErrorBaselineItems().size());
    EXPECT_TRUE(prompts.boxes.empty());
}

TEST_F(CombinedWindowTest, DefaultRunOnTheStartupSampleShowsTheFunctionsResult)
{
    open(StartupSampleData());
    run();
    // The expected figures come from the same analysis, so this checks that the window passes on
    // the right choices and shows every text, not the arithmetic itself.
    const CombinedRun expected = RunCombined(*data, DefaultCombinedChoices(9), 0.15);
    // Without a successful run the comparison below could pass on empty boxes.
    ASSERT_TRUE(expected.ok);
    EXPECT_TRUE(prompts.boxes.empty());
    EXPECT_EQ(results(), Shown(expected));
    EXPECT_EQ(box(QStringLiteral("TextC1"))->text(), QStringLiteral("1.0000")); // Y is U
    // The choices survive the run.
    EXPECT_EQ(expressions(), QStringList({"Y = X01", "U = X01", "V = X02", "W = X03"}));
}

TEST_F(CombinedWindowTest, TheAccuracyStripShowsOnlyWhenTheFiguresCannotBeTrusted)
{
    open(StartupSampleData());
    run();
    auto* strip = control<QWidget>(QStringLiteral("FrameJingDu"));
    EXPECT_FALSE(strip->isVisible());

    // Y = X01 a cubic of X02 = 1000…1019, with X03 = X02² and X04 = X02³ as U, V, W: the
    // normal equations of these columns lose every digit that tells D.
    std::vector<std::vector<double>> rows;
    for (int i = 0; i < 20; ++i) {
        const double x = 1000 + i;
        // Columns in the order Y, x, x², x³. For x = 1000 the row is 1 + 2000 + 500000 + 1000000 =
        // 1502001, then 1000, 1000000 and 1000000000.
        rows.push_back({1 + 2 * x + 0.5 * x * x + 1e-3 * x * x * x, x, x * x, x * x * x});
    }
    open(MakeDataMatrix(rows));
    // Taken while the strip is hidden; the window must come back to this size at the end.
    const QSize before = form->size();
    // Indexes 1, 2 and 3 put X02, X03 and X04 at the first terms of U, V and W; Y stays on X01.
    Choose(list("ComboXZ", 1), 1);
    Choose(list("ComboXZ", 4), 2);
    Choose(list("ComboXZ", 7), 3);
    run();
    // The earlier pointer belonged to the window that open has replaced.
    strip = control<QWidget>(QStringLiteral("FrameJingDu"));
    ASSERT_TRUE(strip->isVisible());
    EXPECT_TRUE(
        control<QLabel>(QStringLiteral("LabelJingDu"))->text().startsWith(QStringLiteral("精度警告：")));
    QTest::mouseClick(control<QPushButton>(QStringLiteral("dcButFuZhiCanKao")), Qt::LeftButton);
    EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("A = ")));
    // The window grows by the strip and keeps its width: nothing is squeezed.
    EXPECT_EQ(form->width(), before.width());
    EXPECT_GE(form->height(), strip->geometry().bottom());

    Choose(list("ComboXZ", 7), 1); // any change clears the result, the strip with it
    EXPECT_FALSE(strip->isVisible());
    EXPECT_EQ(form->size(), before);
}

TEST_F(CombinedWindowTest, AnExpressionWithEveryOperatorIsWrittenOutAndFitted)
{
    open(StartupSampleData());
    // U = X01 + X02 * X03, V = Sin(X04) / X05 - X06, W = X^2 of column 7 alone.
    Choose(list("ComboXZ", 2), 1);
    // Selectors 1 to 3 now hold X01, X02 and X03. Operator 0 joins the first two and operator 1
    // the third; operators 2 and 3 do the same for V.
    Choose(list("ComboXZ", 3), 2);
    Choose(list("ComboFuHao", 0), OperatorPlus);
    Choose(list("ComboFuHao", 1), OperatorTimes);
    Choose(list("ComboXZ", 4), 3);
    // Kind 23 is written as Sin( ) in the expression, and kind 1, chosen below for W, as ^2.
    Choose(list("ComboFx", 4), 23);
    Choose(list("ComboXZ", 5), 4);
    Choose(list("ComboXZ", 6), 5);
    Choose(list("ComboFuHao", 2), OperatorDivide);
    Choose(list("ComboFuHao", 3), OperatorMinus);
    Choose(list("ComboXZ", 7), 6);
    Choose(list("ComboFx", 7), 1);
    // The brackets show the order of evaluation: operators apply from top to bottom, so the
    // product takes the sum X01 + X02 and not X02 alone.
    EXPECT_EQ(expressions(), QStringList({"Y = X01", "U = ( X01 + X02 ) * X03",
                                          "V = ( Sin(X04) / X05 ) - X06", "W = X07^2"}));
    run();

    CombinedChoices choices = DefaultCombinedChoices(9);
    choices.selectors[2].column = 2;
    choices.selectors[3].column = 3;
    // Kind first, then the column counted from 1: list index 3 chosen above is column 4 here.
    choices.selectors[4] = {23, 4};
    choices.selectors[5].column = 5;
    choices.selectors[6].column = 6;
    choices.selectors[7] = {1, 7};
    choices.operators = {OperatorPlus,  OperatorTimes, OperatorDivide,
                         OperatorMinus, OperatorNone,  OperatorNone};
    const CombinedRun expected = RunCombined(*data, choices, 0.15);
    ASSERT_TRUE(expected.ok);
    EXPECT_TRUE(prompts.boxes.empty());
    EXPECT_EQ(results(), Shown(expected));

    // An operator alone on the second place joins the first and third terms.
    Choose(list("ComboFuHao", 0), OperatorNone);
    EXPECT_EQ(box(QStringLiteral("TextB1"))->text(), QStringLiteral("U = X01 * X03"));
    EXPECT_EQ(results(), Shown(expected)); // an operator does not clear the results
}

TEST_F(CombinedWindowTest, ARefusedKindShowsItsMessageAndFallsBackToLinear)
{
    open(StartupSampleData());
    run();
    Choose(list("ComboXZ", 1), 2); // column 3 holds negative values
    // Choosing a column already empties all seven boxes, before any kind is refused.
    EXPECT_EQ(results(), QStringList(7, QString()));
    Choose(list("ComboFx", 1), 16);

    CombinedChoices choices = DefaultCombinedChoices(9);
    choices.selectors[1] = {16, 3};
    // The same choice is put to the analysis directly, to get the message the window has to show.
    const DomainCheck expected = ChooseCombinedSelector(choices, *data, 1);
    ASSERT_FALSE(expected.accepted());
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].message.text, expected.message->text);
    EXPECT_EQ(prompts.boxes[0].message.title, QStringLiteral("超出范围错误"));
    EXPECT_EQ(prompts.boxes[0].buttons, QStringList{QStringLiteral("OK")});
    EXPECT_TRUE(prompts.boxes[0].message.text.contains(QStringLiteral("1E-300 至 9.99999999999999E+300")));
    // Only the kind falls back; the column the user chose stays, and the expression is written for
    // it.
    EXPECT_EQ(list("ComboFx", 1)->currentIndex(), 0);
    EXPECT_EQ(list("ComboXZ", 1)->currentIndex(), 2);
    EXPECT_EQ(box(QStringLiteral("TextB1"))->text(), QStringLiteral("U = X03"));
}

// A value beyond the linear kind's bounds is refused even for the linear kind: by the load's
// own choice of V's column, and twice after another kind, once for it and once for the
// linear kind it falls back to.
TEST_F(CombinedWindowTest, AColumnBeyondTheLinearBoundsIsRefusedAtEveryChoice)
{
    open(MakeDataMatrix({{1, 2}, {2, 5e301}, {3, 1}}));
    Vector column = MakeVector(3);
    // Copies column 2 of the matrix; rows and columns both count from 1 here.
    for (int i = 1; i <= 3; ++i)
        At(column, i) = At(At(data->V, i), 2);
    // value() throws when the check accepts the column, so the test cannot go on with an empty
    // expected message.
    const QString linear = CheckColumnDomain(2, 3, column, 0, 0).message.value().text;
    const QString logarithm = CheckColumnDomain(2, 3, column, 16, 0).message.value().text;
    // A single message at load: with two columns W falls back to column 1, so V's first term is
    // the only selector on column 2.
    EXPECT_EQ(boxTexts(), std::vector<QString>{linear});
    Choose(list("ComboXZ", 1), 1);
    Choose(list("ComboFx", 1), 16);
    // In order: the load, the choice of column 2 for U, the refused logarithm, and the linear kind
    // put in its place.
    EXPECT_EQ(boxTexts(), (std::vector<QString>{linear, linear, logarithm, linear}));
    EXPECT_EQ(list("ComboFx", 1)->currentIndex(), 0);
    EXPECT_EQ(box(QStringLiteral("TextB1"))->text(), QStringLiteral("U = X02"));
}

TEST_F(CombinedWindowTest, EveryKindOnHostileValuesEndsInAMessageOrFiniteFigures)
{
    // Zero, signs, a value near the top of the double range, one near the bottom.
    open(MakeDataMatrix({{1, 0, 2}, {2, -1e300, 3}, {3, 1e300, 1}, {4, 1e-300, 7}, {5, -0.5, 2}}));
    for (int kind = 0; kind < TermKindCount; ++kind) {
        SCOPED_TRACE(kind);
        // Y, the first term of U and the second term of V, so that a bad value enters from each of
        // these places.
        for (int selector : {0, 1, 5}) {
            Choose(list("ComboXZ", selector), 1);
            Choose(list("ComboFx", selector), kind);
            // Asked on a fresh set of choices, so the answer depends on this selector alone and
            // not on kinds left from earlier rounds.
            CombinedChoices single = DefaultCombinedChoices(3);
            At(single.selectors, selector) = {kind, 2};
            const bool accepted = ChooseCombinedSelector(single, *data, selector).accepted();
            // An accepted kind stays in the list; a refused one leaves item 0, the linear kind.
            EXPECT_EQ(list("ComboFx", selector)->currentIndex(), accepted ? kind : 0) << selector;
        }
        // Operator 2 joins the second term of V to the first. The remainder takes it through items
        // 0 to 4 as the kinds advance, so selector 5 also takes part in the fit, except where the
        // item is 0, no operator.
        Choose(list("ComboFuHao", 2), kind % 5);
        run();
        for (const QString& text : results() + expressions()) {
            // Formatted as text, a number that is not finite reads inf or nan, so searching the
            // texts catches it without parsing them.
            EXPECT_FALSE(text.contains(QStringLiteral("inf"), Qt::CaseInsensitive)) << text.toStdString();
            EXPECT_FALSE(text.contains(QStringLiteral("nan"), Qt::CaseInsensitive)) << text.toStdString();
        }
    }
    for (const RecordingPrompts::Box& shown : prompts.boxes)
        EXPECT_FALSE(shown.message.text.isEmpty());
}

TEST_F(CombinedWindowTest, TypingIntoAnyControlChangesNoLockedBox)
{
    open(StartupSampleData());
    run();
    const QStringList shown = results();
    // Mixes an exponent beyond the double range, letters, a column name, operators, blanks and a
    // long run of digits.
    const QString typed = QStringLiteral("1E999 abc X03 -+*/ ") + QString(300, u'9');
    for (QLineEdit* box : form->findChildren<QLineEdit*>())
        QTest::keyClicks(box, typed);
    EXPECT_EQ(results(), shown);
    EXPECT_EQ(box(QStringLiteral("TextA0"))->text(), QStringLiteral("Y = A + B * U + C * V + D * W"));
    // In a list, typing looks for an item that begins with the text, as a choice would.
    // A blank opens a list's popup.
    for (QComboBox* list : form->findChildren<QComboBox*>()) {
        QTest::keyClicks(list, typed);
        // Closes the popup a blank may have opened, before the next list and the run.
        list->hidePopup();
    }
    // Index -1 would mean a list without any operator selected.
    for (int k = 0; k < CombinedOperatorCount; ++k)
        EXPECT_GE(list("ComboFuHao", k)->currentIndex(), 0);
    run();
    for (const QString& text : results())
        EXPECT_FALSE(text.contains(QStringLiteral("inf"), Qt::CaseInsensitive)) << text.toStdString();
}

TEST_F(CombinedWindowTest, FailedRunsShowTheStagedMessagesAndKeepTheOtherBoxes)
{
    // Two data columns: by default W is column 1 again, like U.
    open(MakeDataMatrix({{1, 2}, {2, 1}, {4, 3}, {3, 5}, {5, 4}}));
    EXPECT_EQ(expressions(), QStringList({"Y = X01", "U = X01", "V = X02", "W = X01"}));
    run();
    // U and W are the same column, so their coefficients cannot be told apart and the fit has no
    // single solution.
    const CombinedRun singular = RunCombined(*data, DefaultCombinedChoices(2), 0.15);
    ASSERT_FALSE(singular.ok);
    EXPECT_EQ(boxTexts(),
              std::vector<QString>{QStringLiteral("第四步：有可能两数据列相同或成比例等因素导致为零错误？")});
    EXPECT_EQ(prompts.boxes.at(0).message.title, QStringLiteral("Tabulix"));
    EXPECT_EQ(results(), Shown(singular));
    // The next open keeps the same recorder, so the first message would otherwise show up in the
    // comparison below.
    prompts.boxes.clear();

    // W off: the fit succeeds; then a division by a column holding 0 fails in the merge and
    // leaves the successful figures standing.
    open(MakeDataMatrix({{1, 2, 5}, {2, 0, 3}, {4, 3, 1}, {3, 5, 2}, {5, 4, 4}}));
    // Sets U's second term to X02 but leaves the operator at none. The term does not enter U yet,
    // which is why the run equals the one with default choices.
    Choose(list("ComboXZ", 2), 1);
    run();
    const CombinedRun fitted = RunCombined(*data, DefaultCombinedChoices(3), 0.15);
    ASSERT_TRUE(fitted.ok);
    const QStringList before = results();
    EXPECT_EQ(before, Shown(fitted));
    // U becomes X01 / X02, and the second row then divides 2 by 0.
    Choose(list("ComboFuHao", 0), OperatorDivide);
    run();
    CombinedChoices divided = DefaultCombinedChoices(3);
    divided.selectors[2].column = 2;
    divided.operators[0] = OperatorDivide;
    const CombinedRun merge = RunCombined(*data, divided, 0.15);
    ASSERT_FALSE(merge.ok);
    EXPECT_EQ(boxTexts(),
              std::vector<QString>{QStringLiteral(
                  "Error！提取及合并数组数据过程中出现错误，某些数据可能存在溢出错误或除零错误！")});
    // Texts the failed run does not supply are taken from before; the next check shows that this
    // holds for all seven.
    EXPECT_EQ(results(), Shown(merge, before));
    EXPECT_EQ(results(), before);
}

TEST_F(CombinedWindowTest, AWindowWithoutDataRunsIntoAMessage)
{
    open(MakeDataMatrix({}));
    // Without columns the selectors are empty, yet the run must still end in the message of the
    // analysis.
    EXPECT_EQ(list("ComboXZ", 4)->count(), 0);
    run();
    const CombinedRun expected = RunCombined(*data, DefaultCombinedChoices(0), 0.15);
    ASSERT_TRUE(expected.message.has_value());
    EXPECT_EQ(boxTexts(), std::vector<QString>{expected.message->text});
    EXPECT_EQ(results(), Shown(expected));
}

TEST_F(CombinedWindowTest, ClearingVClearsWAndHidesTheirCoefficients)
{
    open(StartupSampleData());
    run();
    // W cannot stay without V: one click clears both boxes.
    check(2)->click();
    EXPECT_FALSE(check(2)->isChecked());
    EXPECT_FALSE(check(3)->isChecked());
    // The formula is rebuilt from the groups in use and ends in a blank, unlike the design text at
    // load.
    EXPECT_EQ(box(QStringLiteral("TextA0"))->text(), QStringLiteral("Y = A + B * U "));
    EXPECT_EQ(results(), QStringList(7, QString()));
    for (const char* name : {"LabelCS_2", "TextCS_2", "CommMin_2", "CommMax_2", "LabelCS_3", "TextCS_3",
                             "CommMin_3", "CommMax_3"})
        EXPECT_FALSE(control<QWidget>(QString::fromLatin1(name))->isVisible()) << name;
    EXPECT_TRUE(control<QWidget>(QStringLiteral("TextCS_1"))->isVisible());

    CombinedChoices uOnly = DefaultCombinedChoices(9);
    // Group 2 is V. This one call gives the figures the window shows with both V and W cleared.
    SetCombinedGroup(uOnly, 2, CheckBox::Cleared);
    run();
    EXPECT_EQ(results(), Shown(RunCombined(*data, uOnly, 0.15)));

    // Checking V again does not bring W back; that takes its own click.
    check(2)->click();
    EXPECT_EQ(box(QStringLiteral("TextA0"))->text(), QStringLiteral("Y = A + B * U + C * V "));
    EXPECT_TRUE(control<QWidget>(QStringLiteral("TextCS_2"))->isVisible());
    EXPECT_FALSE(control<QWidget>(QStringLiteral("TextCS_3"))->isVisible());
    check(3)->click();
    EXPECT_EQ(box(QStringLiteral("TextA0"))->text(), QStringLiteral("Y = A + B * U + C * V + D * W "));
    EXPECT_TRUE(control<QWidget>(QStringLiteral("LabelCS_3"))->isVisible());
}

TEST_F(CombinedWindowTest, TheErrorBaselineListSetsTheSharedBaselineAndTheProbability)
{
    open(StartupSampleData());
    Choose(list("ComboXZ", 0), 4); // Y on column 5, so that T is not simply 100 %
    auto* baselines = control<QComboBox>(QStringLiteral("ComboWCX"));
    // Found by its text, so the position in the list is free to change. A missing item gives -1,
    // which the range check in Choose reports.
    const int twoHundred = static_cast<int>(ErrorBaselineItems().indexOf(QStringLiteral(" 200 ％")));
    Choose(baselines, twoHundred);
    // The window writes into the settings object it was given, as a fraction: 200 ％ becomes 2.0.
    EXPECT_DOUBLE_EQ(settings.ErrorBaseline, 2.0);
    EXPECT_EQ(control<QLabel>(QStringLiteral("Label6"))->text(), QStringLiteral("200％拟合概率 T="));
    run();
    CombinedChoices choices = DefaultCombinedChoices(9);
    choices.selectors[0].column = 5;
    EXPECT_EQ(results(), Shown(RunCombined(*data, choices, 2.0)));
    // Shows that the baseline matters for these data; otherwise the check above would also pass
    // for a window that ignored the list.
    EXPECT_NE(results(), Shown(RunCombined(*data, choices, 0.15)));
}

TEST(CombinedWindowLaunch, OpensFromTheMainWindowAfterARead)
{
    RecordingPrompts prompts;
    FormXgChuLi main(prompts);
    main.show();
    // The combined window works on data already read, so the read comes first; the check below
    // wants both steps free of messages.
    Press(main, "dcButDuQv");
    Press(main, "dcButHunYuan");
    EXPECT_TRUE(prompts.boxes.empty());
    ExpectLaunchedOnce<FormXgHunYuan>(main, QStringLiteral("FormXgHunYuan"));
}

} // namespace
} // namespace tabulix
