// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/graphwindow.h"

#include "analysis/graphcontrols.h"
#include "analysis/graphsigma.h"
#include "analysis/mainwindowrules.h"
#include "core/crlf.h"
#include "drawing/graphfigure.h"
#include "drawing/graphpainter.h"
#include "regression/rankingreport.h"
#include "regression/statisticstexts.h"
#include "ui/nonlinearwindow.h"
#include "ui/platform/prompts.h"
#include "ui/platform/waitpointer.h"
#include "ui/widgets/accuracystrip.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/figurecontrols.h"
#include "ui/widgets/graphexport.h"
#include "ui/widgets/graphview.h"
#include "ui/widgets/pushbutton.h"
#include "ui/widgets/reportexport.h"
#include "ui/widgets/statisticspanel.h"
#include "ui/widgets/toolwindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include <optional>
#include <utility>

namespace tabulix {
namespace {

// The colours that mark the report's flagged blocks: a fit whose figures cannot be trusted,
// and a two-branch fit whose printed formula gives another R.
const QColor UntrustedColour(0xC0, 0x50, 0x00);
const QColor BranchesColour(0x70, 0x30, 0xB0);

// The picture box: the picture's size in pixels at the design's 15 twips a pixel.
const QSize PictureSize(static_cast<int>(GraphPictureWidth / TwipsPerPixel),
                        static_cast<int>(GraphPictureHeight / TwipsPerPixel));

// Wide enough for a 15-digit value.
constexpr int NumberBoxWidth = 150;

// A check box's caption and colour in each state; the captions are translated when shown.
struct CheckCaptions {
    // Untranslated source text, wrapped in QT_TRANSLATE_NOOP where the tables below fill it in, so
    // that the translation tools find it while the lookup waits until a caption is shown.
    const char* checked;
    // In the tables below red marks the state a box does not start in. The order box starts
    // unticked and turns red when ticked; the curve box starts ticked and turns red when cleared.
    bool checkedRed;
    const char* unchecked;
    bool uncheckedRed;
};

// Looks the text up in the translation context of FormXgFenXi, the same context that the
// QT_TRANSLATE_NOOP entries name. With different contexts the lookup would miss and the source
// text would show.
QString Caption(const char* text)
{
    return FormXgFenXi::tr(text);
}

// Takes the state from the box itself, so it has to run after the state has changed. The toggled
// handlers do that; load calls some of them directly for boxes whose starting state sends no
// signal.
void ShowCheckCaption(QCheckBox& box, const CheckCaptions& captions)
{
    const bool checked = box.isChecked();
    box.setText(Caption(checked ? captions.checked : captions.unchecked));
    const bool red = checked ? captions.checkedRed : captions.uncheckedRed;
    // Black is set explicitly because the new style sheet replaces the previous one, which takes
    // away the red of the other state.
    box.setStyleSheet(red ? QStringLiteral("color: red;") : QStringLiteral("color: black;"));
}

// clang-format off
const CheckCaptions OrderCaptions{QT_TRANSLATE_NOOP("tabulix::FormXgFenXi", " 对调原始数据顺序"), true, QT_TRANSLATE_NOOP("tabulix::FormXgFenXi", " 原始数据正常顺序"), false};
const CheckCaptions AxisTitleCaptions{QT_TRANSLATE_NOOP("tabulix::FormXgFenXi", " 轴旁显示数轴标题"), false, QT_TRANSLATE_NOOP("tabulix::FormXgFenXi", " 不用显示数轴标题"), true};
const CheckCaptions CrossCaptions{QT_TRANSLATE_NOOP("tabulix::FormXgFenXi", " 在图片中画十字线"), true, QT_TRANSLATE_NOOP("tabulix::FormXgFenXi", " 图片中间无十字线"), false};
const CheckCaptions CurveCaptions{QT_TRANSLATE_NOOP("tabulix::FormXgFenXi", "显曲线"), false, QT_TRANSLATE_NOOP("tabulix::FormXgFenXi", "无曲线"), true};
const CheckCaptions CustomAxisCaptions{QT_TRANSLATE_NOOP("tabulix::FormXgFenXi", "自定轴"), true, QT_TRANSLATE_NOOP("tabulix::FormXgFenXi", "智能化"), false};
const CheckCaptions HandSetCaptions{QT_TRANSLATE_NOOP("tabulix::FormXgFenXi", "定参数"), true, QT_TRANSLATE_NOOP("tabulix::FormXgFenXi", "智能化"), false};
// clang-format on

QPushButton* MakeNudgeButton(const QString& name, const QString& caption, const QString& tooltip,
                             QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setToolTip(tooltip);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in a number box
    // could then press one of these and change a value.
    button->setAutoDefault(false);
    button->setCursor(Qt::PointingHandCursor);
    button->setFixedWidth(30);
    return button;
}

// The fixed lists get their items while the controls are being built, before connectControls runs,
// so filling them calls none of this window's handlers.
QComboBox* MakeItemList(const QString& name, const QString& tooltip, const QStringList& items,
                        QWidget* parent)
{
    QComboBox* list = MakeList(name, tooltip, parent);
    list->addItems(items);
    return list;
}

// The lines of the flagged fits in their colour; the text stays as it is.
void MarkFlaggedLines(QPlainTextEdit& text, const std::vector<FlaggedLine>& lines)
{
    QList<QTextEdit::ExtraSelection> selections;
    for (const FlaggedLine& line : lines) {
        QTextEdit::ExtraSelection selection;
        selection.cursor = QTextCursor(text.document()->findBlockByNumber(line.line));
        // The cursor starts at the beginning of the block; keeping the anchor there while moving
        // to the end selects the whole line. Without KeepAnchor the selection would be empty and
        // nothing would be coloured.
        selection.cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        selection.format.setForeground(line.flag == RankingFlag::Untrusted ? UntrustedColour
                                                                           : BranchesColour);
        selections.append(selection);
    }
    // Replaces the whole set of earlier selections, so marks from a previous report disappear,
    // also when the new list is empty.
    text.setExtraSelections(selections);
}

// Read-only rather than disabled: the value can still be selected and copied, and the program can
// still write to the box with setText, as showDrawing does after a drawing.
void SetLocked(QLineEdit& box, bool locked)
{
    box.setReadOnly(locked);
}

} // namespace

// The order of the steps matters. connectControls needs the widgets that buildControls makes, and
// load relies on the connections, since ticking a box or choosing an entry there runs the handlers
// that lock boxes and fill in texts. load also makes the first drawing.
FormXgFenXi::FormXgFenXi(Prompts& prompts, const SharedSettings& settings, QWidget* parent, DayClock clock,
                         std::function<QDate()> today)
    : QDialog(parent), m_prompts(prompts), m_settings(settings), m_clock(std::move(clock)),
      m_today(std::move(today))
{
    SetUpToolWindow(*this, QStringLiteral("FormXgFenXi"), QStringLiteral(" Tabulix"));
    buildControls();
    connectControls();
    FinishToolWindow(*this);
    load();
}

const GraphPicture& FormXgFenXi::picture() const
{
    return m_pictSC->picture();
}

const Figure& FormXgFenXi::figure() const
{
    return m_pictSC->figure();
}

void FormXgFenXi::buildControls()
{
    // Created before the rest because buildTitleRow asks it for its toggle button, although the
    // panel itself takes the last place in the layout.
    m_statistics = new StatisticsPanel(m_prompts, this);
    auto* left = new QVBoxLayout;
    left->addLayout(buildTitleRow());
    left->addWidget(buildPicture());
    m_textShow = MakeTextBox(QStringLiteral("TextShow"), {}, this);
    // Read-only, without a frame and with a transparent background it looks like a label, yet its
    // text can still be selected and copied.
    m_textShow->setReadOnly(true);
    m_textShow->setFrame(false);
    m_textShow->setAlignment(Qt::AlignCenter);
    m_textShow->setStyleSheet(QStringLiteral("background: transparent;"));
    left->addWidget(m_textShow);
    m_accuracy = new AccuracyStrip(this);
    left->addWidget(m_accuracy);

    auto* right = new QVBoxLayout;
    right->addLayout(buildSettings());
    right->addStretch(1);
    right->addLayout(buildButtons());

    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addSpacing(10);
    columns->addLayout(right);
    // The program's own controls in a row of their own under the window's, which keep their
    // places; the statistics panel opens below everything else, so that it covers nothing.
    m_figureControls = new FigureControls(this);
    // Constructed with the window as its parent, this becomes the window's own layout. The layouts
    // nested in it are taken over as they are added, and their widgets are arranged through it.
    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins(12, 10, 12, 10);
    whole->addLayout(columns);
    whole->addWidget(m_figureControls);
    whole->addWidget(m_statistics);
}

QLayout* FormXgFenXi::buildTitleRow()
{
    m_labelName = MakeLabel(QStringLiteral("LabelName"), tr("图解一元相关性分析"), this);
    QFont titleFont = m_labelName->font();
    titleFont.setPointSize(16);
    titleFont.setBold(true);
    m_labelName->setFont(titleFont);
    m_labelName->setToolTip(MakerPageTooltip());
    m_labelName->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal, so the window watches the label's events; eventFilter turns
    // a mouse release on it into a change of background.
    m_labelName->installEventFilter(this);

    m_textBT = MakeTextBox(QStringLiteral("TextBT"), tr("数值相关性分析"), this);
    // The limit also holds for setText: a longer title set by load or functionChosen is cut to its
    // first 50 characters.
    m_textBT->setMaxLength(50);
    m_textBT->setMinimumWidth(320);

    // Our own button sits in the row's free middle, so that nothing given moves.
    m_nonlinearFit = new PushButton(QStringLiteral("NonlinearFitButton"), tr("非线性拟合…"), this);
    m_nonlinearFit->setToolTip(tr("本程序附加：用这些点做非线性最小二乘拟合"));
    m_nonlinearFit->setAutoDefault(false);

    auto* row = new QHBoxLayout;
    row->addWidget(m_labelName);
    row->addSpacing(16);
    row->addWidget(m_statistics->toggleButton(this));
    row->addStretch(1);
    row->addWidget(m_nonlinearFit);
    row->addSpacing(16);
    row->addWidget(MakeLabel(QStringLiteral("LabelZSB"), tr("绘图标题："), this));
    row->addWidget(m_textBT);
    return row;
}

QWidget* FormXgFenXi::buildPicture()
{
    m_pictSC = new GraphView(this);
    m_pictSC->setObjectName(QStringLiteral("PictSC"));
    // Has to come before the report panel is placed, because the panel's rectangle is worked out
    // from the size the view has at that moment.
    m_pictSC->setFixedSize(PictureSize);
    m_frameRead = buildReportPanel(m_pictSC);
    // The panel is a child of the picture and lies over it outside any layout, so its place is set
    // by hand. That is enough because the view's size is fixed. The margins leave the panel 48
    // pixels narrower and 32 pixels lower than the picture.
    m_frameRead->setGeometry(m_pictSC->rect().adjusted(24, 16, -24, -16));
    // A child that is not hidden explicitly would appear together with the window and cover the
    // picture; rankingClicked shows it when it is wanted.
    m_frameRead->hide();
    return m_pictSC;
}

QFrame* FormXgFenXi::buildReportPanel(QWidget* parent)
{
    QFrame* frame = MakeFrame(QStringLiteral("FrameRead"), parent);
    // The frame lies on top of the picture, which would show through between its controls if the
    // background were not filled.
    frame->setAutoFillBackground(true);
    auto* caption = MakeLabel(QStringLiteral("FrameRead_caption"), tr(" 分析成果 "), frame);
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);

    m_rankingTable = new QPlainTextEdit(frame);
    m_rankingTable->setObjectName(QStringLiteral("RankingAiccTable"));
    m_rankingTable->setReadOnly(true);
    // An unwrapped line keeps its columns under those of the lines above; long lines are reached
    // by scrolling sideways.
    m_rankingTable->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_rankingTable->setToolTip(tr("本程序附加的统计排序：各函数按所列公式的 AICc 排列，不属于下面的报告"));
    QLabel* legend = MakeLabel(
        QStringLiteral("RankingColourLegend"),
        tr("下面的报告中，本程序以颜色标出：橙色 ⚠ 拟合数值不可信；紫色 ± 所列公式的 R 与所示不同。"), frame);

    m_textRead = new QPlainTextEdit(frame);
    m_textRead->setObjectName(QStringLiteral("TextRead"));
    m_textRead->setReadOnly(true);
    m_textRead->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_textRead->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont reportFont = m_textRead->font();
    reportFont.setFamily(ReportFontFamily());
    m_textRead->setFont(reportFont);
    m_rankingTable->setFont(reportFont);

    m_labelMiao = MakeLabel(QStringLiteral("LabelMiao"), QStringLiteral("00000"), frame);
    m_dcButPrRead = new PushButton(QStringLiteral("dcButPrRead"), tr("打印--相关分析报告"), frame);
    // There is nothing to print until rankingClicked has stored a report; it enables the button at
    // its end and disables it again while a new report is being made.
    m_dcButPrRead->setEnabled(false);
    m_dcButYinCang = new PushButton(QStringLiteral("dcButYinCang"), tr("关闭--相关分析报告"), frame);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_labelMiao);
    bottom->addStretch(1);
    bottom->addWidget(m_dcButPrRead);
    bottom->addWidget(m_dcButYinCang);

    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(caption);
    // The stretch factors 2 here and 3 for the report share the free height: of 500 spare pixels,
    // about 200 go to the ranking table and 300 to the report.
    layout->addWidget(m_rankingTable, 2);
    layout->addWidget(legend);
    layout->addWidget(m_textRead, 3);
    layout->addLayout(bottom);
    return frame;
}

// Lays out a grid of four columns. In the number rows these are the caption, the button that
// lowers the value, the box and the button that raises it; other rows let one control span several
// columns.
QLayout* FormXgFenXi::buildSettings()
{
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(4);
    // The next free row. A row's last control advances it, so a caption and its field share the
    // same number. addAxisRows and addParameterRows take it by reference and leave it at the row
    // after theirs.
    int row = 0;

    m_textSuBT = MakeTextBox(QStringLiteral("TextSuBT"), {}, this);
    m_textSuBT->setMaxLength(20);
    grid->addWidget(MakeLabel(QStringLiteral("LabelSuBT"), tr("竖轴标题"), this), row, 0);
    grid->addWidget(m_textSuBT, row++, 1, 1, 3);
    m_textHengBT = MakeTextBox(QStringLiteral("TextHengBT"), {}, this);
    m_textHengBT->setMaxLength(20);
    grid->addWidget(MakeLabel(QStringLiteral("LabelHengBT"), tr("横轴标题"), this), row, 0);
    grid->addWidget(m_textHengBT, row++, 1, 1, 3);

    const QString countTip = tr("原始数据的行数（组数）");
    m_labelFn01 = MakeLabel(QStringLiteral("LabelFn01"), tr("共有"), this);
    m_labelQn = MakeLabel(QStringLiteral("LabelQn"), QStringLiteral("0"), this);
    m_labelFn02 = MakeLabel(QStringLiteral("LabelFn02"), tr("组原始数据"), this);
    auto* count = new QHBoxLayout;
    for (QLabel* label : {m_labelFn01, m_labelQn, m_labelFn02}) {
        label->setToolTip(countTip);
        count->addWidget(label);
    }
    m_labelQn->setStyleSheet(QStringLiteral("color: blue;"));
    count->addStretch(1);
    grid->addLayout(count, row++, 0, 1, 4);

    m_checkShunXu = MakeCheck(QStringLiteral("CheckShunXu"), Caption(OrderCaptions.unchecked), false, this,
                              tr("是否调换原始数据的顺序"));
    grid->addWidget(m_checkShunXu, row++, 0, 1, 4);

    const QString multipleTip = tr("数轴的长度是原始数据极值的倍数");
    QLabel* labelBS = MakeLabel(QStringLiteral("LabelBS"), tr("数轴倍数"), this);
    labelBS->setToolTip(multipleTip);
    m_comboBS = MakeItemList(QStringLiteral("ComboBS"), multipleTip, AxisMultipleItems(), this);
    grid->addWidget(labelBS, row, 0);
    grid->addWidget(m_comboBS, row++, 1, 1, 3);

    m_checkZhouMing = MakeCheck(QStringLiteral("CheckZhouMing"), Caption(AxisTitleCaptions.checked), true,
                                this, tr("是否在轴旁显示数轴标题"));
    grid->addWidget(m_checkZhouMing, row++, 0, 1, 4);
    m_checkLianXian = MakeCheck(QStringLiteral("CheckLianXian"), Caption(CrossCaptions.unchecked), false,
                                this, tr("输出图件中是否有中心十字线"));
    grid->addWidget(m_checkLianXian, row++, 0, 1, 4);

    addAxisRows(*grid, row, true);
    addAxisRows(*grid, row, false);

    m_checkHanShu = MakeCheck(QStringLiteral("CheckHanShu"), Caption(CurveCaptions.checked), true, this,
                              tr("是否在图内显示拟合函数曲线"));
    // Left empty here, unlike the other lists; load fills it from the curve catalogue once the
    // handlers are connected.
    m_comboFx = MakeList(QStringLiteral("ComboFx"), tr("常规函数的类型"), this);
    m_comboFx->setStyleSheet(QStringLiteral("QComboBox { color: blue; }"));
    m_comboFx->setMaxVisibleItems(CurveCount);
    grid->addWidget(m_checkHanShu, row, 0);
    grid->addWidget(m_comboFx, row++, 1, 1, 3);
    m_labelFx = MakeLabel(QStringLiteral("LabelFx"), QStringLiteral("Fx = A + B * X"), this);
    m_labelFx->setToolTip(tr("常规函数的表达式"));
    grid->addWidget(m_labelFx, row++, 0, 1, 4);

    m_checkCs = MakeCheck(QStringLiteral("CheckCs"), Caption(HandSetCaptions.unchecked), false, this,
                          tr("是否可手动调节参数值"));
    m_comboDieJia = MakeItemList(QStringLiteral("ComboDieJia"),
                                 tr("是否在非线性函数值上，叠加设定的线性函数"), LinearTermItems(), this);
    grid->addWidget(m_checkCs, row, 0);
    grid->addWidget(m_comboDieJia, row++, 1, 1, 3);
    addParameterRows(*grid, row);
    // Spare width goes to the column with the number boxes, so the nudge buttons beside them stay
    // narrow.
    grid->setColumnStretch(2, 1);
    return grid;
}

// Adds three rows for one axis: the divisions with the custom box, then the upper end, then the
// lower end. The object names grow from the axis letter: the vertical axis gets ComboYG, CheckYo,
// TextY9 and TextYo, the horizontal one the same names with X.
void FormXgFenXi::addAxisRows(QGridLayout& grid, int& row, bool vertical)
{
    const QString axis = vertical ? QStringLiteral("Y") : QStringLiteral("X");
    QLabel* label =
        MakeLabel(QStringLiteral("Label") + axis + axis, vertical ? tr("竖轴") : tr("横轴"), this);
    QComboBox* divisions =
        MakeItemList(QStringLiteral("Combo") + axis + QStringLiteral("G"),
                     vertical ? tr("坐标轴的竖线上，分成多少个小格") : tr("坐标轴的横线上，分成多少个小格"),
                     AxisDivisionItems(), this);
    QCheckBox* custom =
        MakeCheck(QStringLiteral("Check") + axis + QStringLiteral("o"), Caption(CustomAxisCaptions.unchecked),
                  false, this, tr("是否可手动调节起点的参数值"));
    grid.addWidget(label, row, 0);
    grid.addWidget(divisions, row, 1, 1, 2);
    grid.addWidget(custom, row++, 3);
    const AxisEnd high = addAxisEnd(grid, row++, vertical ? tr("上") : tr("右"), axis + QStringLiteral("9"),
                                    vertical ? tr("竖轴的最大值") : tr("横轴的最大值"));
    const AxisEnd low = addAxisEnd(grid, row++, vertical ? tr("下") : tr("左"), axis + QStringLiteral("o"),
                                   vertical ? tr("竖轴的最小值") : tr("横轴的最小值"));
    // Keeps the pointers under the members of the axis just built. An AxisEnd holds plain widget
    // pointers, so copying it still refers to the same controls, which belong to the window as
    // their parent.
    if (vertical) {
        m_comboYG = divisions;
        m_checkYo = custom;
        m_y9 = high;
        m_yo = low;
    } else {
        m_comboXG = divisions;
        m_checkXo = custom;
        m_x9 = high;
        m_xo = low;
    }
}

FormXgFenXi::AxisEnd FormXgFenXi::addAxisEnd(QGridLayout& grid, int row, const QString& letter,
                                             const QString& name, const QString& boxTip)
{
    // The last character of the name tells which end this is: Y9 and X9 are upper ends, Yo and Xo
    // lower ones. The choice decides the wording of the two button tooltips.
    const bool upper = name.endsWith(u'9');
    AxisEnd end;
    // Each button is named after its end plus a suffix, so Y9 gives CommY9Xiao here and CommY9Da
    // for the opposite button, with TextY9 between them.
    end.down = MakeNudgeButton(QStringLiteral("Comm") + name + QStringLiteral("Xiao"), QStringLiteral("《"),
                               upper ? tr("把终点值再减少一个格宽") : tr("把起点值再减少一个格宽"), this);
    end.box = MakeTextBox(QStringLiteral("Text") + name, {}, this);
    end.box->setMinimumWidth(NumberBoxWidth);
    end.box->setToolTip(boxTip);
    end.up = MakeNudgeButton(QStringLiteral("Comm") + name + QStringLiteral("Da"), QStringLiteral("》"),
                             upper ? tr("把终点值再增加一个格宽") : tr("把起点值再增加一个格宽"), this);
    grid.addWidget(MakeLabel(QStringLiteral("Label") + name, letter, this), row, 0, Qt::AlignRight);
    grid.addWidget(end.down, row, 1);
    grid.addWidget(end.box, row, 2);
    grid.addWidget(end.up, row, 3, Qt::AlignLeft);
    return end;
}

// Makes the rows for A to D. The index 0 to 3 used here is the one under which functionChosen,
// readDrawing and showDrawing later address the same parameter, so the order of the letters must
// stay in step with the order of the texts they exchange.
void FormXgFenXi::addParameterRows(QGridLayout& grid, int& row)
{
    const QString letters = QStringLiteral("ABCD");
    for (int i = 0; i < 4; ++i) {
        const QString letter = letters.at(i);
        QLabel* label = MakeLabel(ControlArrayName("LabelCS", i), letter, this);
        QPushButton* down =
            MakeNudgeButton(ControlArrayName("CommMin", i), QStringLiteral("《"), tr("减小 10%"), this);
        QLineEdit* box = MakeTextBox(ControlArrayName("TextCS", i), {}, this);
        box->setMinimumWidth(NumberBoxWidth);
        box->setToolTip(tr("参数 %1").arg(letter));
        QPushButton* up =
            MakeNudgeButton(ControlArrayName("CommMax", i), QStringLiteral("》"), tr("增大 10%"), this);
        // functionChosen hides these three for a parameter that the chosen function does not show;
        // holding their place stops the grid from shifting. The letter's label is not among them
        // and stays visible.
        for (QWidget* widget : std::initializer_list<QWidget*>{down, box, up})
            KeepPlaceWhenHidden(*widget);
        grid.addWidget(label, row, 0, Qt::AlignRight);
        grid.addWidget(down, row, 1);
        grid.addWidget(box, row, 2);
        grid.addWidget(up, row++, 3, Qt::AlignLeft);
        At(m_commMin, i) = down;
        At(m_textCS, i) = box;
        At(m_commMax, i) = up;
    }
}

QLayout* FormXgFenXi::buildButtons()
{
    m_dcButFenXi = new PushButton(QStringLiteral("dcButFenXi"), tr("执行数据分析"), this);
    m_dcButRead = new PushButton(QStringLiteral("dcButRead"), tr("函数逐项分析"), this);
    m_dcButRead->setToolTip(tr("查看综合相关分析报告"));
    m_dcButPrint = new PushButton(QStringLiteral("dcButPrint"), tr("精细打印图片"), this);
    m_dcButPrint->setToolTip(tr("最好设置打印机为 A4 纸横排"));
    m_dcButExit = new PushButton(QStringLiteral("dcButExit"), tr("关 闭 窗 体"), this);
    m_dcButExit->setToolTip(tr("关闭该窗体"));
    auto* grid = new QGridLayout;
    int position = 0;
    for (QPushButton* button : {m_dcButFenXi, m_dcButRead, m_dcButPrint, m_dcButExit}) {
        button->setMinimumHeight(30);
        // Fills a grid two buttons wide, row by row: positions 0 and 1 go to the first row, and
        // position 2 gives row 1, column 0.
        grid->addWidget(button, position / 2, position % 2);
        ++position;
    }
    return grid;
}

// Most controls take effect at the next drawing: their handlers update captions, boxes and locks,
// and readDrawing collects the result when draw runs. The figure controls are the exception, as
// they go straight to showFigure.
void FormXgFenXi::connectControls()
{
    connect(m_dcButFenXi, &QPushButton::clicked, this, &FormXgFenXi::draw);
    connect(m_dcButRead, &QPushButton::clicked, this, &FormXgFenXi::rankingClicked);
    connect(m_dcButYinCang, &QPushButton::clicked, m_frameRead, &QWidget::hide);
    connect(m_dcButExit, &QPushButton::clicked, this, &QDialog::close);
    connect(m_nonlinearFit, &QPushButton::clicked, this, &FormXgFenXi::nonlinearFitClicked);
    // The export gets functions instead of finished values, so that a figure, a proposal or an
    // offer is made from the drawing and the controls as they stand when it is asked for.
    AttachFigureExport(*m_dcButPrint, m_prompts,
                       {[this]() -> const Figure& { return figure(); },
                        [this](const FigureExportChoice& choice) { return exportedFigure(choice); },
                        [this] { return proposedExport(); }, [this] { return exportOffer(); }});
    // Rebuilds the figure from the stored drawing without fitting again, so changes of style or
    // overlays leave the numbers in the window alone.
    connect(m_figureControls, &FigureControls::changed, this, &FormXgFenXi::showFigure);
    // The report is fetched through a function for the same reason: m_report is still empty now
    // and is replaced by each finished ranking.
    AttachReportExport(
        *m_dcButPrRead, m_prompts, [this] { return m_report; }, tr("相关分析报告.txt"));

    connect(m_checkShunXu, &QCheckBox::toggled, this, &FormXgFenXi::orderClicked);
    // This box and the next two change nothing but their own caption when toggled; readDrawing
    // reads their state, so the picture follows at the next drawing.
    connect(m_checkZhouMing, &QCheckBox::toggled, this,
            [this] { ShowCheckCaption(*m_checkZhouMing, AxisTitleCaptions); });
    connect(m_checkLianXian, &QCheckBox::toggled, this,
            [this] { ShowCheckCaption(*m_checkLianXian, CrossCaptions); });
    connect(m_checkHanShu, &QCheckBox::toggled, this,
            [this] { ShowCheckCaption(*m_checkHanShu, CurveCaptions); });
    connect(m_checkYo, &QCheckBox::toggled, this, [this] { customAxisToggled(true); });
    connect(m_checkXo, &QCheckBox::toggled, this, [this] { customAxisToggled(false); });
    connect(m_checkCs, &QCheckBox::toggled, this, &FormXgFenXi::handSetToggled);
    // Both lists share one handler, which reads the two positions itself; Qt drops the index that
    // the signal carries.
    connect(m_comboFx, &QComboBox::currentIndexChanged, this, &FormXgFenXi::functionChosen);
    connect(m_comboDieJia, &QComboBox::currentIndexChanged, this, &FormXgFenXi::functionChosen);

    // Connects one button to one box. The inner lambda copies the pointer and the direction
    // because it outlives this call, and the window as context object ends the connection when the
    // window goes. A click rewrites the text and leaves the picture for the next drawing.
    const auto nudge = [this](QPushButton* button, QLineEdit* box, Nudge direction) {
        connect(button, &QPushButton::clicked, this,
                [box, direction] { box->setText(NudgedText(box->text(), direction)); });
    };
    for (const AxisEnd& end : {m_y9, m_yo, m_x9, m_xo}) {
        nudge(end.down, end.box, Nudge::Down);
        nudge(end.up, end.box, Nudge::Up);
    }
    for (std::size_t i = 0; i < 4; ++i) {
        nudge(m_commMin[i], m_textCS[i], Nudge::Down);
        nudge(m_commMax[i], m_textCS[i], Nudge::Up);
    }
}

// Sets the starting state common to both modes first, then branches on whether the selection has
// points: with points the window analyses data, without them it is a viewer of functions with axes
// and parameters set by hand. The order within each branch matters, since handlers overwrite
// titles and boxes.
void FormXgFenXi::load()
{
    // The handlers are already connected here. The first entry added to the empty list becomes the
    // current one, so functionChosen may run before the points are loaded.
    for (const CurveFunction& function : CurveCatalogue())
        m_comboFx->addItem(ShownName(function));
    // Called directly because the custom boxes start unticked and no toggled signal arrives;
    // without these calls the axis boxes would stay editable and their captions without a set
    // colour. The same goes for handSetToggled.
    customAxisToggled(true);
    customAxisToggled(false);
    handSetToggled();
    m_comboBS->setCurrentIndex(DefaultAxisMultipleIndex);
    m_comboYG->setCurrentIndex(DefaultAxisDivisionIndex);
    m_comboXG->setCurrentIndex(DefaultAxisDivisionIndex);
    m_comboDieJia->setCurrentIndex(DefaultLinearTermIndex);
    m_comboFx->setCurrentIndex(1);
    // The points are not loaded until orderClicked, so the axis texts this puts in the boxes are
    // provisional; the drawing at the end writes all four again.
    functionChosen();
    // Loads the points and writes the axis titles and the count. It has to come before the
    // branches below, which read m_points.n or replace those titles.
    orderClicked();

    const OneVariableSelection& selection = m_settings.Selection;
    if (selection.PointCount > 0) {
        m_dataMode = true;
        std::vector<std::pair<int, QString>> columns;
        // Each column's number travels with its name: the figure controls give the number back,
        // and sigmaOf uses it to find the column in the selection.
        for (const SelectionColumn& column : selection.Columns)
            columns.emplace_back(column.column, column.name);
        m_figureControls->setSigmaColumns(columns);
        m_dcButFenXi->setText(tr("执行数据分析"));
        m_dcButRead->setEnabled(true);
        m_labelQn->setText(QString::number(m_points.n));
        m_labelName->setText(tr("图解一元相关分析"));
        // Set after functionChosen has run, because that can put a title of its own in the same
        // box.
        m_textBT->setText(DataModeTitle(selection.AnalysisTitle));
    } else {
        // Has to be set before functionChosen and draw run below, as both pass the mode on in
        // their requests.
        m_dataMode = false;
        m_nonlinearFit->setEnabled(false);
        m_dcButFenXi->setText(tr("显示函数图形"));
        m_dcButRead->setEnabled(false);
        m_statistics->toggleButton(this)->setEnabled(false);
        m_labelQn->setText(QStringLiteral("0"));
        m_labelName->setText(tr("图解一元函数"));
        m_textBT->setText(ViewerTitle(selection.AnalysisTitle));
        m_textSuBT->setText(ViewerAxisName(selection.YName, QStringLiteral("Y")));
        m_textHengBT->setText(ViewerAxisName(selection.XName, QStringLiteral("X")));
        for (QLabel* label : {m_labelFn01, m_labelQn, m_labelFn02})
            label->hide();
        m_comboBS->setEnabled(false);
        m_checkShunXu->setEnabled(false);
        for (QCheckBox* box : {m_checkYo, m_checkXo, m_checkCs}) {
            // Ticking sends toggled, whose handlers unlock the axis and parameter boxes; disabling
            // afterwards keeps the user from leaving this state. It has to follow orderClicked,
            // which clears the two axis boxes.
            box->setChecked(true);
            box->setEnabled(false);
        }
        m_comboBS->setCurrentIndex(ViewerAxisMultipleIndex);
        m_comboDieJia->setCurrentIndex(ViewerLinearTermIndex);
        m_comboFx->setCurrentIndex(2);
        // Called outright so that the formula, parameters and axes are filled in even if the index
        // did not change and no signal came. A title supplied with the function replaces the one
        // set above.
        functionChosen();
    }
    m_dcButFenXi->setFocus();
    // Comes last because it reads the controls set above. As load runs in the constructor, the
    // picture is ready before the window is shown, and messages from this drawing also appear
    // before it.
    draw();
}

// The fit receives the points as currently loaded. Ticking the order box has already reloaded them
// with the axes exchanged, so the two columns are exchanged here as well: ticked, the selection's
// X column is passed for the vertical values.
void FormXgFenXi::nonlinearFitClicked()
{
    const OneVariableSelection& selection = m_settings.Selection;
    const bool swapped = m_checkShunXu->isChecked();
    ShowToolWindow(
        new FormNonlinearFit(m_prompts,
                             NonlinearDataOfPoints(m_points, swapped ? selection.XColumn : selection.YColumn,
                                                   swapped ? selection.YColumn : selection.XColumn),
                             this));
}

void FormXgFenXi::loadPoints()
{
    m_points = LoadGraphPoints(m_settings.Selection, m_checkShunXu->isChecked());
    // readDrawing passes this value on as previousT; clearing it keeps a value from a fit to the
    // former points out of the next drawing.
    m_T = 0;
}

// Replaces the axis titles with the names of the newly loaded points, including titles the user
// has typed. It does not draw: the picture keeps the copied points of the last drawing until draw
// runs.
void FormXgFenXi::orderClicked()
{
    ShowCheckCaption(*m_checkShunXu, OrderCaptions);
    loadPoints();
    m_textSuBT->setText(m_points.YName);
    m_textHengBT->setText(m_points.XName);
    m_labelQn->setText(QString::number(m_points.n));
    // Limits entered for the former order belong to the other variable. Clearing a ticked box also
    // runs customAxisToggled, which locks its two ends again.
    m_checkYo->setChecked(false);
    m_checkXo->setChecked(false);
}

// Sends the list positions, the mode and the data's extremes to ChooseGraphFunction and writes the
// answer into the controls. It does not draw, so the new function appears in the picture at the
// next drawing.
void FormXgFenXi::functionChosen()
{
    FunctionChoiceRequest request;
    // A list without a selection reports -1, which is raised to 0, the first function.
    request.listPosition = std::max(0, m_comboFx->currentIndex());
    request.linearTerm = LinearTermOfItem(m_comboDieJia->currentIndex());
    request.dataMode = m_dataMode;
    request.customY = m_checkYo->isChecked();
    request.customX = m_checkXo->isChecked();
    request.yMin = m_points.YMin;
    request.yMax = m_points.YMax;
    request.xMin = m_points.XMin;
    request.xMax = m_points.XMax;
    const FunctionChoice choice = ChooseGraphFunction(request);

    m_labelFx->setText(choice.formula);
    for (std::size_t i = 0; i < 4; ++i) {
        m_commMin[i]->setVisible(choice.visible[i]);
        m_textCS[i]->setVisible(choice.visible[i]);
        m_commMax[i]->setVisible(choice.visible[i]);
        // Written for hidden parameters too, so all four boxes hold the texts of the new choice.
        // Values the user entered for the previous function are overwritten.
        m_textCS[i]->setText(choice.texts[i]);
    }
    // The limits are optional for each axis separately; when an axis has none, its two boxes keep
    // their present text.
    if (choice.y) {
        m_yo.box->setText(choice.y->low);
        m_y9.box->setText(choice.y->high);
    }
    if (choice.x) {
        m_xo.box->setText(choice.x->low);
        m_x9.box->setText(choice.x->high);
    }
    if (choice.title)
        m_textBT->setText(*choice.title);
}

void FormXgFenXi::customAxisToggled(bool vertical)
{
    QCheckBox& box = vertical ? *m_checkYo : *m_checkXo;
    ShowCheckCaption(box, CustomAxisCaptions);
    const bool custom = box.isChecked();
    // Both branches build an array of two ends, so the conditional has a single type, and the loop
    // keeps the temporary array alive until it finishes.
    for (const AxisEnd& end : vertical ? std::array{m_y9, m_yo} : std::array{m_x9, m_xo}) {
        end.down->setEnabled(custom);
        end.up->setEnabled(custom);
        SetLocked(*end.box, !custom);
    }
}

// Decides whether the parameters can be changed by hand; whether they are visible is
// functionChosen's decision. The two are independent, so a hidden parameter is enabled and locked
// along with the others.
void FormXgFenXi::handSetToggled()
{
    ShowCheckCaption(*m_checkCs, HandSetCaptions);
    const bool handSet = m_checkCs->isChecked();
    for (std::size_t i = 0; i < 4; ++i) {
        m_commMin[i]->setEnabled(handSet);
        m_commMax[i]->setEnabled(handSet);
        SetLocked(*m_textCS[i], !handSet);
    }
}

// Collects the state of the controls without changing any. Limits, divisions and parameters go in
// as the text shown, so DrawGraph receives what the user typed, unfinished numbers included.
GraphDrawingRequest FormXgFenXi::readDrawing() const
{
    GraphDrawingRequest request;
    GraphAxisControls& axes = request.axisControls;
    axes.multiple = m_comboBS->currentText();
    axes.yDivisions = m_comboYG->currentText();
    axes.xDivisions = m_comboXG->currentText();
    axes.yLow = m_yo.box->text();
    axes.yHigh = m_y9.box->text();
    axes.xLow = m_xo.box->text();
    axes.xHigh = m_x9.box->text();
    axes.customY = m_checkYo->isChecked();
    axes.customX = m_checkXo->isChecked();
    axes.dataMode = m_dataMode;
    axes.yMin = m_points.YMin;
    axes.yMax = m_points.YMax;
    axes.xMin = m_points.XMin;
    axes.xMax = m_points.XMax;
    // Points at the window's live points, which a change of order reloads; draw redirects the
    // pointer to its own copy before it keeps the request. A null pointer means there is no data,
    // as in the function viewer.
    request.points = m_dataMode ? &m_points : nullptr;
    request.index = std::max(0, m_comboFx->currentIndex());
    request.linearTerm = LinearTermOfItem(m_comboDieJia->currentIndex());
    request.handSet = m_checkCs->isChecked();
    for (std::size_t i = 0; i < 4; ++i)
        request.parameterTexts[i] = m_textCS[i]->text();
    request.previousT = m_T;
    request.title = m_textBT->text();
    request.verticalTitle = m_textSuBT->text();
    request.horizontalTitle = m_textHengBT->text();
    request.axisTitles = m_checkZhouMing->isChecked();
    request.centreCross = m_checkLianXian->isChecked();
    request.curve = m_checkHanShu->isChecked();
    request.background = m_background;
    request.errorBaseline = m_settings.ErrorBaseline;
    request.errorBaselineText = m_settings.ErrorBaselineText;
    return request;
}

// Takes a snapshot of the controls and points, fits and draws from it, then writes the results
// back to the window. The snapshot stays in m_drawnRequest, m_drawnPoints and m_drawnSwapped, and
// the result in m_drawing, for showFigure and the export to use later.
void FormXgFenXi::draw()
{
    m_frameRead->hide();
    // Held in an optional so that the wait pointer can be ended before the function returns, ahead
    // of the messages.
    std::optional<WaitPointer> wait(std::in_place);
    // The figure is drawn again from this drawing whenever the program's own controls change,
    // with the points as they were drawn.
    m_drawnPoints = m_points;
    // Kept beside the points because the box can be toggled without a new drawing; sigmaOf needs
    // the order that the drawn points have.
    m_drawnSwapped = m_checkShunXu->isChecked();
    m_drawnRequest = readDrawing();
    // Without this the stored request would point at m_points. After the order box is ticked, a
    // mere change of style would then combine the reloaded points with the old fit.
    m_drawnRequest.points = m_dataMode ? &m_drawnPoints : nullptr;
    m_drawing = DrawGraph(m_drawnRequest);
    showDrawing(m_drawing);
    // The boxes come after the hourglass: the drawing is complete when they show.
    wait.reset();
    for (const UserMessage& message : m_drawing.messages)
        m_prompts.inform(this, message);
}

std::optional<FigureSigma> FormXgFenXi::sigmaOf(int column) const
{
    const SelectionColumn* found = FindSelectionColumn(m_settings.Selection, column);
    // The function viewer has no points to give errors to, and a column number not found in the
    // selection counts as no error column.
    if (!m_dataMode || !found)
        return std::nullopt;
    // Ordered by the order of the last drawing rather than by the check box, so that each value
    // stays with its own drawn point.
    return FigureSigma{SigmaInPointOrder(m_settings.Selection, m_drawnSwapped, *found), found->name};
}

FigureChoices FormXgFenXi::figureChoices() const
{
    FigureChoices choices;
    choices.style = m_figureControls->style();
    choices.overlays = m_figureControls->overlays();
    choices.ySigma = sigmaOf(m_figureControls->ySigmaColumn());
    choices.xSigma = sigmaOf(m_figureControls->xSigmaColumn());
    return choices;
}

void FormXgFenXi::showFigure()
{
    const FigureChoices choices = figureChoices();
    const Figure figure = MakeGraphFigure(m_drawnRequest, m_drawing, choices);
    m_pictSC->setFigure(figure);
    // When there is nothing to report, an empty string is shown, which replaces a note left from
    // earlier choices.
    m_figureControls->showNote(MissingOverlaysNote(choices.overlays, figure, m_drawing).value_or(QString()));
}

// Starts from the window's choices so that the error columns carry over, then takes style, look
// and overlays from the export dialog. The figure is built separately and the picture on screen
// does not change.
Figure FormXgFenXi::exportedFigure(const FigureExportChoice& choice) const
{
    FigureChoices choices = figureChoices();
    choices.style = choice.style;
    choices.look = choice.look;
    choices.overlays = choice.overlays;
    return MakeGraphFigure(m_drawnRequest, m_drawing, choices);
}

// Takes just the overlays from the window; the style chosen for the screen is not passed on to the
// proposal.
FigureExportChoice FormXgFenXi::proposedExport() const
{
    return ReportExportChoice(m_figureControls->overlays());
}

FigureExportOffer FormXgFenXi::exportOffer() const
{
    return GraphExportOffer(m_drawing, figureChoices());
}

// Writes the results back into the boxes that readDrawing reads, so the next drawing starts from
// the limits and parameters shown here.
void FormXgFenXi::showDrawing(const GraphDrawing& drawing)
{
    const AxisValueTexts& texts = drawing.axisTexts;
    m_labelQn->setText(QString::number(m_points.n));
    m_yo.box->setText(texts.yLow);
    m_y9.box->setText(texts.yHigh);
    m_xo.box->setText(texts.xLow);
    m_x9.box->setText(texts.xHigh);
    m_yo.box->setToolTip(texts.yLowTip);
    m_xo.box->setToolTip(texts.xLowTip);
    for (QLineEdit* box : {m_yo.box, m_y9.box, m_xo.box, m_x9.box})
        box->setCursorPosition(0);
    // Without a fit, or with a fit that brings no texts, the parameter boxes keep what they hold.
    if (drawing.fit && drawing.fit->parameterTexts) {
        for (std::size_t i = 0; i < 4; ++i) {
            m_textCS[i]->setText((*drawing.fit->parameterTexts)[i]);
            m_textCS[i]->setCursorPosition(0);
        }
    }
    // Kept for the next request's previousT. A drawing without a fit leaves the earlier value in
    // place until loadPoints clears it.
    if (drawing.fit)
        m_T = drawing.fit->T;
    m_textShow->setText(drawing.show);
    // Reads m_drawing and m_drawnRequest, not the parameter, so draw has to store both before it
    // calls this function.
    showFigure();
    // A default notice is passed when there was no fit, so a remark about the previous one does
    // not stay beside the new picture.
    m_accuracy->showNotice(drawing.fit ? FitAccuracyNotice(*drawing.fit) : AccuracyNotice{});
    m_statistics->showStatistics(drawing.fit ? drawing.fit->statistics : std::nullopt,
                                 NoStatisticsForHandSetParameters());
}

// Ranks the functions over the points as loaded now, with the present linear term and order, which
// may differ from those in the picture. The panel opens first, and a refused confirmation closes
// it again with printing left disabled.
void FormXgFenXi::rankingClicked()
{
    m_frameRead->show();
    m_frameRead->raise();
    m_labelMiao->setText(QStringLiteral("00000"));
    m_dcButPrRead->setEnabled(false);
    WaitPointer wait;
    if (RankingNeedsConfirmation(m_points.n) &&
        !m_prompts.askYesNo(this, ProgramMessage(RankingConfirmationQuestion()))) {
        m_frameRead->hide();
        return;
    }
    // Started after the confirmation, so the time the user takes to answer is not counted in the
    // elapsed time.
    const double start = m_clock();
    const CheckedRanking ranking =
        CheckedRankingReport(GraphRankingRequest(m_points, LinearTermOfItem(m_comboDieJia->currentIndex()),
                                                 m_checkShunXu->isChecked(), m_settings, m_today()));
    // The printed report carries the statistics at its head, while the screen shows them in a box
    // of their own and leaves them out of the report text. Hence the text is made twice with
    // different options.
    m_report = ranking.text({.notes = true, .statistics = true, .statisticsFirst = true});
    m_rankingTable->setPlainText(ToLf(ranking.statistics).trimmed());
    // Has to be set before the lines are marked. The marks go by line number within this box, so
    // statistics placed at its head would move every flagged line down.
    m_textRead->setPlainText(ToLf(ranking.text({.notes = true, .statistics = false})));
    MarkFlaggedLines(*m_textRead, RankingFlaggedLines(ranking));
    m_labelMiao->setText(RankingElapsedText(m_clock() - start));
    m_dcButPrRead->setEnabled(true);
}

void FormXgFenXi::backgroundClicked()
{
    // Background is part of the drawing request, so a full drawing follows; it also picks up other
    // control changes that were still waiting for one.
    m_background = ToggledBackground(m_background);
    draw();
}

bool FormXgFenXi::eventFilter(QObject* watched, QEvent* event)
{
    // Reacts to the release of whichever mouse button was used. The event is not consumed: it goes
    // on to QDialog's filter, and the label still receives it if that returns false.
    if (watched == m_labelName && event->type() == QEvent::MouseButtonRelease)
        backgroundClicked();
    return QDialog::eventFilter(watched, event);
}

} // namespace tabulix
