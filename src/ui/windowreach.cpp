// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windowreach.h"

#include "analysis/combined.h"
#include "core/format.h"
#include "ui/widgets/accessiblenames.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/keyboard.h"
#include "workspace/datamatrix.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

#include <functional>
#include <utility>

namespace tabulix {
namespace {

// Gives each known window its shortcuts, Tab order and accessible names, finding every control by
// its objectName. MakeReachable wraps the window in a Controls, runs the function its table holds
// for the window's objectName, and finishes with the spaced-out captions. The window functions
// share the helpers for axis ends, parameters, figure layers and the statistics panel. The lookups
// happen once, at the call, so the window must already have its objectName and its controls must
// already be built. A misspelt name raises no error: the control just goes without its key or
// name. Texts puts the translated names in the context WindowReach.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(WindowReach)
};

// A window's controls by objectName. A name the window lacks is skipped: a window may leave a
// control out in one of its modes.
class Controls {
public:
    // Keeps only a reference, so a Controls must not outlive its window; MakeReachable holds one
    // for the length of its call.
    explicit Controls(QWidget& window) : m_window(window) {}

    // findChild searches the whole tree below the window, so controls inside frames and panels are
    // found too; null when the name is absent.
    QWidget* operator[](const QString& name) const { return m_window.findChild<QWidget*>(name); }

    void keys(const QString& button, const QKeySequence& keys) const
    {
        // The type is part of the search: a widget of this name that is not a button is passed
        // over like a missing one.
        if (auto* found = m_window.findChild<QAbstractButton*>(button))
            GiveShortcut(*found, keys);
    }
    void name(const QString& control, const QString& name) const
    {
        if (QWidget* found = (*this)[control])
            found->setAccessibleName(name);
    }
    void label(const QString& label, const QString& control) const
    {
        // Only a QLabel can serve as a caption here, and nothing is linked unless both the caption
        // and the input exist.
        auto* caption = m_window.findChild<QLabel*>(label);
        QWidget* input = (*this)[control];
        if (caption && input)
            NameByLabel(*caption, *input);
    }
    void tabOrder(const QStringList& names) const
    {
        // Missing controls drop out and their neighbours are chained directly: without SpBiao, the
        // equation window's chain would run from ComboFcz to dcButJiSuan.
        QList<QWidget*> widgets;
        for (const QString& name : names)
            if (QWidget* found = (*this)[name])
                widgets.append(found);
        ChainTabOrder(widgets);
    }
    // Defined below KeyClick, because its body creates one and needs the complete class.
    void clickableByKeys(const QString& label) const;

private:
    QWidget& m_window;
};

// Enter, Return and Space on a focused label do what a click on it does.
class KeyClick : public QObject {
public:
    // The label is also the QObject parent, so the filter is deleted with it and m_label is not
    // used after the label is gone.
    explicit KeyClick(QLabel& label) : QObject(&label), m_label(label) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The cast below relies on this test: only a KeyPress event is known to be a QKeyEvent.
        // False lets the label handle the event as usual.
        if (watched != &m_label || event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Qt tells the main Return key from Enter on the number pad, so both are listed.
        if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Space)
            return false;
        // The event needs the point in the label's own coordinates and on the screen. For a label
        // of 100 by 20 the centre is (50, 10), which mapToGlobal turns into the screen point.
        const QPointF centre = QRectF(m_label.rect()).center();
        // Only a release is sent, with no press before it, so a label made clickable this way has
        // to act on the release. The left button is named as the cause, while the buttons still
        // held are none, as after a real click.
        QMouseEvent release(QEvent::MouseButtonRelease, centre, m_label.mapToGlobal(centre), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        // sendEvent delivers before it returns and takes no ownership, so the event can live on
        // the stack.
        QCoreApplication::sendEvent(&m_label, &release);
        // Swallows the key. Passed on, Return could travel from the label up to the dialog and
        // press its default button as well.
        return true;
    }

private:
    QLabel& m_label;
};

void Controls::clickableByKeys(const QString& label) const
{
    auto* found = m_window.findChild<QLabel*>(label);
    if (!found)
        return;
    // A QLabel takes no focus by default, and without focus it would get no key presses for the
    // filter to see. StrongFocus accepts both Tab and a click.
    found->setFocusPolicy(Qt::StrongFocus);
    // Shown as focused by its colours, not by a frame, so that it keeps its size.
    found->setStyleSheet(QStringLiteral(
        "QLabel:focus { background-color: palette(highlight); color: palette(highlighted-text); }"));
    // The filter belongs to the label through its parent, so nothing here has to keep or delete
    // it.
    found->installEventFilter(new KeyClick(*found));
}

void MainWindow(const Controls& c)
{
    // F5 starts the main action in the other windows that use it too; keep it to one button per
    // window, since Qt treats a shortcut shared within a window as ambiguous and triggers neither
    // button.
    c.keys(QStringLiteral("dcButDuQv"), Qt::Key_F5);
    // The standard keys follow the platform's own bindings, unlike the fixed combinations below.
    c.keys(QStringLiteral("dcButTiQu"), QKeySequence::Open);
    c.keys(QStringLiteral("dcButBaoCun"), QKeySequence::Save);
    c.keys(QStringLiteral("dcBut002Yuan"), Qt::CTRL | Qt::Key_1);
    c.keys(QStringLiteral("dcButWuCha"), Qt::CTRL | Qt::Key_2);
    c.keys(QStringLiteral("dcButTongJi"), Qt::CTRL | Qt::Key_3);
    c.keys(QStringLiteral("dcButHunYuan"), Qt::CTRL | Qt::Key_4);
    c.keys(QStringLiteral("dcButDuoYuan"), Qt::CTRL | Qt::Key_5);
    c.keys(QStringLiteral("dcButFangCheng"), Qt::CTRL | Qt::Key_6);
    c.keys(QStringLiteral("dcButHanShu"), Qt::CTRL | Qt::Key_7);
    c.keys(QStringLiteral("dcButJiSuan"), Qt::CTRL | Qt::Key_8);
    c.keys(QStringLiteral("dcButZhiShi"), QKeySequence::HelpContents);
    // Ctrl+9 opens the same button in the graph, statistics and error report windows, so a change
    // here belongs there as well.
    c.keys(QStringLiteral("NonlinearFitButton"), Qt::CTRL | Qt::Key_9);
    // Shift sets the project keys apart from the plain save and open keys given above.
    c.keys(QStringLiteral("SaveProjectButton"), Qt::CTRL | Qt::SHIFT | Qt::Key_S);
    c.keys(QStringLiteral("OpenProjectButton"), Qt::CTRL | Qt::SHIFT | Qt::Key_O);

    c.name(QStringLiteral("SheetA"), Texts::tr("原始数据表格"));
    c.label(QStringLiteral("LabWCX"), QStringLiteral("ComboWCX"));
    c.label(QStringLiteral("LabelFgf"), QStringLiteral("ComboFgf"));
    c.label(QStringLiteral("LabelYL"), QStringLiteral("ComboYZ"));
    c.label(QStringLiteral("LabelXL"), QStringLiteral("ComboXZ"));
    c.clickableByKeys(QStringLiteral("LabelName"));
}

// One end of an axis: its box and the two buttons that move it by one division.
void NameAxisEnd(const Controls& c, const QString& end, const QString& name)
{
    // The control names are put together from the end: "Y9" gives TextY9 for the box and
    // CommY9Xiao and CommY9Da for its buttons. The buttons' spoken names start with the box's
    // name, which tells the four pairs apart.
    c.name(QStringLiteral("Text") + end, name);
    c.name(QStringLiteral("Comm") + end + QStringLiteral("Xiao"), Texts::tr("%1 减小一格").arg(name));
    c.name(QStringLiteral("Comm") + end + QStringLiteral("Da"), Texts::tr("%1 增大一格").arg(name));
}

// The parameter boxes A…D with their 10 % steps, in the graph and the combined window.
void NameParameters(const Controls& c)
{
    // The index picks both the letter and the control, so i = 2 names the controls with index 2
    // after parameter C. The loop bound must not exceed the number of letters.
    const QString letters = QStringLiteral("ABCD");
    for (int i = 0; i < 4; ++i) {
        const QString letter = letters.at(i);
        c.name(ControlArrayName("TextCS", i), Texts::tr("参数 %1").arg(letter));
        c.name(ControlArrayName("CommMin", i), Texts::tr("%1 减小 10%").arg(letter));
        c.name(ControlArrayName("CommMax", i), Texts::tr("%1 增大 10%").arg(letter));
    }
}

// The statistics panel that the graph, the multivariate and the combined window open.
void NameStatisticsPanel(const Controls& c)
{
    // The level box is named by its visible caption, while the table and the figures get fixed
    // names. In a window without the panel these calls do nothing.
    c.label(QStringLiteral("StatisticsLevelLabel"), QStringLiteral("StatisticsLevel"));
    c.name(QStringLiteral("StatisticsTable"), Texts::tr("统计详情的参数表"));
    c.name(QStringLiteral("StatisticsFigures"), Texts::tr("统计详情的拟合数值"));
}

// The figure's layers below the graph window's picture and the nonlinear window's.
void NameFigureControls(const Controls& c)
{
    c.name(QStringLiteral("FigureLevel"), Texts::tr("置信带与预测带的置信水平"));
    c.name(QStringLiteral("FigureResidualKind"), Texts::tr("残差的种类"));
    c.name(QStringLiteral("FigureSigmaY"), Texts::tr("竖轴误差棒的 σ 列"));
    c.name(QStringLiteral("FigureSigmaX"), Texts::tr("横轴误差棒的 σ 列"));
}

void GraphWindow(const Controls& c)
{
    c.keys(QStringLiteral("dcButFenXi"), Qt::Key_F5);
    c.keys(QStringLiteral("dcButRead"), Qt::CTRL | Qt::Key_R);
    c.keys(QStringLiteral("dcButPrint"), Qt::CTRL | Qt::Key_E);
    c.keys(QStringLiteral("dcButPrRead"), Qt::CTRL | Qt::SHIFT | Qt::Key_E);
    c.keys(QStringLiteral("dcButExit"), QKeySequence::Close);
    c.keys(QStringLiteral("NonlinearFitButton"), Qt::CTRL | Qt::Key_9);

    c.label(QStringLiteral("LabelZSB"), QStringLiteral("TextBT"));
    c.label(QStringLiteral("LabelSuBT"), QStringLiteral("TextSuBT"));
    c.label(QStringLiteral("LabelHengBT"), QStringLiteral("TextHengBT"));
    c.label(QStringLiteral("LabelBS"), QStringLiteral("ComboBS"));
    c.label(QStringLiteral("FrameRead_caption"), QStringLiteral("TextRead"));
    c.name(QStringLiteral("TextShow"), Texts::tr("拟合标准差与拟合概率"));
    c.name(QStringLiteral("PictSC"), Texts::tr("相关分析图"));
    c.name(QStringLiteral("ComboYG"), Texts::tr("竖轴格数"));
    c.name(QStringLiteral("ComboXG"), Texts::tr("横轴格数"));
    // The axis comes first in the names of the two boxes, which would otherwise both read as 自定轴.
    c.name(QStringLiteral("CheckYo"), Texts::tr("竖轴 自定轴"));
    c.name(QStringLiteral("CheckXo"), Texts::tr("横轴 自定轴"));
    c.name(QStringLiteral("CheckCs"), Texts::tr("参数 定参数"));
    // The name passed in is reused for the buttons: this call also yields "竖轴最大值 减小一格" and "竖轴最大值
    // 增大一格".
    NameAxisEnd(c, QStringLiteral("Y9"), Texts::tr("竖轴最大值"));
    NameAxisEnd(c, QStringLiteral("Yo"), Texts::tr("竖轴最小值"));
    NameAxisEnd(c, QStringLiteral("X9"), Texts::tr("横轴最大值"));
    NameAxisEnd(c, QStringLiteral("Xo"), Texts::tr("横轴最小值"));
    c.name(QStringLiteral("ComboFx"), Texts::tr("拟合函数"));
    c.name(QStringLiteral("ComboDieJia"), Texts::tr("线性项"));
    NameParameters(c);
    NameFigureControls(c);
    NameStatisticsPanel(c);
    c.clickableByKeys(QStringLiteral("LabelName"));
}

void MultivariateWindow(const Controls& c)
{
    c.keys(QStringLiteral("dcButFenXi"), Qt::Key_F5);
    c.keys(QStringLiteral("dcButCancel"), Qt::Key_Escape);
    c.keys(QStringLiteral("dcButPrint"), Qt::CTRL | Qt::Key_E);

    // Columns count from 1 up to and including MaxColumns, whereas the parameter boxes in
    // NameParameters count from 0.
    for (int column = 1; column <= MaxColumns; ++column) {
        const QString frame = QStringLiteral("X ") + TwoDigits(column);
        c.name(ControlArrayName("CheckCS", column), Texts::tr("%1 选用").arg(frame));
        c.name(ControlArrayName("CheckYX", column), Texts::tr("%1 作为 Y").arg(frame));
        c.name(ControlArrayName("ComboFx", column), Texts::tr("%1 函数类型").arg(frame));
        c.name(ControlArrayName("ComboCS", column), Texts::tr("%1 功能参数").arg(frame));
        c.name(ControlArrayName("TextName", column), Texts::tr("%1 显示信息").arg(frame));
        // TextCS holds the coefficient of a column here, not one of the parameters A to D, so
        // NameParameters must not be called for this window.
        c.name(ControlArrayName("TextCS", column), Texts::tr("%1 对应系数").arg(frame));
    }
    c.name(QStringLiteral("TextRR"), Texts::tr("总体的相关系数 R"));
    c.name(QStringLiteral("TextQQ"), Texts::tr("总体的估计标准误差 S"));
    c.label(QStringLiteral("LabWuCha"), QStringLiteral("ComboWCX"));
    // Set after the caption is linked, so this fixed name is the one the box ends up with;
    // swapping the two lines could let the caption's text win.
    c.name(QStringLiteral("ComboWCX"), Texts::tr("误差基线"));
    c.name(QStringLiteral("ComboWei"), Texts::tr("系数的小数格式"));
    c.name(QStringLiteral("TextRead"), Texts::tr("分析成果"));
    NameStatisticsPanel(c);
    c.clickableByKeys(QStringLiteral("LabelXgShow"));
}

void CombinedWindow(const Controls& c)
{
    c.keys(QStringLiteral("dcButFenXi"), Qt::Key_F5);

    // The order is relied on below: the index arithmetic picks U, V and W as entries 1 to 3, and
    // the TextB boxes follow the same order.
    const QString groups[] = {QStringLiteral("Y"), QStringLiteral("U"), QStringLiteral("V"),
                              QStringLiteral("W")};
    c.name(QStringLiteral("TextA0"), Texts::tr("组合函数"));
    for (int k = 0; k < CombinedSelectorCount; ++k) {
        // Selector 0 is Y alone; after it come three terms each for U, V and W. For k = 5, (5 - 1)
        // / 3 + 1 = 2 picks V and (5 - 1) % 3 + 1 = 2 its second term. An index above 9 would run
        // past the end of groups.
        const QString term =
            k == 0 ? groups[0] : Texts::tr("%1 第 %2 项").arg(groups[(k - 1) / 3 + 1]).arg((k - 1) % 3 + 1);
        c.name(ControlArrayName("ComboFx", k), Texts::tr("%1 函数类型").arg(term));
        c.name(ControlArrayName("ComboXZ", k), Texts::tr("%1 数据列").arg(term));
    }
    // Three terms have two operators between them, so the first term has none and the count starts
    // at 2. For op = 3, 3 / 2 + 1 = 2 picks V and 3 % 2 + 2 = 3 the operator before its third
    // term.
    for (int op = 0; op < CombinedOperatorCount; ++op)
        c.name(ControlArrayName("ComboFuHao", op),
               Texts::tr("%1 第 %2 项前的运算符").arg(groups[op / 2 + 1]).arg(op % 2 + 2));
    for (int frame = 0; frame < 4; ++frame)
        c.name(QStringLiteral("TextB%1").arg(frame), Texts::tr("%1 的表达式").arg(groups[frame]));
    NameParameters(c);
    // Label2 also exists in the timing window, where it captions another box; names need to be
    // unique only within one window.
    c.label(QStringLiteral("Label2"), QStringLiteral("TextC1"));
    c.label(QStringLiteral("Label4"), QStringLiteral("TextC2"));
    c.name(QStringLiteral("TextC3"), Texts::tr("拟合概率 T"));
    c.label(QStringLiteral("LabWuCha"), QStringLiteral("ComboWCX"));
    c.name(QStringLiteral("ComboWCX"), Texts::tr("误差基线"));
    c.name(QStringLiteral("TextRead"), Texts::tr("操作提示"));
    c.name(QStringLiteral("TextRead2"), Texts::tr("使用说明"));
    NameStatisticsPanel(c);
}

void EquationWindow(const Controls& c)
{
    c.keys(QStringLiteral("dcButJiSuan"), Qt::Key_F5);
    c.keys(QStringLiteral("dcButCancel"), Qt::Key_Escape);
    c.name(QStringLiteral("ComboFcz"), Texts::tr("方程个数"));
    c.name(QStringLiteral("SpBiao"), Texts::tr("方程组表格"));
    // The sheet comes before the button that solves what it holds.
    c.tabOrder({QStringLiteral("ComboFcz"), QStringLiteral("SpBiao"), QStringLiteral("dcButJiSuan"),
                QStringLiteral("dcButCancel")});
}

void StatisticsWindow(const Controls& c)
{
    // Ctrl+E sits on a differently named button in several windows, so each window function
    // assigns it for itself.
    c.keys(QStringLiteral("dcButFuZhi"), Qt::CTRL | Qt::Key_E);
    c.keys(QStringLiteral("dcButZhiShi"), QKeySequence::HelpContents);
    c.keys(QStringLiteral("NonlinearFitButton"), Qt::CTRL | Qt::Key_9);
    c.keys(QStringLiteral("SaveProjectButton"), Qt::CTRL | Qt::SHIFT | Qt::Key_S);
    c.keys(QStringLiteral("OpenProjectButton"), Qt::CTRL | Qt::SHIFT | Qt::Key_O);
    c.name(QStringLiteral("SheetB"), Texts::tr("统计表格"));
    c.name(QStringLiteral("ComboWei"), Texts::tr("小数格式"));
}

void ErrorReportWindow(const Controls& c)
{
    c.keys(QStringLiteral("dcButDaoChu"), Qt::CTRL | Qt::Key_E);
    c.keys(QStringLiteral("dcButZhiShi"), QKeySequence::HelpContents);
    c.keys(QStringLiteral("NonlinearFitButton"), Qt::CTRL | Qt::Key_9);
    c.keys(QStringLiteral("SaveProjectButton"), Qt::CTRL | Qt::SHIFT | Qt::Key_S);
    c.keys(QStringLiteral("OpenProjectButton"), Qt::CTRL | Qt::SHIFT | Qt::Key_O);
    c.name(QStringLiteral("TextB"), Texts::tr("系统误差分析报告"));
    c.label(QStringLiteral("LabBaoLiu"), QStringLiteral("ComboWei"));
    // As with ComboWCX elsewhere, the fixed name is set after the caption is linked and replaces
    // whatever name that gave.
    c.name(QStringLiteral("ComboWei"), Texts::tr("保留小数位数"));
}

void CalculatorWindow(const Controls& c)
{
    // These boxes get fixed names, while the boxes with the same objectNames in the timing window
    // take theirs from captions.
    c.name(QStringLiteral("Text1"), Texts::tr("输入数字"));
    c.name(QStringLiteral("Text2"), Texts::tr("计算结果"));
}

void TimingWindow(const Controls& c)
{
    c.label(QStringLiteral("Label1"), QStringLiteral("Text1"));
    c.label(QStringLiteral("Label2"), QStringLiteral("Text2"));
    c.label(QStringLiteral("Label3"), QStringLiteral("Text3"));
}

void KnowledgeWindow(const Controls& c)
{
    c.clickableByKeys(QStringLiteral("LabelA0"));
}

} // namespace

void NonlinearWindow(const Controls& c)
{
    c.keys(QStringLiteral("FitButton"), Qt::Key_F5);
    c.keys(QStringLiteral("CancelButton"), Qt::Key_Escape);
    c.keys(QStringLiteral("CompareButton"), Qt::CTRL | Qt::Key_R);
    c.keys(QStringLiteral("ReportExport"), Qt::CTRL | Qt::Key_E);
    // Shift separates the picture's export from the report's on Ctrl+E.
    c.keys(QStringLiteral("PictureExport"), Qt::CTRL | Qt::SHIFT | Qt::Key_E);

    // Links just these four controls, so that Tab goes from the choice of a model to its list,
    // then from the choice of a formula to its box.
    c.tabOrder({QStringLiteral("ModelChoice"), QStringLiteral("ModelList"), QStringLiteral("FormulaChoice"),
                QStringLiteral("FormulaBox")});
    c.label(QStringLiteral("YColumnLabel"), QStringLiteral("YColumn"));
    c.label(QStringLiteral("XColumnsLabel"), QStringLiteral("XColumns"));
    c.label(QStringLiteral("WeightLabel"), QStringLiteral("WeightList"));
    c.label(QStringLiteral("LevelLabel"), QStringLiteral("LevelList"));
    c.name(QStringLiteral("SigmaColumn"), Texts::tr("σ 所在的列"));
    c.name(QStringLiteral("ModelList"), Texts::tr("模型目录"));
    c.name(QStringLiteral("FormulaBox"), Texts::tr("公式 y ="));
    c.name(QStringLiteral("ParameterTable"), Texts::tr("参数与初值"));
    c.name(QStringLiteral("RankedModels"), Texts::tr("按 AICc 排序的模型"));
    c.name(QStringLiteral("Report"), Texts::tr("非线性拟合报告"));
    NameFigureControls(c);
    NameStatisticsPanel(c);
}

// The export of a picture for a report, from the graph window and any other that draws a fit.
void FigureExportDialog(const Controls& c)
{
    c.name(QStringLiteral("ExportWidth"), Texts::tr("宽"));
    c.name(QStringLiteral("ExportHeight"), Texts::tr("高"));
    // The same wording as FigureLevel and FigureResidualKind in NameFigureControls; change them
    // together.
    c.name(QStringLiteral("ExportLevel"), Texts::tr("置信带与预测带的置信水平"));
    c.name(QStringLiteral("ExportResidualKind"), Texts::tr("残差的种类"));
}

void MakeReachable(QWidget& window)
{
    // The key is the objectName, so SetUpToolWindow, which sets it, has to run before
    // FinishToolWindow, which calls this. A new window needs an entry here as well as its
    // function.
    static const std::pair<const char*, void (*)(const Controls&)> windows[] = {
        {"FormXgChuLi", MainWindow},
        {"FormXgFenXi", GraphWindow},
        {"FormXgDuoYuan", MultivariateWindow},
        {"FormXgHunYuan", CombinedWindow},
        {"FormFangCheng", EquationWindow},
        {"FormTongJi", StatisticsWindow},
        {"FormWuCha", ErrorReportWindow},
        {"FormHanShuJSQ", CalculatorWindow},
        {"FormTest", TimingWindow},
        {"FormZhiShi", KnowledgeWindow},
        {"FormNonlinearFit", NonlinearWindow},
        {"FigureExportDialog", FigureExportDialog},
    };
    const Controls controls(window);
    for (const auto& [name, reach] : windows)
        if (window.objectName() == QLatin1String(name))
            reach(controls);
    // Runs for every window, whether or not an entry matched, and after the names given by the
    // table's function.
    NameSpacedCaptions(window);
}

} // namespace tabulix
