// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/multivariatewindow.h"

#include "core/format.h"
#include "regression/statisticstexts.h"
#include "terms/termkinds.h"
#include "ui/platform/prompts.h"
#include "ui/widgets/accuracystrip.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/pushbutton.h"
#include "ui/widgets/reportexport.h"
#include "ui/widgets/statisticspanel.h"
#include "ui/widgets/toolwindow.h"
#include "workspace/datamatrix.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QVBoxLayout>
#include <QtMath>

#include <initializer_list>
#include <utility>

namespace tabulix {
namespace {

// Builds and drives a dialog that fits one Y column of a data table against several others. The
// widgets themselves hold the user's choices: a click handler clears the stale result, reads the
// choices back out of the widgets, lets a rule function adjust them and shows them again. A run
// first takes a snapshot of the shown result, then starts a background worker, whose steps and
// coefficients come back as posted calls. showRun ends it by showing the new result, or the
// snapshot if the run was cancelled.
constexpr int FramesPerRow = 5;
// Counted from zero: rows 0 and 1 hold columns 1 to 10, so the report covers the frames from
// column 11 on.
constexpr int ReportFirstRow = 2;
// QLineEdit applies the limit to setText as well as to typing, so a longer column name is shown
// cut while m_workspace keeps it whole.
constexpr int NameLength = 12;
// This limit also cuts what the code writes: a formula text or figure of more than 25 characters
// does not fit whole in its box.
constexpr int FigureLength = 25;
// The whole report of a run with up to eight X columns, without scrolling.
constexpr int ReportLinesShown = 21;

const QColor Red(255, 0, 0);
const QColor Grey(128, 128, 128);
const QColor Black(0, 0, 0);

// Calls the class's tr because a free function has none of its own; the text then belongs to the
// same translation context as the rest of the window.
QString InstructionText()
{
    return FormXgDuoYuan::tr(
        "操作步骤：先选择哪列数据作为 Y 值（等号左侧的数据列），再分别设置各列的函数类型等，"
        "最后点击按钮计算综合相关系数及标准偏差。");
}

// Sets both foreground roles, because which of them a widget draws its text with depends on its
// class and on the style.
void SetTextColour(QWidget& widget, const QColor& colour)
{
    QPalette colours = widget.palette();
    colours.setColor(QPalette::WindowText, colour);
    colours.setColor(QPalette::Text, colour);
    widget.setPalette(colours);
}

// TextCS, TextRR and TextQQ.
QLineEdit* MakeFigureBox(const QString& name, const QString& tooltip, QWidget* parent)
{
    QLineEdit* box = MakeReadOnlyBox(name, {}, parent, tooltip);
    box->setMaxLength(FigureLength);
    return box;
}

// The label starts empty. The row count is filled in once by the constructor, the term count by
// showTermCount whenever the ticks change.
QLabel* MakeCountLabel(const QString& name, const QString& tooltip, QWidget* parent)
{
    QLabel* label = MakeLabel(name, {}, parent);
    label->setToolTip(tooltip);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setAlignment(Qt::AlignCenter);
    label->setMinimumWidth(48);
    return label;
}

} // namespace

// Keeps references to prompts and settings, so both must outlive the dialog. The controls have to
// exist before connectControls and restoreDefaults use them. m_run is the last member and is
// therefore destroyed first, while the members its callbacks use still exist.
FormXgDuoYuan::FormXgDuoYuan(Prompts& prompts, MultivariateWorkspace workspace, SharedSettings& settings,
                             QWidget* parent, DayClock clock, std::function<QDate()> today)
    : QDialog(parent), m_prompts(prompts), m_workspace(std::move(workspace)), m_settings(settings),
      m_clock(std::move(clock)), m_today(std::move(today))
{
    SetUpToolWindow(*this, QStringLiteral("FormXgDuoYuan"), QStringLiteral(" Tabulix"));
    buildControls();
    connectControls();
    // Taken while the label still shows its opening text, since advanceTrail overwrites it later;
    // resetResult and a successful run put this copy back.
    m_instructions = m_labelRead->text();
    m_label02->setText(QString::number(m_workspace.rows));
    restoreDefaults();
    FinishToolWindow(*this);
}

bool FormXgDuoYuan::isRunning() const
{
    return m_run.isRunning();
}

// The order of creation matters: buildCommandRow asks m_statistics for its toggle button, so the
// panel must exist before that row is built.
void FormXgDuoYuan::buildControls()
{
    auto* labelName = MakeTitle(QStringLiteral("LabelName"), tr("对选定数据进行多元相关分析"), this);
    labelName->setAlignment(Qt::AlignCenter);

    m_labelRead = MakeLabel(QStringLiteral("LabelRead"), InstructionText(), this);
    m_labelRead->setWordWrap(true);
    // Keeps room for two lines whatever the label shows, so a short progress text in place of the
    // instructions does not shrink it further.
    m_labelRead->setMinimumHeight(2 * m_labelRead->fontMetrics().lineSpacing() + 4);
    m_labelRead->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_columnArea = buildColumnArea();
    // The window is nearly as tall as a screen: the statistics panel opens beside it.
    m_statistics = new StatisticsPanel(m_prompts, this, StatisticsPanel::Placement::Beside);
    auto* sides = new QHBoxLayout(this);
    auto* whole = new QVBoxLayout;
    sides->addLayout(whole);
    sides->addWidget(m_statistics);
    whole->addWidget(labelName);
    whole->addWidget(m_labelRead);
    whole->addWidget(m_columnArea);
    whole->addLayout(buildResultRow());
    m_accuracy = new AccuracyStrip(this);
    whole->addWidget(m_accuracy);
    whole->addLayout(buildCommandRow());
}

// The column frames and the report frame share this one parent, so showRunning locks them all with
// a single call, including the report's own close and export buttons.
QWidget* FormXgDuoYuan::buildColumnArea()
{
    auto* area = new QWidget(this);
    auto* grid = new QGridLayout(area);
    grid->setContentsMargins(0, 0, 0, 0);
    // Fills the grid row by row. Column 7 gives (7 - 1) / 5 = 1 and (7 - 1) % 5 = 1, the second
    // place of the second row.
    for (int column = 1; column <= MaxColumns; ++column)
        grid->addWidget(buildColumnFrame(column, area), (column - 1) / FramesPerRow,
                        (column - 1) % FramesPerRow);
    // The report lies over the lower rows of frames while it is shown, so that the first ten
    // columns and their coefficients stay in sight.
    m_frameRead = buildReportFrame(area);
    // rowCount is right only once the frames are in the grid. With 24 columns there are 5 rows, so
    // the report spans 5 - 2 = 3 of them, rows 2 to 4.
    grid->addWidget(m_frameRead, ReportFirstRow, 0, grid->rowCount() - ReportFirstRow, FramesPerRow);
    // The report shares its grid cells with column frames, so the stacking order decides which of
    // them is seen.
    m_frameRead->raise();
    m_frameRead->hide();
    return area;
}

// Makes the controls of one column and stores them in m_columns under the same number, counted
// from 1. The stored pointers do not own anything: Qt deletes the widgets with their parent.
QGroupBox* FormXgDuoYuan::buildColumnFrame(int column, QWidget* parent)
{
    ColumnControls& controls = At(m_columns, column);
    controls.frame = new QGroupBox(QStringLiteral("X ") + TwoDigits(column), parent);
    QGroupBox* frame = controls.frame;
    frame->setObjectName(ControlArrayName("FrameXg", column));
    KeepPlaceWhenHidden(*frame);

    controls.checkCS = MakeCheck(ControlArrayName("CheckCS", column), tr("选用"), false, frame,
                                 tr("是否使用该项，参与相关性分析"));
    controls.checkYX = MakeCheck(ControlArrayName("CheckYX", column), QStringLiteral("---"), false, frame,
                                 tr("是否选中该项，作为 Y 值（等号左侧项）"));
    controls.comboFx = MakeList(ControlArrayName("ComboFx", column), tr("选择该项对应的[函数类型]"), frame);
    // The items follow the catalogue's order, so an item's index is the kind number by which
    // kindChosen and applyChoices find the kind again. Sorting the list would break this.
    for (const TermKind& kind : TermKindCatalogue())
        controls.comboFx->addItem(ShownName(kind));
    controls.comboFx->setMaxVisibleItems(TermKindCount);
    controls.comboCS = MakeList(ControlArrayName("ComboCS", column), tr("选择该项对应的[功能参数]"), frame);
    controls.comboCS->addItems(ParameterOptionTexts());
    controls.textName = MakeTextBox(ControlArrayName("TextName", column), {}, frame);
    controls.textName->setMaxLength(NameLength);
    controls.textName->setAlignment(Qt::AlignCenter);
    controls.textName->setToolTip(tr("数据项的显示信息"));
    QLabel* labelCs = MakeLabel(ControlArrayName("LabelCs", column), tr("对应系数"), frame);
    labelCs->setToolTip(tr("下部为：对应系数的值"));
    controls.textCS = MakeFigureBox(ControlArrayName("TextCS", column), tr("对应系数的值"), frame);
    // Shows about 20 digits at once; longer text, up to FigureLength, scrolls inside the box.
    controls.textCS->setMinimumWidth(controls.textCS->fontMetrics().horizontalAdvance(u'0') * 20);

    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(4, 2, 4, 4);
    grid->setSpacing(3);
    grid->addWidget(controls.checkYX, 0, 0);
    grid->addWidget(controls.textName, 0, 1);
    grid->addWidget(controls.checkCS, 0, 2);
    grid->addWidget(controls.comboFx, 1, 0, 1, 2);
    grid->addWidget(controls.comboCS, 1, 2);
    grid->addWidget(labelCs, 2, 0, 1, 3);
    grid->addWidget(controls.textCS, 3, 0, 1, 3);
    return frame;
}

QGroupBox* FormXgDuoYuan::buildReportFrame(QWidget* parent)
{
    auto* frame = new QGroupBox(tr(" 分析成果 "), parent);
    frame->setObjectName(QStringLiteral("FrameRead"));
    // Without a background of its own the frame would let the column frames beneath it show
    // through.
    frame->setAutoFillBackground(true);
    m_textRead = new QPlainTextEdit(frame);
    m_textRead->setObjectName(QStringLiteral("TextRead"));
    m_textRead->setReadOnly(true);
    m_textRead->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Frame and document margin count twice, for top and bottom, and qCeil rounds a fractional
    // margin up. With a frame of 1, a margin of 4 and a line spacing of 16 the margins take 10 and
    // the box gets at least 21 * 16 + 10 = 346 pixels.
    const int textMargins = 2 * (m_textRead->frameWidth() + qCeil(m_textRead->document()->documentMargin()));
    m_textRead->setMinimumHeight(ReportLinesShown * m_textRead->fontMetrics().lineSpacing() + textMargins);
    m_labelMiao = MakeLabel(QStringLiteral("LabelMiao"), QStringLiteral("00000"), frame);
    m_dcButYinCang = new PushButton(QStringLiteral("dcButYinCang"), tr("关闭--相关分析报告"), frame);
    m_dcButPrint = new PushButton(QStringLiteral("dcButPrint"), tr("打印--相关分析报告"), frame);
    // Becomes enabled when a run ends with Ok; resetResult disables it again as soon as a choice
    // changes.
    m_dcButPrint->setEnabled(false);
    // The text is handed over as a function, because the box is still empty at this point.
    AttachReportExport(
        *m_dcButPrint, m_prompts, [this] { return m_textRead->toPlainText(); }, tr("多元相关分析报告.txt"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_labelMiao);
    buttons->addStretch();
    buttons->addWidget(m_dcButYinCang);
    buttons->addWidget(m_dcButPrint);
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(m_textRead, 1);
    layout->addLayout(buttons);
    return frame;
}

QLayout* FormXgDuoYuan::buildResultRow()
{
    m_labelRR = MakeLabel(QStringLiteral("LabelRR"), QStringLiteral("R="), this);
    m_labelRR->setToolTip(tr("总体的相关系数"));
    m_textRR = MakeFigureBox(QStringLiteral("TextRR"), tr("总体的相关系数"), this);
    m_labelQQ = MakeLabel(QStringLiteral("LabelQQ"), QStringLiteral("S="), this);
    m_labelQQ->setToolTip(tr("总体的估计标准误差"));
    m_textQQ = MakeFigureBox(QStringLiteral("TextQQ"), tr("总体的估计标准误差"), this);
    m_labelXgShow = MakeLabel(QStringLiteral("LabelXgShow"), tr("相关性分析的成果"), this);
    m_labelXgShow->setToolTip(tr("相关系数的说明"));
    // QLabel has no clicked signal, so the window watches the events of these three and
    // eventFilter reopens the report.
    for (QWidget* clickable : std::initializer_list<QWidget*>{m_labelRR, m_labelQQ, m_labelXgShow}) {
        clickable->setCursor(Qt::PointingHandCursor);
        clickable->installEventFilter(this);
    }
    // The two boxes react to a double click only and therefore get no pointing hand; a single
    // click still works as in any text box.
    m_textRR->installEventFilter(this);
    m_textQQ->installEventFilter(this);

    auto* row = new QHBoxLayout;
    row->addWidget(m_labelRR);
    row->addWidget(m_textRR, 1);
    row->addSpacing(12);
    row->addWidget(m_labelQQ);
    row->addWidget(m_textQQ, 1);
    row->addSpacing(12);
    row->addWidget(m_labelXgShow, 1);
    return row;
}

QLayout* FormXgDuoYuan::buildCommandRow()
{
    const QString baselineTip = tr("误差分析及回归分析的误差基线");
    QLabel* labWuCha = MakeLabel(QStringLiteral("LabWuCha"), tr("误差线"), this);
    labWuCha->setToolTip(baselineTip);
    m_comboWCX = MakeList(QStringLiteral("ComboWCX"), baselineTip, this);
    m_comboWCX->addItems(ErrorBaselineItems());
    // No item is chosen at first. m_settings stays as it is until the user picks a baseline or
    // applyChoices restores one.
    m_comboWCX->setCurrentIndex(-1);
    m_comboWei = MakeList(QStringLiteral("ComboWei"), tr("统一设定输出系数的小数格式"), this);
    m_comboWei->addItems({tr("原始位数"), tr("全部取整"), tr("1 位小数"), tr("2 位小数"), tr("3 位小数"),
                          tr("6 位小数"), tr("9 位小数")});
    m_comboWei->setCurrentIndex(0);
    m_comboWei->setEnabled(false);
    m_label02 = MakeCountLabel(QStringLiteral("Label02"), tr("原始数据的行数"), this);
    m_label04 = MakeCountLabel(QStringLiteral("Label04"), tr("你已经选中的列数"), this);
    m_dcButMoRen = new PushButton(QStringLiteral("dcButMoRen"), tr("恢复默认参数"), this);
    m_dcButMoRen->setToolTip(tr("全部恢复默认参数值，都采用线性相关分析"));
    m_dcButFenXi = new PushButton(QStringLiteral("dcButFenXi"), tr("执行相关性分析"), this);
    m_dcButFenXi->setToolTip(tr("进行相关性分析"));
    m_dcButCancel = new PushButton(QStringLiteral("dcButCancel"), tr("取消"), this);
    KeepPlaceWhenHidden(*m_dcButCancel);
    m_dcButCancel->hide();

    auto* row = new QHBoxLayout;
    row->addWidget(labWuCha);
    row->addWidget(m_comboWCX);
    row->addWidget(m_comboWei);
    row->addWidget(m_label02);
    row->addWidget(m_label04);
    row->addStretch();
    row->addWidget(m_statistics->toggleButton(this));
    row->addSpacing(12);
    row->addWidget(m_dcButMoRen);
    row->addWidget(m_dcButFenXi);
    row->addWidget(m_dcButCancel);
    return row;
}

// clicked and activated report actions of the user, not setChecked or setCurrentIndex. That lets
// showChoices and restoreDefaults fill the controls without setting off the handlers; toggled or
// currentIndexChanged would make them call each other.
void FormXgDuoYuan::connectControls()
{
    for (int column = 1; column <= MaxColumns; ++column) {
        const ColumnControls& controls = At(m_columns, column);
        // The lambdas copy column, so each one keeps the number of its own frame after the loop
        // has moved on.
        connect(controls.checkCS, &QCheckBox::clicked, this,
                [this, column](bool ticked) { columnUsedClicked(column, ticked); });
        connect(controls.checkYX, &QCheckBox::clicked, this,
                [this, column](bool ticked) { yColumnClicked(column, ticked); });
        connect(controls.comboFx, &QComboBox::activated, this,
                [this, column](int kind) { kindChosen(column, kind); });
        connect(controls.comboCS, &QComboBox::activated, this, &FormXgDuoYuan::optionChosen);
    }
    // A new baseline goes straight into the settings and leaves the shown result alone; the next
    // run picks it up through BaselineOf.
    connect(m_comboWCX, &QComboBox::activated, this,
            [this](int index) { SetErrorBaseline(m_settings, m_comboWCX->itemText(index)); });
    connect(m_dcButMoRen, &QPushButton::clicked, this, &FormXgDuoYuan::defaultsClicked);
    connect(m_dcButFenXi, &QPushButton::clicked, this, &FormXgDuoYuan::runClicked);
    connect(m_dcButCancel, &QPushButton::clicked, this, &FormXgDuoYuan::cancelRun);
    connect(m_dcButYinCang, &QPushButton::clicked, m_frameRead, &QWidget::hide);
}

// The widgets are the only place where the window keeps these choices. All MaxColumns entries are
// read, those of hidden frames too.
MultivariateChoices FormXgDuoYuan::readChoices() const
{
    MultivariateChoices choices;
    for (int column = 1; column <= MaxColumns; ++column) {
        const ColumnControls& controls = At(m_columns, column);
        At(choices.columns, column) = {controls.comboFx->currentIndex(), controls.comboCS->currentIndex(),
                                       controls.checkCS->isChecked(), controls.checkYX->isChecked()};
    }
    return choices;
}

// Sets caption and colour together with each tick. A tick changed without coming through here
// would keep the caption of its old state.
void FormXgDuoYuan::showChoices(const MultivariateChoices& choices)
{
    for (int column = 1; column <= MaxColumns; ++column) {
        const MultivariateColumn& choice = At(choices.columns, column);
        ColumnControls& controls = At(m_columns, column);
        controls.comboFx->setCurrentIndex(choice.kind);
        controls.comboCS->setCurrentIndex(choice.option);
        controls.checkCS->setChecked(choice.used);
        controls.checkCS->setText(choice.used ? tr("选用") : QStringLiteral("----"));
        SetTextColour(*controls.checkCS, choice.used ? Red : Black);
        controls.checkYX->setChecked(choice.isY);
        controls.checkYX->setText(choice.isY ? QStringLiteral(" Y = ") : QStringLiteral("---"));
        SetTextColour(*controls.checkYX, choice.isY ? Red : Grey);
    }
}

void FormXgDuoYuan::showTermCount(const MultivariateChoices& choices)
{
    m_label04->setText(QString::number(CountMultivariateTerms(choices, m_workspace.columns)));
}

// Forms a pair with showResultDisplay: what one reads, the other must write, or a cancelled run
// could not bring it back.
FormXgDuoYuan::ResultDisplay FormXgDuoYuan::readResultDisplay() const
{
    ResultDisplay display;
    for (int column = 1; column <= MaxColumns; ++column)
        At(display.coefficientTexts, column) = At(m_columns, column).textCS->text();
    display.rText = m_textRR->text();
    display.sText = m_textQQ->text();
    display.resultLabel = m_labelXgShow->text();
    display.labelRead = m_labelRead->text();
    display.report = m_textRead->toPlainText();
    display.time = m_labelMiao->text();
    // isVisible would also be false while the window itself is hidden; isVisibleTo asks about the
    // frame relative to the window.
    display.reportShown = m_frameRead->isVisibleTo(this);
    display.exportEnabled = m_dcButPrint->isEnabled();
    display.accuracy = m_accuracyShown;
    display.statistics = m_statistics->statistics();
    return display;
}

void FormXgDuoYuan::showResultDisplay(const ResultDisplay& display)
{
    for (int column = 1; column <= MaxColumns; ++column)
        At(m_columns, column).textCS->setText(At(display.coefficientTexts, column));
    m_textRR->setText(display.rText);
    m_textQQ->setText(display.sText);
    m_labelXgShow->setText(display.resultLabel);
    m_labelRead->setText(display.labelRead);
    m_textRead->setPlainText(display.report);
    m_labelMiao->setText(display.time);
    m_frameRead->setVisible(display.reportShown);
    m_dcButPrint->setEnabled(display.exportEnabled);
    // Has to follow the strip, because readResultDisplay takes the notice from this member and not
    // from the widget.
    m_accuracyShown = display.accuracy;
    m_accuracy->showNotice(display.accuracy);
    m_statistics->showStatistics(display.statistics, NoStatisticsWithoutTerms());
}

// Every change of the choices makes the shown result stale; the coefficient boxes stay until
// the next run.
void FormXgDuoYuan::resetResult()
{
    // Starting from what is shown carries the coefficient texts through unchanged; every other
    // field is overwritten below.
    ResultDisplay display = readResultDisplay();
    display.rText.clear();
    display.sText.clear();
    display.resultLabel = MultivariateResultBlankText();
    display.labelRead = m_instructions;
    display.report.clear();
    display.time.clear();
    display.reportShown = false;
    display.exportEnabled = false;
    display.accuracy = {};
    display.statistics.reset();
    showResultDisplay(display);
}

// Resets the choices, names and coefficient boxes but not R, S or the report, for which
// resetResult is needed as well.
void FormXgDuoYuan::restoreDefaults()
{
    const MultivariateChoices choices = DefaultMultivariateChoices();
    showChoices(choices);
    for (int column = 1; column <= MaxColumns; ++column) {
        ColumnControls& controls = At(m_columns, column);
        controls.textCS->clear();
        // Frames past the last data column are emptied and hidden: with 6 columns, frames 7 to 24
        // disappear. The names are looked up only for columns in the data.
        const bool inData = column <= m_workspace.columns;
        controls.textName->setText(inData ? At(m_workspace.names, column) : QString());
        controls.frame->setVisible(inData);
    }
    showTermCount(choices);
}

// The click has already changed the box, so readChoices returns the new state. SetColumnUsed then
// works on the whole set, and showChoices writes back whatever it decided.
void FormXgDuoYuan::columnUsedClicked(int column, bool ticked)
{
    resetResult();
    MultivariateChoices choices = readChoices();
    SetColumnUsed(choices, column, CheckBoxOf(ticked));
    showChoices(choices);
    showTermCount(choices);
}

void FormXgDuoYuan::yColumnClicked(int column, bool ticked)
{
    resetResult();
    MultivariateChoices choices = readChoices();
    SetYColumn(choices, column, CheckBoxOf(ticked));
    // Shows all columns again, not just the clicked one, so that a change SetYColumn makes to
    // another column's ticks appears too.
    showChoices(choices);
    showTermCount(choices);
}

void FormXgDuoYuan::kindChosen(int column, int kind)
{
    resetResult();
    MultivariateChoices choices = readChoices();
    // The list already shows the new kind, but it counts only once this call has checked it
    // against the data; the kind is read back from choices afterwards.
    const DomainCheck check = ChooseMultivariateKind(choices, m_workspace, column, kind);
    if (check.message)
        m_prompts.inform(this, *check.message);
    // After a refusal the column is linear again, and its box says so.
    const int chosen = At(choices.columns, column).kind;
    ColumnControls& controls = At(m_columns, column);
    controls.comboFx->setCurrentIndex(chosen);
    // Until the next run the coefficient box shows the formula of the chosen kind; runClicked
    // clears it to make room for the figure.
    controls.textCS->setText(At(TermKindCatalogue(), chosen).formulaText);
}

// The option needs no check against the data here, and runClicked reads it from the list itself,
// so only the stale result has to go.
void FormXgDuoYuan::optionChosen()
{
    resetResult();
}

void FormXgDuoYuan::defaultsClicked()
{
    if (isRunning())
        return;
    // Both calls are needed: this one leaves the coefficient boxes as they are, and
    // restoreDefaults clears them with the choices.
    resetResult();
    restoreDefaults();
}

void FormXgDuoYuan::runClicked()
{
    if (isRunning())
        return;
    // Must come before resetResult, as this is the state that showRun puts back after a cancel.
    m_beforeRun = readResultDisplay();
    const MultivariateChoices choices = readChoices();
    resetResult();
    m_frameRead->show();
    m_trail.clear();
    m_labelMiao->setText(QStringLiteral("00000"));
    showTermCount(choices);
    m_stepsToSkip = 0;
    if (NeedsLongRunQuestion(m_workspace, choices)) {
        // The run's first step comes before its question; the worker takes it again.
        advanceTrail();
        // showStep uses this up on the worker's first step, so that the trail does not advance
        // twice for the same step.
        m_stepsToSkip = 1;
        if (!m_prompts.askYesNo(this, ProgramMessage(LongRunQuestion()))) {
            m_frameRead->hide();
            return;
        }
    }
    // Taken after the question, so that the time the user spends answering is not counted as
    // computing time.
    m_runStart = m_clock();
    for (int column = 1; column <= m_workspace.columns; ++column)
        At(m_columns, column).textCS->clear();

    MultivariateHooks hooks;
    // The hooks are called from the worker, while Qt widgets may be touched only on the GUI
    // thread. Each hook therefore just posts a call to the window.
    hooks.step = [this] { m_run.post([this] { showStep(); }); };
    hooks.coefficient = [this](int column, const QString& text) {
        m_run.post([this, column, text] { showCoefficient(column, text); });
    };
    // Gives the solver the run's own cancel flag, so that a cancel can also reach it in the middle
    // of solving.
    hooks.solve.cancel = m_run.cancelFlag();
    showRunning(true);
    // The baseline and the day are fetched here, on the window's side, so the worker needs neither
    // m_settings nor m_today.
    m_run.start(RunMultivariate, m_workspace, choices, BaselineOf(m_settings), m_today(), hooks);
}

// This is only a request. The controls stay locked until showRun notices the cancel; closeEvent
// calls this even when nothing runs.
void FormXgDuoYuan::cancelRun()
{
    m_run.cancel();
}

// While a run goes, the choices it was started with stay as they are and only the cancel
// button acts.
void FormXgDuoYuan::showRunning(bool running)
{
    // The run and default buttons lie outside this area and stay enabled; their handlers return at
    // once during a run.
    m_columnArea->setEnabled(!running);
    m_dcButCancel->setVisible(running);
}

// Painted at once: steps that arrive together (the last ones of a run come within a
// millisecond) would otherwise show only as the last of them.
void FormXgDuoYuan::advanceTrail()
{
    // Each trail is made from the one before, which is why runClicked clears m_trail before a new
    // run.
    m_trail = NextProgressTrail(m_trail);
    m_labelRead->setText(m_trail);
    m_textRead->setPlainText(m_trail);
    m_labelRead->repaint();
    // A text edit draws its content on its viewport, so that is the widget to repaint.
    m_textRead->viewport()->repaint();
}

void FormXgDuoYuan::showStep()
{
    // A step that was posted but arrives after the end must not overwrite the report with the
    // trail.
    if (!isRunning())
        return;
    if (m_stepsToSkip > 0) {
        --m_stepsToSkip;
        return;
    }
    advanceTrail();
}

void FormXgDuoYuan::showCoefficient(int column, const QString& text)
{
    // Slot 0 of m_columns holds null pointers and the last slot is MaxColumns, so a number outside
    // 1 to 24 must not get through.
    if (isRunning() && column >= 1 && column <= MaxColumns)
        At(m_columns, column).textCS->setText(text);
}

void FormXgDuoYuan::showRun()
{
    const MultivariateRun run = m_run.takeResult();
    // Either sign is enough: if the user cancels just as the worker finishes, the status can still
    // be something other than Cancelled.
    const bool cancelled = m_run.cancelled() || run.status == MultivariateStatus::Cancelled;
    showRunning(false);
    if (cancelled) {
        // Also brings back the coefficient texts, which the run has cleared or overwritten, and
        // whether the report was open.
        showResultDisplay(m_beforeRun);
        return;
    }
    // Written for a failed run as well as a successful one, replacing the texts that
    // showCoefficient put there along the way.
    for (int column = 1; column <= m_workspace.columns; ++column)
        At(m_columns, column).textCS->setText(At(run.coefficientTexts, column));
    m_labelMiao->setText(MultivariateElapsedText(m_runStart, m_clock()));
    m_accuracyShown = LinearFitNotice(run.accuracy, MultivariateCoefficientNames(m_workspace, run));
    m_accuracy->showNotice(m_accuracyShown);
    m_statistics->showStatistics(run.statistics, NoStatisticsWithoutTerms());
    if (run.status == MultivariateStatus::Ok) {
        m_textRR->setText(run.rText);
        m_textQQ->setText(run.sText);
        // Replaces the progress trail that shared this box during the run.
        m_textRead->setPlainText(run.report);
        m_labelRead->setText(m_instructions);
        m_labelXgShow->setText(MultivariateResultShownText());
        m_dcButPrint->setEnabled(true);
        return;
    }
    // The report frame stays, showing how far the trail got.
    m_labelXgShow->setText(MultivariateResultBlankText());
    if (run.message)
        m_prompts.inform(this, *run.message);
}

// Reopens a closed report on a click on one of the labels or a double click in a figure box. The
// text is tested first because the same box also holds the progress trail. The event is passed on
// in either case, so the boxes keep their normal mouse behaviour.
bool FormXgDuoYuan::eventFilter(QObject* watched, QEvent* event)
{
    const bool labelClicked = (watched == m_labelRR || watched == m_labelQQ || watched == m_labelXgShow) &&
                              event->type() == QEvent::MouseButtonRelease;
    const bool figureDoubleClicked =
        (watched == m_textRR || watched == m_textQQ) && event->type() == QEvent::MouseButtonDblClick;
    if ((labelClicked || figureDoubleClicked) && TextReadHoldsReport(m_textRead->toPlainText()))
        m_frameRead->show();
    return QDialog::eventFilter(watched, event);
}

void FormXgDuoYuan::keyPressEvent(QKeyEvent* event)
{
    // Esc ends a run, not the window.
    if (event->key() == Qt::Key_Escape && isRunning()) {
        // The key must not reach QDialog, which would answer Esc by closing the window.
        cancelRun();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Asks a run to stop and lets the window close without waiting here for the worker to end.
void FormXgDuoYuan::closeEvent(QCloseEvent* event)
{
    cancelRun();
    QDialog::closeEvent(event);
}

} // namespace tabulix
