// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/combinedwindow.h"

#include "ui/widgets/toolwindow.h"

#include "core/crlf.h"
#include "regression/statisticstexts.h"
#include "terms/termkinds.h"
#include "ui/platform/prompts.h"
#include "ui/widgets/accuracystrip.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/pushbutton.h"
#include "ui/widgets/statisticspanel.h"
#include "workspace/datamatrix.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace tabulix {

namespace {

// One frame of selectors: Y alone, or a group of three terms with the operators between
// them. operators[t] brings in selectors[t + 1].
struct GroupFrame {
    const char* check;         // translated when shown
    const char16_t* startText; // the expression box before the first choice
    // Positions in m_comboFx and m_comboXZ, which run on across the frames: 0 is Y, 1 to 3 are U,
    // 4 to 6 are V and 7 to 9 are W.
    std::vector<int> selectors;
    // Positions in m_comboFuHao, one fewer than the selectors; Y has a single term and so none.
    std::vector<int> operators;
};

// The table is static, so the returned reference stays valid. It holds source texts and not
// translated ones, marked in the context in which tr() of the window class looks them up. A frame
// number outside 0 to 3 is pulled to the nearest end.
const GroupFrame& GroupFrameAt(int frame)
{
    // clang-format off
    static const GroupFrame frames[] = {
        {QT_TRANSLATE_NOOP("tabulix::FormXgHunYuan", "函数"),         u"Y = X01", {0},       {}},
        {QT_TRANSLATE_NOOP("tabulix::FormXgHunYuan", "第一变量组 U"), u"U = X01", {1, 2, 3}, {0, 1}},
        {QT_TRANSLATE_NOOP("tabulix::FormXgHunYuan", "第二变量组 V"), u"V = X01", {4, 5, 6}, {2, 3}},
        {QT_TRANSLATE_NOOP("tabulix::FormXgHunYuan", "第三变量组 W"), u"W = X01", {7, 8, 9}, {4, 5}},
    };
    // clang-format on
    return frames[std::clamp(frame, 0, 3)];
}

// A read-only box that shows lines of explanation whole, sized to them.
QPlainTextEdit* MakeNote(const QString& name, const QStringList& lines, QWidget* parent)
{
    auto* note = new QPlainTextEdit(JoinCrLf(lines), parent);
    note->setObjectName(name);
    note->setReadOnly(true);
    note->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    note->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Without wrapping, the measured width of a line is the width it needs. The scroll bars are
    // off, so the box has to be large enough for the whole text.
    note->setLineWrapMode(QPlainTextEdit::NoWrap);
    const QFontMetrics metrics(note->font());
    int width = 0;
    for (const QString& line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    // One line more than the text has, plus a margin: two lines get three line heights and 8
    // pixels.
    note->setFixedSize(width + 16, (lines.size() + 1) * metrics.lineSpacing() + 8);
    return note;
}

// No text leaves the box as it was, while an empty text clears it. The cursor goes to the start so
// that a long value shows its beginning.
void ShowOptional(QLineEdit* box, const std::optional<QString>& text)
{
    if (text) {
        box->setText(*text);
        box->setCursorPosition(0);
    }
}

} // namespace

// The order matters: load() fills lists that buildControls() has made, and connectControls() comes
// after it so that filling triggers no handler. The focus goes to the run button at the end, when
// everything stands.
FormXgHunYuan::FormXgHunYuan(Prompts& prompts, const DataMatrix& data, SharedSettings& settings,
                             QWidget* parent)
    : QDialog(parent), m_prompts(prompts), m_data(data), m_settings(settings)
{
    SetUpToolWindow(*this, QStringLiteral("FormXgHunYuan"), QStringLiteral(" Tabulix"));
    buildControls();
    load();
    connectControls();
    FinishToolWindow(*this);
    m_dcButFenXi->setFocus();
}

void FormXgHunYuan::buildControls()
{
    QLabel* labelName = MakeTitle(QStringLiteral("LabelName"), tr("组合相关性分析"), this);
    m_textA0 =
        MakeReadOnlyBox(QStringLiteral("TextA0"), QStringLiteral("Y = A + B * U + C * V + D * W"), this);
    m_textA0->setMinimumWidth(320);

    auto* titleRow = new QHBoxLayout;
    titleRow->addWidget(labelName);
    titleRow->addSpacing(24);
    titleRow->addWidget(m_textA0);
    titleRow->addStretch();
    // Made this early because its toggle button belongs in the title row, though the panel itself
    // is added to the layout last.
    m_statistics = new StatisticsPanel(m_prompts, this);
    titleRow->addWidget(m_statistics->toggleButton(this));

    auto* frames = new QHBoxLayout;
    // Aligned to the top, so that the short frame of Y keeps its height beside the three taller
    // ones.
    for (int frame = 0; frame < FrameCount; ++frame)
        frames->addWidget(buildGroupFrame(frame), 0, Qt::AlignTop);

    auto* whole = new QVBoxLayout(this);
    whole->addLayout(titleRow);
    whole->addLayout(frames);
    whole->addLayout(buildCoefficientRow());
    whole->addLayout(buildRunArea());
    m_accuracy = new AccuracyStrip(this);
    whole->addWidget(m_accuracy);
    // The statistics panel opens below everything else, so that it covers nothing.
    whole->addWidget(m_statistics);
}

// Builds one frame and stores its controls in the member arrays under their window-wide positions.
// Later methods address selector k or operator op without knowing its frame, which is why all
// frames must be built before load() runs.
QGroupBox* FormXgHunYuan::buildGroupFrame(int frame)
{
    const GroupFrame& description = GroupFrameAt(frame);
    auto* box = new QGroupBox(QString::number(frame), this);
    box->setObjectName(ControlArrayName("FrameHY", frame));
    auto* grid = new QGridLayout(box);

    QCheckBox* check = MakeCheck(ControlArrayName("CheckCs", frame), tr(description.check), true, box);
    check->setEnabled(frame >= 2); // Y and U are always on
    At(m_checkCs, frame) = check;
    grid->addWidget(check, 0, 0, 1, 2);

    const QString operatorTip = tr("运算符自上而下顺序计算");
    int row = 1;
    for (std::size_t t = 0; t < description.selectors.size(); ++t) {
        // An operator stands between two selectors, so the first term has none before it. In frame
        // U operator 0 comes before selector 2 and operator 1 before selector 3.
        if (t > 0) {
            const int op = description.operators.at(t - 1);
            QComboBox* sign = MakeList(ControlArrayName("ComboFuHao", op), operatorTip, box);
            sign->addItems(CombinedOperatorTexts());
            At(m_comboFuHao, op) = sign;
            grid->addWidget(sign, row++, 0, Qt::AlignLeft);
        }
        // The two lists of a term share a grid row, and the row counter moves on with the second.
        // In frame U the selectors land in rows 1, 3 and 5, the operators in rows 2 and 4, the
        // expression in row 6 and the note in row 7; in frame Y the expression follows in row 2.
        const int k = description.selectors.at(t);
        QComboBox* kind = MakeList(ControlArrayName("ComboFx", k), tr("选择该项对应的[函数类型]"), box);
        QComboBox* column =
            MakeList(ControlArrayName("ComboXZ", k),
                     k == 0 ? tr("设定 Z 函数对应的数据列") : tr("设定变量对应的数据列"), box);
        // Column names can be long; the list opens wide enough, the frame stays narrow.
        column->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        column->setMinimumContentsLength(12);
        At(m_comboFx, k) = kind;
        At(m_comboXZ, k) = column;
        grid->addWidget(kind, row, 0);
        grid->addWidget(column, row++, 1);
    }

    QLineEdit* expression =
        MakeReadOnlyBox(QStringLiteral("TextB%1").arg(frame), QString::fromUtf16(description.startText), box);
    expression->setFrame(false);
    expression->setMinimumWidth(250);
    At(m_textB, frame) = expression;
    grid->addWidget(expression, row++, 0, 1, 2);
    // Y has one term and no operators, so a note on their order would say nothing there.
    if (frame > 0) {
        QLabel* note = MakeLabel(QStringLiteral("LabelA%1").arg(frame), operatorTip, box);
        QPalette grey = note->palette();
        grey.setColor(QPalette::WindowText, Qt::darkGray);
        note->setPalette(grey);
        grid->addWidget(note, row++, 0, 1, 2);
    }
    // The empty row after the last control takes any spare height, so the controls stay together
    // at the top.
    grid->setRowStretch(row, 1);
    return box;
}

QLayout* FormXgHunYuan::buildCoefficientRow()
{
    const QString letters[] = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                               QStringLiteral("D")};
    auto* row = new QHBoxLayout;
    // Position k ties a letter to its controls: groupClicked() hides C and D together with groups
    // V and W. The letters array has four entries, so CoefficientCount must not exceed four.
    for (int k = 0; k < CoefficientCount; ++k) {
        const QString tip = tr("参数 %1").arg(letters[k]);
        QLabel* label = MakeLabel(ControlArrayName("LabelCS", k), letters[k], this);
        label->setToolTip(tip);
        auto* less = new QPushButton(QStringLiteral("《"), this);
        less->setObjectName(ControlArrayName("CommMin", k));
        less->setToolTip(tr("减小 10%"));
        auto* more = new QPushButton(QStringLiteral("》"), this);
        more->setObjectName(ControlArrayName("CommMax", k));
        more->setToolTip(tr("增大 10%"));
        // Manual adjustment of the parameters is not offered.
        for (QPushButton* step : {less, more}) {
            step->setEnabled(false);
            step->setAutoDefault(false);
            step->setCursor(Qt::PointingHandCursor);
            step->setFixedWidth(28);
        }
        QLineEdit* value = MakeReadOnlyBox(ControlArrayName("TextCS", k), {}, this, tip);
        value->setMinimumWidth(150);
        At(m_labelCS, k) = label;
        At(m_commMin, k) = less;
        At(m_textCS, k) = value;
        At(m_commMax, k) = more;
        row->addWidget(label);
        row->addWidget(less);
        row->addWidget(value, 1);
        row->addWidget(more);
        row->addSpacing(12);
    }
    auto* smart =
        MakeCheck(QStringLiteral("CheckZnh"), tr("参数全智能化分析"), true, this, tr("能否手动调节参数"));
    // Shown ticked and disabled, in keeping with the disabled step buttons; no handler reads it.
    smart->setEnabled(false);
    row->addWidget(smart);
    return row;
}

QLayout* FormXgHunYuan::buildRunArea()
{
    // Each entry carries the address of the member that receives its box, so one loop can build
    // the three rows and still fill separate members. The table is built on each call because its
    // captions are translated and one depends on the current error baseline.
    const struct {
        const char* label;
        const char* box;
        QString caption;
        QString tip;
        QLineEdit** target;
        QLabel** labelTarget; // the label that changes with the error baseline
    } figures[] = {
        {"Label2", "TextC1", tr("拟合相关系数 R ="), tr("相关系数大于0.8时为高度相关"), &m_textC1, nullptr},
        {"Label4", "TextC2", tr("拟合标准差 S ="), tr("拟合后的标准误差，此值越小越好"), &m_textC2, nullptr},
        {"Label6", "TextC3", CombinedProbabilityLabel(m_settings.ErrorBaselineText),
         tr("拟合后的分布概率，此值越接近100%越好"), &m_textC3, &m_label6},
    };
    auto* grid = new QGridLayout;
    int row = 0;
    for (const auto& figure : figures) {
        QLabel* label = MakeLabel(QString::fromLatin1(figure.label), figure.caption, this);
        label->setToolTip(figure.tip);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        *figure.target = MakeReadOnlyBox(QString::fromLatin1(figure.box), {}, this, figure.tip);
        (*figure.target)->setMinimumWidth(180);
        grid->addWidget(label, row, 0);
        grid->addWidget(*figure.target, row++, 1);
        // The label of the third figure alone is kept, because errorBaselineChosen() rewrites its
        // caption.
        if (figure.labelTarget)
            *figure.labelTarget = label;
    }

    const QString baselineTip = tr("误差分析及回归分析的误差基线");
    auto* labWuCha = MakeLabel(QStringLiteral("LabWuCha"), tr("误差线"), this);
    labWuCha->setToolTip(baselineTip);
    m_comboWCX = MakeList(QStringLiteral("ComboWCX"), baselineTip, this);
    m_comboWCX->addItems(ErrorBaselineItems());
    m_dcButFenXi = new PushButton(QStringLiteral("dcButFenXi"), tr("执 行 数 据 分 析"), this);
    m_dcButFenXi->setMinimumHeight(40);

    auto* baseline = new QHBoxLayout;
    baseline->addWidget(labWuCha);
    baseline->addWidget(m_comboWCX, 1);
    auto* controls = new QVBoxLayout;
    controls->addLayout(baseline);
    controls->addWidget(m_dcButFenXi);
    controls->addStretch();

    auto* notes = new QVBoxLayout;
    notes->addWidget(MakeNote(QStringLiteral("TextRead"),
                              {tr("操作提示："), tr("当鼠标停留在某按钮或标签上时，会浮现提示信息。")},
                              this));
    notes->addWidget(MakeNote(QStringLiteral("TextRead2"),
                              {tr("该模块一般可用于对已知函数进行拟合验算，也可对"),
                               tr("未知类似函数进行试探性拟合分析，请灵活运用。")},
                              this));

    auto* area = new QHBoxLayout;
    area->addLayout(grid);
    area->addSpacing(24);
    area->addLayout(controls);
    area->addSpacing(24);
    area->addLayout(notes);
    area->addStretch();
    return area;
}

// Every list is filled before a handler is connected; the column defaults that follow run
// their handlers as a user's choice would.
void FormXgHunYuan::load()
{
    // The count is held within 0 and MaxColumns before it bounds the loop over the column names,
    // which are numbered from 1.
    const int q = std::clamp(m_data.ValidColumnCount, 0, MaxColumns);
    QStringList kinds;
    // Added in catalogue order, so the position in the list is the kind's index; readChoices()
    // relies on that.
    for (const TermKind& kind : TermKindCatalogue())
        kinds << ShownName(kind);
    QStringList columns;
    // Column d stands at position d - 1, and readChoices() adds the 1 back.
    for (int d = 1; d <= q; ++d)
        columns << CombinedColumnItem(d, At(m_data.ColumnNames, d));
    for (int k = 0; k < CombinedSelectorCount; ++k) {
        At(m_comboFx, k)->addItems(kinds);
        At(m_comboFx, k)->setCurrentIndex(0);
        At(m_comboXZ, k)->addItems(columns);
        // Without data columns there is nothing to select; the position -1 is later read as column
        // 0.
        At(m_comboXZ, k)->setCurrentIndex(columns.isEmpty() ? -1 : 0);
    }
    for (QComboBox* sign : m_comboFuHao)
        sign->setCurrentIndex(OperatorNone);
    // Filling the list selected its first item. Clearing that shows no baseline as chosen until
    // the user picks one; a run before then uses the one already in the settings.
    m_comboWCX->setCurrentIndex(-1);

    const CombinedChoices defaults = DefaultCombinedChoices(q);
    for (int k = 0; k < CombinedSelectorCount; ++k) {
        const int column = At(defaults.selectors, k).column;
        // Column 1 is selected already, and a default beyond the data is left on it. With q = 3 a
        // default of column 3 selects position 2, while one of column 5 is skipped.
        if (column != 1 && column <= q) {
            At(m_comboXZ, k)->setCurrentIndex(column - 1);
            // Called by hand, because a position set by code does not emit activated, even once
            // the signals are connected.
            selectorChosen(k);
        }
    }
}

// The signals activated and clicked come from the user's actions and not from setCurrentIndex or
// setChecked. The handlers can therefore correct a list or a tick without calling themselves
// again.
void FormXgHunYuan::connectControls()
{
    for (int k = 0; k < CombinedSelectorCount; ++k) {
        connect(At(m_comboFx, k), &QComboBox::activated, this, [this, k] { selectorChosen(k); });
        connect(At(m_comboXZ, k), &QComboBox::activated, this, [this, k] { selectorChosen(k); });
    }
    for (QComboBox* sign : m_comboFuHao)
        connect(sign, &QComboBox::activated, this, &FormXgHunYuan::operatorChosen);
    // Groups 2 and 3, V and W, are the ones whose boxes are enabled.
    for (int group = 2; group <= 3; ++group)
        connect(At(m_checkCs, group), &QCheckBox::clicked, this, [this, group] { groupClicked(group); });
    connect(m_comboWCX, &QComboBox::activated, this, &FormXgHunYuan::errorBaselineChosen);
    connect(m_dcButFenXi, &QPushButton::clicked, this, &FormXgHunYuan::runClicked);
}

// The controls hold the choices, and each handler takes a fresh copy of them here. Changing that
// copy has no effect on the window until the handler writes it back.
CombinedChoices FormXgHunYuan::readChoices() const
{
    CombinedChoices choices;
    for (int k = 0; k < CombinedSelectorCount; ++k) {
        CombinedSelector& selector = At(choices.selectors, k);
        // A list without a selection reports -1, which becomes the linear kind 0.
        selector.kind = std::max(At(m_comboFx, k)->currentIndex(), 0);
        // Position 0 is data column 1; no selection, -1, gives column 0.
        selector.column = At(m_comboXZ, k)->currentIndex() + 1;
    }
    for (int op = 0; op < CombinedOperatorCount; ++op)
        At(choices.operators, op) = std::max(At(m_comboFuHao, op)->currentIndex(), 0);
    choices.vTicked = At(m_checkCs, 2)->isChecked();
    choices.wTicked = At(m_checkCs, 3)->isChecked();
    return choices;
}

// Called when a selector or a group changes, since the figures shown belong to the former choice.
// An empty notice and missing statistics bring the strip and the panel back to their state without
// a result.
void FormXgHunYuan::clearResults()
{
    for (QLineEdit* box : m_textCS)
        box->clear();
    for (QLineEdit* box : {m_textC1, m_textC2, m_textC3})
        box->clear();
    m_accuracy->showNotice({});
    m_statistics->showStatistics(std::nullopt, NoStatisticsWithoutTerms());
}

// Only the box of the group that changed differs; rewriting all four shows the same.
void FormXgHunYuan::showExpressions(const CombinedChoices& choices)
{
    for (int box = 0; box < FrameCount; ++box) {
        At(m_textB, box)->setText(CombinedExpressionBox(choices, box));
        // Setting a text leaves the cursor at its end; moving it back shows a long expression from
        // its beginning.
        At(m_textB, box)->setCursorPosition(0);
    }
}

// Setting the list back to the linear kind after a refusal is a choice of its own, with its
// own check; a list already on that kind does not change, and so is not checked again.
void FormXgHunYuan::selectorChosen(int selector)
{
    QComboBox* kind = At(m_comboFx, selector);
    // The first turn checks the user's choice. If kind 16 is refused, the message appears, the
    // list goes back to the fallback and a second turn checks that; if it is refused as well, the
    // list already stands on it and the loop ends.
    while (true) {
        clearResults();
        // Read anew on each turn, because the list may have been set back at the end of the one
        // before.
        CombinedChoices choices = readChoices();
        showExpressions(choices);
        const DomainCheck check = ChooseCombinedSelector(choices, m_data, selector);
        if (check.accepted())
            return;
        if (check.message)
            m_prompts.inform(this, *check.message);
        // Taken from choices after the check, so it is the kind that ChooseCombinedSelector left
        // there for this selector.
        const int fallback = At(choices.selectors, selector).kind;
        // Without this exit a refused fallback would bring up the same message without end.
        if (kind->currentIndex() == fallback)
            return;
        kind->setCurrentIndex(fallback);
    }
}

void FormXgHunYuan::operatorChosen()
{
    showExpressions(readChoices());
}

void FormXgHunYuan::groupClicked(int group)
{
    // The click has already changed the tick, so the choices read here contain the new state.
    CombinedChoices choices = readChoices();
    SetCombinedGroup(choices, group, CheckBoxOf(At(m_checkCs, group)->isChecked()));
    // Both ticks are written back, not just the clicked one, so that the boxes show whatever
    // SetCombinedGroup made of the pair.
    At(m_checkCs, 2)->setChecked(choices.vTicked);
    At(m_checkCs, 3)->setChecked(choices.wTicked);
    m_textA0->setText(CombinedModelText(choices));
    // Coefficient 2 is C with group V and coefficient 3 is D with group W. A and B are left alone,
    // because Y and U cannot be switched off.
    for (int k = 2; k < CoefficientCount; ++k) {
        const bool on = choices.groupOn(k);
        // The list type is spelled out because labels, boxes and buttons are pointers of different
        // types, from which no common one would be deduced.
        for (QWidget* control : std::initializer_list<QWidget*>{At(m_labelCS, k), At(m_textCS, k),
                                                                At(m_commMin, k), At(m_commMax, k)})
            control->setVisible(on);
    }
    clearResults();
}

void FormXgHunYuan::errorBaselineChosen(int index)
{
    // The settings come first: the caption in the next line is made from the text stored there,
    // and the next run takes its baseline from the same settings.
    SetErrorBaseline(m_settings, m_comboWCX->itemText(index));
    m_label6->setText(CombinedProbabilityLabel(m_settings.ErrorBaselineText));
}

void FormXgHunYuan::runClicked()
{
    // Read once for the whole run, so that the coefficient names in the notice fit the choices
    // that were computed.
    const CombinedChoices choices = readChoices();
    const CombinedRun run = RunCombined(m_data, choices, m_settings.ErrorBaseline);
    showRun(run);
    m_accuracy->showNotice(LinearFitNotice(run.accuracy, CombinedCoefficientNames(choices)));
    m_statistics->showStatistics(run.statistics, NoStatisticsWithoutTerms());
    // The message comes last, when the boxes, the accuracy strip and the panel already show the
    // outcome it speaks of.
    if (run.message)
        m_prompts.inform(this, *run.message);
}

// A failed run keeps what the boxes showed, except the boxes it had rewritten.
void FormXgHunYuan::showRun(const CombinedRun& run)
{
    // Each coefficient has its own optional text, so a run that stopped partway rewrites just the
    // boxes it has a value for.
    for (int k = 0; k < CoefficientCount; ++k)
        ShowOptional(At(m_textCS, k), At(run.coefficientTexts, k));
    ShowOptional(m_textC1, run.rText);
    ShowOptional(m_textC2, run.sText);
    ShowOptional(m_textC3, run.tText);
}

} // namespace tabulix
