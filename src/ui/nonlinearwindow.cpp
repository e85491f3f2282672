// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/nonlinearwindow.h"

#include "core/crlf.h"
#include "core/numbertext.h"
#include "drawing/graphpainter.h"
#include "drawing/nonlinearfigure.h"
#include "nonlinear/formula.h"
#include "nonlinear/modelcatalogue.h"
#include "ui/platform/prompts.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/figurecontrols.h"
#include "ui/widgets/graphexport.h"
#include "ui/widgets/graphview.h"
#include "ui/widgets/pushbutton.h"
#include "ui/widgets/reportexport.h"
#include "ui/widgets/toolwindow.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <map>

namespace tabulix {

namespace {

// The picture keeps the fit graph's proportions.
constexpr QSize PictureSize(660, 420);
constexpr int ControlColumnWidth = 400;
// Progress reaches the window at most this often: a fit makes thousands of iterations a second.
constexpr qint64 ProgressInterval = 40; // ms

// The values are column positions in m_parameters. They must match the order of the header labels
// and the count of 4 in buildParameterGroup.
enum ParameterColumn { NameColumn, StartColumn, AutomaticColumn, FixedColumn };

// Without the editable flag the cell can be ticked but not typed into. Flags and state are set
// before the item joins a table, so they cause no cellChanged; the table owns the item once it is
// set.
QTableWidgetItem* CheckItem(bool checked)
{
    auto* item = new QTableWidgetItem;
    item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    return item;
}

QGroupBox* MakeGroup(const QString& name, const QString& caption, QWidget* parent)
{
    auto* group = new QGroupBox(caption, parent);
    group->setObjectName(name);
    return group;
}

PushButton* MakeButton(const QString& name, const QString& caption, QWidget* parent)
{
    auto* button = new PushButton(name, caption, parent);
    // Buttons in a QDialog are auto-default, so Enter in the formula box would otherwise press one
    // of them.
    button->setAutoDefault(false);
    button->setMinimumHeight(30);
    return button;
}

} // namespace

// Opens the window on a data table: m_data is set, so the user can choose columns and saved
// choices can be applied. Nothing is connected while buildControls sets the first values, hence
// the explicit refreshParameters. The points are then drawn without a curve.
FormNonlinearFit::FormNonlinearFit(Prompts& prompts, std::shared_ptr<const DataMatrix> data, int yColumn,
                                   int xColumn, QWidget* parent)
    : QDialog(parent), m_prompts(prompts), m_data(std::move(data))
{
    SetUpToolWindow(*this, QStringLiteral("FormNonlinearFit"), NonlinearWindowTitle());
    buildControls(yColumn, xColumn);
    connectControls();
    refreshParameters();
    showPointsAlone();
    FinishToolWindow(*this);
}

// Opens the window on points that are already chosen. m_data stays null, which makes currentData
// return m_points and keeps the column lists locked; the two zeros are not used in that case.
FormNonlinearFit::FormNonlinearFit(Prompts& prompts, NonlinearData points, QWidget* parent)
    : QDialog(parent), m_prompts(prompts), m_points(std::move(points))
{
    SetUpToolWindow(*this, QStringLiteral("FormNonlinearFit"), NonlinearWindowTitle());
    buildControls(0, 0);
    connectControls();
    refreshParameters();
    showPointsAlone();
    FinishToolWindow(*this);
}

bool FormNonlinearFit::isRunning() const
{
    return m_run.isRunning();
}

const GraphPicture& FormNonlinearFit::picture() const
{
    return m_picture->picture();
}

// Reads the settings out of the controls so that applyChoices can put them back. Columns are kept
// by their number, models, weights and levels by their place in the list.
NonlinearWindowChoices FormNonlinearFit::choices() const
{
    NonlinearWindowChoices choices;
    // Without a table the shape keeps its default value; applyChoices does nothing in that case
    // anyway.
    if (m_data)
        choices.shape = ShapeOfData(*m_data);
    choices.yColumn = m_yColumn->currentData().toInt();
    for (int row = 0; row < m_xColumns->count(); ++row)
        if (m_xColumns->item(row)->checkState() == Qt::Checked)
            choices.xColumns.push_back(m_xColumns->item(row)->data(Qt::UserRole).toInt());
    choices.formula = m_formulaChoice->isChecked();
    choices.modelItem = m_modelList->currentIndex();
    choices.formulaText = m_formulaBox->text();
    // The items are used without a null check, so each row must have all four; refreshParameters
    // and applyChoices fill rows completely.
    for (int row = 0; row < m_parameters->rowCount(); ++row)
        choices.parameters.push_back({m_parameters->item(row, NameColumn)->text(),
                                      m_parameters->item(row, StartColumn)->text(),
                                      m_parameters->item(row, AutomaticColumn)->checkState() == Qt::Checked,
                                      m_parameters->item(row, FixedColumn)->checkState() == Qt::Checked});
    choices.weightsItem = m_weights->currentIndex();
    choices.sigmaColumn = m_sigmaColumn->currentData().toInt();
    choices.levelItem = m_level->currentIndex();
    choices.figure = m_figureControls->choices();
    return choices;
}

// Puts back choices made on data of the same shape. Entries that no longer fit a list are skipped,
// and that list keeps its present item.
void FormNonlinearFit::applyChoices(const NonlinearWindowChoices& choices)
{
    if (!m_data || isRunning() || choices.shape != ShapeOfData(*m_data))
        return;
    const auto within = [](int item, int count) { return item >= 0 && item < count; };
    // The changes below signal refreshParameters, which would rebuild the table from half-restored
    // controls; while this flag is set it returns at once.
    m_filling = true;
    if (const int y = m_yColumn->findData(choices.yColumn); y >= 0)
        m_yColumn->setCurrentIndex(y);
    for (int row = 0; row < m_xColumns->count(); ++row) {
        const int column = m_xColumns->item(row)->data(Qt::UserRole).toInt();
        const bool ticked =
            std::find(choices.xColumns.begin(), choices.xColumns.end(), column) != choices.xColumns.end();
        m_xColumns->item(row)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    }
    (choices.formula ? m_formulaChoice : m_modelChoice)->setChecked(true);
    if (within(choices.modelItem, m_modelList->count()))
        m_modelList->setCurrentIndex(choices.modelItem);
    m_formulaBox->setText(choices.formulaText.left(MaxFormulaLength));
    if (within(choices.weightsItem, m_weights->count()))
        m_weights->setCurrentIndex(choices.weightsItem);
    if (const int sigma = m_sigmaColumn->findData(choices.sigmaColumn); sigma >= 0)
        m_sigmaColumn->setCurrentIndex(sigma);
    if (within(choices.levelItem, m_level->count()))
        m_level->setCurrentIndex(choices.levelItem);
    // The table as it was left; the refresh keeps what was typed for the names that remain.
    m_parameters->setRowCount(0);
    for (const NonlinearParameterChoice& parameter : choices.parameters) {
        const int row = m_parameters->rowCount();
        m_parameters->insertRow(row);
        m_parameters->setItem(row, NameColumn, new QTableWidgetItem(parameter.name));
        m_parameters->setItem(row, StartColumn, new QTableWidgetItem(parameter.start));
        m_parameters->setItem(row, AutomaticColumn, CheckItem(parameter.automatic));
        m_parameters->setItem(row, FixedColumn, CheckItem(parameter.fixed));
    }
    // Must be cleared before refreshParameters is called below, or that call would do nothing.
    m_filling = false;
    // Set from the final state, because the handlers that normally do this run only when a control
    // really changes.
    m_modelList->setEnabled(m_modelChoice->isChecked());
    m_formulaBox->setEnabled(m_formulaChoice->isChecked());
    m_sigmaColumn->setEnabled(WeightModeOfItem(m_weights->currentIndex()) == WeightMode::Sigma);
    refreshParameters();
    m_figureControls->applyChoices(choices.figure);
    // A fit shown so far does not belong to the restored choices, so the outcome is dropped and
    // only the points are drawn.
    showPointsAlone();
}

// Puts the controls on the left in a column of fixed width and the picture, its settings and the
// report on the right. No signal is connected yet, so the initial values set here start no
// handler.
void FormNonlinearFit::buildControls(int yColumn, int xColumn)
{
    auto* title = MakeTitle(QStringLiteral("LabelName"), NonlinearWindowTitle(), this);
    auto* own = MakeLabel(QStringLiteral("OwnNote"), tr("（本程序附加的功能）"), this);
    auto* titleRow = new QHBoxLayout;
    titleRow->addWidget(title);
    titleRow->addWidget(own);
    titleRow->addStretch(1);

    auto* controls = new QVBoxLayout;
    controls->addWidget(buildDataGroup(yColumn, xColumn));
    controls->addWidget(buildModelGroup());
    controls->addWidget(buildParameterGroup(), 1);
    controls->addWidget(buildSettingsGroup());
    controls->addLayout(buildButtons());
    m_status = MakeLabel(QStringLiteral("StatusLine"), QString(), this);
    m_status->setWordWrap(true);
    // Keeps two lines free, so that the controls above do not move when a message wraps.
    m_status->setMinimumHeight(2 * m_status->fontMetrics().lineSpacing());
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    controls->addWidget(m_status);
    auto* controlColumn = new QWidget(this);
    controlColumn->setLayout(controls);
    controlColumn->setFixedWidth(ControlColumnWidth);
    controls->setContentsMargins(0, 0, 0, 0);

    m_picture = new GraphView(this);
    m_picture->setObjectName(QStringLiteral("Picture"));
    m_picture->setFixedSize(PictureSize);
    m_rankedModels =
        MakeList(QStringLiteral("RankedModels"), tr("比较后按 AICc 排序的模型：选一个来画"), this);
    // Stays hidden until a comparison has filled it; showOutcome decides that after each run.
    m_rankedModels->hide();
    KeepPlaceWhenHidden(*m_rankedModels);
    m_report = new QPlainTextEdit(this);
    m_report->setObjectName(QStringLiteral("Report"));
    m_report->setReadOnly(true);
    m_report->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont reportFont = m_report->font();
    reportFont.setFamily(ReportFontFamily());
    m_report->setFont(reportFont);
    m_report->setFixedWidth(PictureSize.width());
    m_report->setMinimumHeight(250);
    auto* results = new QVBoxLayout;
    m_figureControls = new FigureControls(this);
    // Error bars can be taken from a column only when there is a table; points handed over
    // directly have no columns to offer.
    if (m_data) {
        std::vector<std::pair<int, QString>> columns;
        for (int column = 1; column <= m_data->ValidColumnCount; ++column)
            columns.emplace_back(column, At(m_data->ColumnNames, column));
        m_figureControls->setSigmaColumns(columns);
    }
    results->addWidget(m_picture);
    results->addWidget(m_figureControls);
    results->addWidget(m_rankedModels);
    results->addWidget(m_report, 1);

    auto* body = new QHBoxLayout;
    body->addWidget(controlColumn);
    body->addLayout(results);
    auto* whole = new QVBoxLayout(this);
    whole->addLayout(titleRow);
    whole->addLayout(body);
}

// Fills the two column lists. Each entry carries its column number as data, and the other methods
// read that number and not the caption.
QWidget* FormNonlinearFit::buildDataGroup(int yColumn, int xColumn)
{
    QGroupBox* group = MakeGroup(QStringLiteral("DataGroup"), tr("数据"), this);
    auto* grid = new QGridLayout(group);
    m_yColumn = MakeList(QStringLiteral("YColumn"), tr("Y 取哪一列"), group);
    m_xColumns = new QListWidget(group);
    m_xColumns->setObjectName(QStringLiteral("XColumns"));
    m_xColumns->setToolTip(tr("勾上的列依次是公式中的 x1、x2…；模型只用一列"));
    if (m_data) {
        for (int column = 1; column <= m_data->ValidColumnCount; ++column)
            m_yColumn->addItem(ColumnItem(*m_data, column), column);
        // findData returns -1 for a column that is not listed; max turns that into 0, so the first
        // column is taken.
        m_yColumn->setCurrentIndex(std::max(0, m_yColumn->findData(yColumn)));
        // Starts at 0, the entry for the row number, which is offered for X only. The Y list
        // begins with column 1.
        for (int column = 0; column <= m_data->ValidColumnCount; ++column) {
            auto* item =
                new QListWidgetItem(column == 0 ? tr("行号 N（1, 2, 3…）") : ColumnItem(*m_data, column));
            item->setData(Qt::UserRole, column);
            item->setCheckState(column == xColumn ? Qt::Checked : Qt::Unchecked);
            m_xColumns->addItem(item);
        }
    } else {
        m_yColumn->addItem(m_points.yName, 0);
        m_yColumn->setEnabled(false);
        auto* item = new QListWidgetItem(m_points.xNames.value(0));
        // Leaving out the user-checkable flag keeps the tick visible but fixed, as these points
        // have just this X.
        item->setFlags(Qt::ItemIsEnabled);
        item->setCheckState(Qt::Checked);
        m_xColumns->addItem(item);
    }
    m_xColumns->setFixedHeight(5 * m_xColumns->fontMetrics().lineSpacing() + 8);
    grid->addWidget(MakeLabel(QStringLiteral("YColumnLabel"), tr("Y 列"), group), 0, 0);
    grid->addWidget(m_yColumn, 0, 1);
    grid->addWidget(MakeLabel(QStringLiteral("XColumnsLabel"), tr("X 列"), group), 1, 0, Qt::AlignTop);
    grid->addWidget(m_xColumns, 1, 1);
    grid->setColumnStretch(1, 1);
    return group;
}

QWidget* FormNonlinearFit::buildModelGroup()
{
    QGroupBox* group = MakeGroup(QStringLiteral("ModelGroup"), tr("模型"), this);
    auto* grid = new QGridLayout(group);
    m_modelChoice = new QRadioButton(tr("目录中的模型"), group);
    m_modelChoice->setObjectName(QStringLiteral("ModelChoice"));
    m_formulaChoice = new QRadioButton(tr("输入公式 y ="), group);
    m_formulaChoice->setObjectName(QStringLiteral("FormulaChoice"));
    auto* choice = new QButtonGroup(group);
    choice->addButton(m_modelChoice);
    choice->addButton(m_formulaChoice);
    m_modelChoice->setChecked(true);
    m_modelList = MakeList(QStringLiteral("ModelList"), tr("选一个模型；初值由数据自动求出"), group);
    // readChoices uses the item's index to look up ModelCatalogue, so the items have to stay in
    // the catalogue's order.
    m_modelList->addItems(NonlinearModelItems());
    m_formulaBox = MakeTextBox(QStringLiteral("FormulaBox"), QStringLiteral("a*exp(-k*x)+c"), group);
    m_formulaBox->setMaxLength(MaxFormulaLength);
    m_formulaBox->setToolTip(tr("例如 a*exp(-k*x)+c；x 或 x1、x2… 是勾上的 X 列，其余的名字是参数"));
    // Matches the model choice ticked above; afterwards the toggled handler in connectControls
    // keeps the list and the box in step.
    m_formulaBox->setEnabled(false);
    auto* note = MakeLabel(QStringLiteral("RadiansNote"), RadiansNote(), group);
    grid->addWidget(m_modelChoice, 0, 0);
    grid->addWidget(m_modelList, 0, 1);
    grid->addWidget(m_formulaChoice, 1, 0);
    grid->addWidget(m_formulaBox, 1, 1);
    grid->addWidget(note, 2, 1);
    grid->setColumnStretch(1, 1);
    // With the minimum length and the policy below, the longest model name no longer sets the
    // width of the list, which has to fit into a column of 400 pixels.
    m_modelList->setMinimumContentsLength(12);
    m_modelList->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return group;
}

QWidget* FormNonlinearFit::buildParameterGroup()
{
    QGroupBox* group = MakeGroup(QStringLiteral("ParameterGroup"), tr("参数"), this);
    auto* layout = new QVBoxLayout(group);
    m_parameters = new QTableWidget(0, 4, group);
    m_parameters->setObjectName(QStringLiteral("ParameterTable"));
    m_parameters->setHorizontalHeaderLabels({tr("参数"), tr("初值"), tr("自动"), tr("固定")});
    m_parameters->verticalHeader()->hide();
    m_parameters->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_parameters->horizontalHeader()->setSectionResizeMode(StartColumn, QHeaderView::Stretch);
    m_parameters->setToolTip(tr("初值可以改写（改写后不再自动）；勾上“固定”的参数保持初值，不参加拟合"));
    m_parameters->setMinimumHeight(6 * m_parameters->fontMetrics().lineSpacing() + 12);
    layout->addWidget(m_parameters);
    return group;
}

QWidget* FormNonlinearFit::buildSettingsGroup()
{
    QGroupBox* group = MakeGroup(QStringLiteral("SettingsGroup"), tr("设置"), this);
    auto* grid = new QGridLayout(group);
    m_weights = MakeList(QStringLiteral("WeightList"), tr("误差平方和中各点的权重"), group);
    m_weights->addItems(WeightItems());
    m_level = MakeList(QStringLiteral("LevelList"), tr("置信区间和置信带的置信水平"), group);
    m_level->addItems(LevelItems());
    m_level->setCurrentIndex(DefaultLevelItem);
    m_sigmaColumn = MakeList(QStringLiteral("SigmaColumn"), tr("按 1/σ² 加权时 σ 取哪一列"), group);
    if (m_data) {
        for (int column = 1; column <= m_data->ValidColumnCount; ++column)
            m_sigmaColumn->addItem(ColumnItem(*m_data, column), column);
        // Without any column count() - 1 is -1, which leaves the list with nothing chosen.
        m_sigmaColumn->setCurrentIndex(m_sigmaColumn->count() - 1); // σ is often the last column
    }
    // Only weighting by σ needs this column, so weightsChosen enables it when that is picked.
    m_sigmaColumn->setEnabled(false);
    grid->addWidget(MakeLabel(QStringLiteral("WeightLabel"), tr("权重"), group), 0, 0);
    grid->addWidget(m_weights, 0, 1);
    grid->addWidget(m_sigmaColumn, 0, 2);
    grid->addWidget(MakeLabel(QStringLiteral("LevelLabel"), tr("置信水平"), group), 1, 0);
    grid->addWidget(m_level, 1, 1);
    grid->setColumnStretch(2, 1);
    return group;
}

QLayout* FormNonlinearFit::buildButtons()
{
    m_fitButton = MakeButton(QStringLiteral("FitButton"), tr("拟 合"), this);
    m_cancelButton = MakeButton(QStringLiteral("CancelButton"), tr("取 消"), this);
    m_cancelButton->setEnabled(false);
    m_compareButton = MakeButton(QStringLiteral("CompareButton"), tr("比较所有模型"), this);
    m_compareButton->setToolTip(tr("从自动初值拟合目录中适用的每个模型，按 AICc 排序，画出最好的"));
    m_pictureExport = MakeButton(QStringLiteral("PictureExport"), tr("导出图片"), this);
    m_reportExport = MakeButton(QStringLiteral("ReportExport"), tr("导出报告"), this);
    // There is no report yet; showRunning enables the button after a run that left one.
    m_reportExport->setEnabled(false);
    auto* grid = new QGridLayout;
    grid->addWidget(m_fitButton, 0, 0);
    grid->addWidget(m_cancelButton, 0, 1);
    grid->addWidget(m_compareButton, 1, 0, 1, 2);
    grid->addWidget(m_pictureExport, 2, 0);
    grid->addWidget(m_reportExport, 2, 1);
    return grid;
}

// currentIndexChanged also fires when code changes a list, so applyChoices and listChosenModel set
// m_filling while they write. The ranked list uses activated, which only the user causes, so
// showOutcome can fill it without a redraw.
void FormNonlinearFit::connectControls()
{
    connect(m_yColumn, &QComboBox::currentIndexChanged, this, &FormNonlinearFit::refreshParameters);
    connect(m_xColumns, &QListWidget::itemChanged, this, &FormNonlinearFit::refreshParameters);
    // One of the two radio buttons is enough: they exclude each other, so ticking the formula also
    // toggles the model choice.
    connect(m_modelChoice, &QRadioButton::toggled, this, [this](bool model) {
        m_modelList->setEnabled(model);
        m_formulaBox->setEnabled(!model);
        refreshParameters();
    });
    connect(m_modelList, &QComboBox::currentIndexChanged, this, &FormNonlinearFit::refreshParameters);
    connect(m_formulaBox, &QLineEdit::textChanged, this, &FormNonlinearFit::refreshParameters);
    connect(m_parameters, &QTableWidget::cellChanged, this, &FormNonlinearFit::parameterEdited);
    connect(m_weights, &QComboBox::currentIndexChanged, this, &FormNonlinearFit::weightsChosen);
    connect(m_sigmaColumn, &QComboBox::currentIndexChanged, this, &FormNonlinearFit::refreshParameters);
    connect(m_fitButton, &QPushButton::clicked, this, &FormNonlinearFit::fitClicked);
    connect(m_compareButton, &QPushButton::clicked, this, &FormNonlinearFit::compareClicked);
    connect(m_cancelButton, &QPushButton::clicked, this, &FormNonlinearFit::cancelRun);
    connect(m_rankedModels, &QComboBox::activated, this, &FormNonlinearFit::rankedModelChosen);
    // The functions fetch the figure when they are called, so the export follows what the window
    // shows by then and not what it shows now.
    AttachFigureExport(*m_pictureExport, m_prompts,
                       {[this]() -> const Figure& { return m_picture->figure(); },
                        [this](const FigureExportChoice& choice) { return exportedFigure(choice); },
                        [this] { return proposedExport(); }, [this] { return exportOffer(); }});
    // A change of style or overlays only redraws from m_outcome; nothing is fitted again.
    connect(m_figureControls, &FigureControls::changed, this, &FormNonlinearFit::showFigure);
    // Hands over the report as the run made it, not the text of the box, which has gone through
    // ToLf for display.
    AttachReportExport(
        *m_reportExport, m_prompts, [this] { return m_outcome.report; }, tr("非线性拟合报告.txt"));
}

// Builds the points anew from the lists at each call, so previews, pictures and runs get the
// columns as they stand at that moment.
NonlinearData FormNonlinearFit::currentData() const
{
    if (!m_data)
        return m_points;
    std::vector<int> xColumns;
    // The order of the list decides the order of the X columns: ticks on the row number and on
    // columns 2 and 3 give {0, 2, 3}, which a formula sees as x1, x2 and x3.
    for (int row = 0; row < m_xColumns->count(); ++row)
        if (m_xColumns->item(row)->checkState() == Qt::Checked)
            xColumns.push_back(m_xColumns->item(row)->data(Qt::UserRole).toInt());
    // A σ column may stay selected in the disabled list; unless the weights ask for it, 0 is
    // passed instead of its number.
    const bool sigma = WeightModeOfItem(m_weights->currentIndex()) == WeightMode::Sigma;
    return NonlinearDataOf(*m_data, m_yColumn->currentData().toInt(), xColumns,
                           sigma ? m_sigmaColumn->currentData().toInt() : 0);
}

// The choices the controls hold; with the parameters, nullopt (after a message) when a typed
// start is not a number.
std::optional<NonlinearChoices> FormNonlinearFit::readChoices(bool withParameters)
{
    NonlinearChoices choices;
    // Fills either the model or the formula and leaves the other empty. An index of -1, when
    // nothing is selected, becomes 0 and so the first model of the catalogue.
    if (m_modelChoice->isChecked())
        choices.model =
            ModelCatalogue()[static_cast<std::size_t>(std::max(0, m_modelList->currentIndex()))].name;
    else
        choices.formula = m_formulaBox->text();
    choices.weights = WeightModeOfItem(m_weights->currentIndex());
    choices.level = LevelOfItem(m_level->currentIndex());
    if (!withParameters)
        return choices;
    for (int row = 0; row < m_parameters->rowCount(); ++row) {
        ParameterChoice parameter;
        parameter.name = m_parameters->item(row, NameColumn)->text();
        parameter.fixed = m_parameters->item(row, FixedColumn)->checkState() == Qt::Checked;
        // An automatic start is left unset, whatever number the table shows for it; only a start
        // the user has taken over is parsed.
        if (m_parameters->item(row, AutomaticColumn)->checkState() != Qt::Checked) {
            const QString text = m_parameters->item(row, StartColumn)->text();
            parameter.start = TypedStartValue(text);
            // Stops at the first unreadable start, names it to the user and returns without any
            // choices, so that start() begins no run.
            if (!parameter.start) {
                m_prompts.inform(this, {NonlinearWindowTitle(),
                                        tr("参数 %1 的初值“%2”不是数。").arg(parameter.name, text)});
                return std::nullopt;
            }
        }
        choices.parameters.push_back(parameter);
    }
    return choices;
}

// The parameters of the model or formula as it now stands, with their automatic starts; what
// the user typed or ticked stays for the names that remain.
void FormNonlinearFit::refreshParameters()
{
    // Rows written below emit cellChanged, and other methods change the controls in bulk;
    // m_filling keeps both from coming back in here. m_parameters is null until its group has been
    // built.
    if (m_filling || !m_parameters)
        return;
    // Kept by name and not by row. When a*exp(-k*x)+c becomes a*exp(-k*x), the rows for a and k
    // keep what the user entered and the one for c goes.
    std::map<QString, ParameterRow> kept;
    for (int row = 0; row < m_parameters->rowCount(); ++row)
        kept[m_parameters->item(row, NameColumn)->text()] = {
            m_parameters->item(row, StartColumn)->text(),
            m_parameters->item(row, AutomaticColumn)->checkState() == Qt::Checked,
            m_parameters->item(row, FixedColumn)->checkState() == Qt::Checked};
    const std::optional<NonlinearChoices> choices = readChoices(false);
    // choices can be used without a test, because readChoices(false) returns before it reads the
    // typed starts, the one step that can yield nullopt.
    const StartPreview preview = PreviewStarts(currentData(), *choices);
    m_filling = true;
    m_parameters->setRowCount(0);
    for (qsizetype j = 0; j < preview.names.size(); ++j) {
        const QString& name = preview.names[j];
        const auto found = kept.find(name);
        // A name that was not in the table before begins as automatic. For the others the tick
        // decides: automatic starts are worked out again from the present data, typed ones come
        // back as the same text.
        const bool automatic = found == kept.end() || found->second.automatic;
        const QString start =
            automatic ? NumberText(preview.starts[static_cast<std::size_t>(j)]) : found->second.startText;
        const int row = m_parameters->rowCount();
        m_parameters->insertRow(row);
        auto* nameItem = new QTableWidgetItem(name);
        // The name comes from the model or formula, so the cell is not editable.
        nameItem->setFlags(Qt::ItemIsEnabled);
        m_parameters->setItem(row, NameColumn, nameItem);
        m_parameters->setItem(row, StartColumn, new QTableWidgetItem(start));
        m_parameters->setItem(row, AutomaticColumn, CheckItem(automatic));
        m_parameters->setItem(row, FixedColumn, CheckItem(found != kept.end() && found->second.fixed));
    }
    m_filling = false;
    // During a run this line shows its progress, which a message about the starts must not
    // replace.
    if (!isRunning())
        m_status->setText(preview.message ? preview.message->text : QString());
}

// Reacts to the user's edits. A tick under fixed needs nothing here, because readChoices takes it
// from the table when a fit starts.
void FormNonlinearFit::parameterEdited(int row, int column)
{
    if (m_filling)
        return;
    // A typed start is no longer automatic; ticking "自动" again brings the automatic one back.
    if (column == StartColumn) {
        // Changing the tick emits cellChanged again; the flag makes that nested call return at
        // once.
        m_filling = true;
        m_parameters->item(row, AutomaticColumn)->setCheckState(Qt::Unchecked);
        m_filling = false;
    } else if (column == AutomaticColumn &&
               m_parameters->item(row, AutomaticColumn)->checkState() == Qt::Checked) {
        // The row is already ticked as automatic, so the refresh writes a new start for it and
        // keeps the typed starts of the other rows.
        refreshParameters();
    }
}

// The weights are part of what PreviewStarts is given, so the starts are refreshed along with the
// σ list.
void FormNonlinearFit::weightsChosen()
{
    m_sigmaColumn->setEnabled(m_data && WeightModeOfItem(m_weights->currentIndex()) == WeightMode::Sigma);
    refreshParameters();
}

void FormNonlinearFit::fitClicked()
{
    start(false);
}

void FormNonlinearFit::compareClicked()
{
    start(true);
}

// Collects everything the worker needs, then locks the controls and starts. The result comes back
// through showOutcome, whether a single fit or a comparison was asked for.
void FormNonlinearFit::start(bool compare)
{
    if (isRunning())
        return;
    // A comparison reads no parameter rows, so an unreadable typed start stops a fit but not a
    // comparison.
    const std::optional<NonlinearChoices> choices = readChoices(!compare);
    if (!choices)
        return;
    NonlinearWindowRequest request{currentData(), *choices, compare};
    // Progress from the worker: at most one call per interval, the last one shown.
    auto clock = std::make_shared<QElapsedTimer>();
    // Starting at -40 lets the first step through: at 0 ms, 0 - (-40) = 40 is not below the
    // interval. After that a step at 39 ms is dropped and one at 40 ms is shown. Shared pointers
    // let copies of the hook use the same clock and the same last time.
    auto lastPost = std::make_shared<qint64>(-ProgressInterval);
    clock->start();
    NonlinearWindowHooks hooks;
    hooks.cancel = m_run.cancelFlag();
    hooks.fitStep = [this, clock, lastPost](int iteration, double rss) {
        if (clock->elapsed() - *lastPost < ProgressInterval)
            return;
        *lastPost = clock->elapsed();
        // The hook is called from the worker, so the label is set by a posted call on the window's
        // side.
        m_run.post([this, iteration, rss] { m_status->setText(FitProgressText(iteration, rss)); });
    };
    // Not held back by the interval, as these steps count models and not iterations.
    hooks.comparisonStep = [this](int model, int count, const QString& caption) {
        m_run.post([this, model, count, caption] {
            m_status->setText(ComparisonProgressText(model, count, caption));
        });
    };
    showRunning(true);
    // Shows a first text at once, before the worker has posted any step.
    m_status->setText(compare
                          ? ComparisonProgressText(0, static_cast<int>(ModelCatalogue().size()), QString())
                          : FitProgressText(0, 0.0));
    m_run.start(RunNonlinearWindow, request, hooks);
}

void FormNonlinearFit::cancelRun()
{
    // closeEvent calls this without looking, so an idle window must pass through unchanged and
    // without the cancelling text.
    if (!isRunning())
        return;
    m_run.cancel();
    m_status->setText(tr("正在取消…"));
}

// Locks the inputs and exports for a run and unlocks them afterwards. The cancel button goes the
// opposite way.
void FormNonlinearFit::showRunning(bool running)
{
    for (QWidget* control : std::initializer_list<QWidget*>{
             m_fitButton, m_compareButton, m_yColumn, m_xColumns, m_modelChoice, m_formulaChoice, m_modelList,
             m_formulaBox, m_parameters, m_weights, m_level, m_rankedModels, m_pictureExport, m_reportExport})
        control->setEnabled(!running);
    // The loop has just enabled everything, so the controls with a condition of their own are set
    // again: the Y list needs a table, the model list and formula box follow the radio buttons,
    // and the export needs a report. m_outcome must therefore hold the new result by now.
    if (!running) {
        m_yColumn->setEnabled(static_cast<bool>(m_data));
        m_modelList->setEnabled(m_modelChoice->isChecked());
        m_formulaBox->setEnabled(m_formulaChoice->isChecked());
        m_sigmaColumn->setEnabled(m_data && WeightModeOfItem(m_weights->currentIndex()) == WeightMode::Sigma);
        m_reportExport->setEnabled(!m_outcome.report.isEmpty());
    } else {
        m_sigmaColumn->setEnabled(false);
    }
    m_cancelButton->setEnabled(running);
}

// Takes over the finished run. m_outcome is stored first because the steps after it read it, and
// the message comes last, when the controls can be used again.
void FormNonlinearFit::showOutcome()
{
    m_outcome = m_run.takeResult();
    const bool cancelled = m_run.cancelled();
    showChosen();
    m_status->setText(m_outcome.status);
    m_rankedModels->clear();
    if (m_outcome.comparison) {
        m_rankedModels->addItems(RankedModelItems(*m_outcome.comparison));
        m_rankedModels->setCurrentIndex(m_outcome.chosen);
    }
    // A single fit leaves the list empty, so it disappears again after a comparison.
    m_rankedModels->setVisible(m_rankedModels->count() > 0);
    listChosenModel();
    showRunning(false);
    // After a cancel the user knows why the run ended; only the status line reports it then.
    if (m_outcome.message && !cancelled)
        m_prompts.inform(this, *m_outcome.message);
}

void FormNonlinearFit::rankedModelChosen(int item)
{
    // The ranked models come first in the comparison, in the order of the list.
    ChooseComparedModel(m_outcome, item);
    // Redraws the picture and report from m_outcome; choosing another compared model does not
    // start a run.
    showChosen();
    listChosenModel();
}

void FormNonlinearFit::listChosenModel()
{
    // The model lists show the compared model drawn, with the automatic starts the comparison
    // fitted it from, so that 拟合 fits what is drawn.
    if (!m_outcome.comparison || !m_outcome.fit)
        return;
    const std::vector<CatalogueModel>& catalogue = ModelCatalogue();
    // The drawn model is looked up by name. If the catalogue has none of that name, the controls
    // stay as they are.
    const auto found = std::find_if(catalogue.begin(), catalogue.end(), [&](const CatalogueModel& model) {
        return model.name == m_outcome.fit->modelName;
    });
    if (found == catalogue.end())
        return;
    m_filling = true;
    m_modelChoice->setChecked(true);
    m_modelList->setCurrentIndex(static_cast<int>(found - catalogue.begin()));
    // With no rows left, refreshParameters finds nothing to keep: each start becomes automatic and
    // no parameter stays fixed.
    m_parameters->setRowCount(0);
    m_filling = false;
    const QString status = m_status->text(); // the run's, not the starts'
    refreshParameters();
    m_status->setText(status);
}

void FormNonlinearFit::showChosen()
{
    showFigure();
    m_report->setPlainText(ToLf(m_outcome.report));
}

// Replaces the outcome by one that has data but no fit, so shownRun falls back to its empty run
// and the figure shows no curve from earlier choices.
void FormNonlinearFit::showPointsAlone()
{
    m_outcome = {};
    m_outcome.data = currentData();
    m_outcome.picture = DrawNonlinearPicture(m_outcome.data, NonlinearRun{});
    showFigure();
}

const NonlinearRun& FormNonlinearFit::shownRun() const
{
    // Static, so that a reference to it stays valid after the return. The other reference points
    // into m_outcome and lasts only until that is replaced.
    static const NonlinearRun none;
    return m_outcome.fit ? *m_outcome.fit : none;
}

NonlinearFigureChoices FormNonlinearFit::figureChoices() const
{
    NonlinearFigureChoices choices;
    choices.style = m_figureControls->style();
    choices.overlays = m_figureControls->overlays();
    const int sigma = m_figureControls->ySigmaColumn();
    if (m_data && sigma > 0) {
        // Called just for the σ values: no X columns are passed, and the chosen column is given as
        // both Y and σ. It is the column picked for error bars, which need not be the one that
        // weights the fit.
        choices.ySigma = NonlinearDataOf(*m_data, sigma, {}, sigma).sigma;
        choices.ySigmaName = At(m_data->ColumnNames, sigma);
    }
    return choices;
}

// Makes the figure anew from the stored outcome and the present figure settings. Data, run and
// picture all come from m_outcome, so they belong together even if the controls have changed
// since.
void FormNonlinearFit::showFigure()
{
    const NonlinearFigureChoices choices = figureChoices();
    const Figure figure = MakeNonlinearFigure(m_outcome.data, shownRun(), m_outcome.picture, choices);
    m_picture->setFigure(figure);
    // When no overlay is missing there is no note, and the empty string clears the previous one.
    m_figureControls->showNote(
        MissingNonlinearOverlaysNote(choices.overlays, figure, shownRun()).value_or(QString()));
}

// Style, look and overlays come from the export's own choice, while the error bars stay as chosen
// in the window.
Figure FormNonlinearFit::exportedFigure(const FigureExportChoice& choice) const
{
    NonlinearFigureChoices choices = figureChoices();
    choices.style = choice.style;
    choices.look = choice.look;
    choices.overlays = choice.overlays;
    return MakeNonlinearFigure(m_outcome.data, shownRun(), m_outcome.picture, choices);
}

// Proposes the overlays that are switched on in the window, so the export starts from what the
// user sees.
FigureExportChoice FormNonlinearFit::proposedExport() const
{
    return ReportExportChoice(m_figureControls->overlays());
}

FigureExportOffer FormNonlinearFit::exportOffer() const
{
    return NonlinearExportOffer(shownRun(), figureChoices());
}

void FormNonlinearFit::keyPressEvent(QKeyEvent* event)
{
    // Esc ends a run, not the window.
    if (event->key() == Qt::Key_Escape && isRunning()) {
        // QDialog would close the window on Esc, so the key is used up here and not passed on.
        cancelRun();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Requests a cancel and closes without waiting here; cancelRun itself ignores the call when
// nothing runs.
void FormNonlinearFit::closeEvent(QCloseEvent* event)
{
    cancelRun();
    QDialog::closeEvent(event);
}

} // namespace tabulix
