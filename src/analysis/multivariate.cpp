/*
 * Fits one data column against several others by least squares, each first passed through its own
 * term kind, and writes the outcome as a text report. PrepareMultivariate copies the data, the
 * choice functions record which columns take part and how, and RunMultivariate reads both without
 * changing them. A run goes from selection checks through transformed data, normal equations and
 * Cramer's rule to the fit figures and the report. The first stage that fails ends it through
 * finish, which clears the result texts.
 */
#include "analysis/multivariate.h"

#include "core/cramer.h"
#include "core/fitquality.h"
#include "core/format.h"
#include "core/leastsquares.h"
#include "core/numbertext.h"
#include "core/rounding.h"
#include "core/statistics.h"

#include <QTime>

#include <algorithm>
#include <cmath>

namespace tabulix {

namespace {

constexpr int DefaultUsedColumns = 10;
constexpr int ProgressTrailLimit = 124;

QString noXColumnText()
{
    return QStringLiteral("请选择X1--Xn数据项，至少需要选择一个自变量！！！");
}
QString noYColumnText()
{
    return QStringLiteral("请设定 Y= 项（进行专题分析的数据项）！！！");
}
QString readErrorText()
{
    return QStringLiteral(" Error -- 读取数据时出现异常！！！");
}
QString solveFailedText()
{
    return QStringLiteral(" Error -- 除数为零或数据溢出，无法得到计算结果！！！");
}

// Slot 0 of the per-column arrays belongs to no column, so 0 is refused like numbers above
// MaxColumns. The functions that change a choice test this before they index.
bool validColumn(int column)
{
    return column >= 1 && column <= MaxColumns;
}

// The combo boxes only offer kinds 0…34; anything else reads as the linear kind.
const TermKind& termKind(int kind)
{
    const auto& catalogue = TermKindCatalogue();
    return (kind >= 0 && kind < TermKindCount) ? catalogue[static_cast<std::size_t>(kind)] : catalogue[0];
}

QString twoDigits(int number)
{
    return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

// Trimming removes U+0020 blanks only, never ideographic spaces or tabs.
QString trimBlanks(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == QLatin1Char(' ')) {
        ++first;
    }
    while (last > first && text.at(last - 1) == QLatin1Char(' ')) {
        --last;
    }
    return text.mid(first, last - first);
}

// Copies one column into a vector indexed from 1, as CheckColumnDomain is given it. The column
// must lie within workspace.Columns, which ChooseMultivariateKind makes sure of before calling.
Vector workspaceColumn(const MultivariateWorkspace& workspace, int column)
{
    Vector x = MakeVector(workspace.Rows);
    for (int i = 1; i <= workspace.Rows; ++i) {
        x[static_cast<std::size_t>(i)] = workspace.W(i, column);
    }
    return x;
}

bool isTerm(const MultivariateColumn& column)
{
    return column.Used && !column.IsY;
}

// The transformed data of a run: Y, the term matrix and the data column of each term.
struct TransformedData {
    Vector Y;
    Matrix T;
    std::vector<int> columnMap;
};

// Passes Y and each term column through TermValue and packs the terms side by side in T. With
// columns 1 to 4 in use and Y in column 2, terms 1, 2 and 3 come from columns 1, 3 and 4;
// columnMap keeps that link for the coefficient boxes and the report.
std::optional<TransformedData> buildTransformedData(const MultivariateWorkspace& workspace,
                                                    const MultivariateChoices& choices, int yColumn,
                                                    int terms)
{
    const int n = workspace.Rows;
    TransformedData data{MakeVector(n), Matrix(n, terms),
                         std::vector<int>(static_cast<std::size_t>(terms) + 1, 0)};
    const MultivariateColumn& y = choices.Columns[static_cast<std::size_t>(yColumn)];
    for (int i = 1; i <= n; ++i) {
        const double value = TermValue(workspace.W(i, yColumn), y.Kind, y.Option);
        // TermValue reports a failure through this value. One failing row gives up the whole run,
        // because skipping it here would put Y and the rows of T out of step.
        if (value == OverflowSentinel) {
            return std::nullopt;
        }
        data.Y[static_cast<std::size_t>(i)] = value;
    }
    int t = 0;
    // The test on t keeps the writes inside T and columnMap, which are both sized for the given
    // number of terms.
    for (int j = 1; j <= workspace.Columns && t < terms; ++j) {
        const MultivariateColumn& column = choices.Columns[static_cast<std::size_t>(j)];
        if (!isTerm(column)) {
            continue;
        }
        ++t;
        data.columnMap[static_cast<std::size_t>(t)] = j;
        for (int i = 1; i <= n; ++i) {
            const double value = TermValue(workspace.W(i, j), column.Kind, column.Option);
            if (value == OverflowSentinel) {
                return std::nullopt;
            }
            data.T(i, t) = value;
        }
    }
    return data;
}

// How a run ends: its status and, for every status that shows one, the message.
MultivariateRun& finish(MultivariateRun& run, MultivariateStatus status)
{
    run.status = status;
    switch (status) {
    case MultivariateStatus::NoXColumn:
        run.message = ProgramMessage(noXColumnText());
        break;
    case MultivariateStatus::NoYColumn:
        run.message = ProgramMessage(noYColumnText());
        break;
    case MultivariateStatus::ReadError:
        run.message = ProgramMessage(readErrorText());
        break;
    case MultivariateStatus::SolveFailed:
    case MultivariateStatus::Cancelled:
        run.message = ProgramMessage(solveFailedText());
        break;
    case MultivariateStatus::Ok:
    case MultivariateStatus::Declined:
        run.message.reset();
        break;
    }
    // Just the texts are emptied. Numbers such as the coefficients keep what the run had stored
    // when it stopped, so read the status before using them.
    if (status != MultivariateStatus::Ok) {
        // The closing steps empty every coefficient box; nothing of a failed run is shown.
        run.coefficientTexts.fill(QString());
        run.rText.clear();
        run.sText.clear();
        run.report.clear();
    }
    return run;
}

// Cramer's rule with a progress step after the pre-test, after the main determinant and
// after every coefficient, each coefficient shown as it is known.
MultivariateStatus solveWithSteps(const NormalSystem& system, const MultivariateHooks& hooks,
                                  const std::function<void()>& step, MultivariateRun& run)
{
    // The length of the solution so far tells which coefficient has just arrived: length 1 is the
    // intercept, shown in the Y column's box, and length 3 is term 2, shown in the box of
    // columnMap[2]. Both run.yColumn and run.columnMap must therefore be set before the solve
    // starts.
    const auto onStage = [&](CramerStage stage, const CramerSolution& solution) {
        if (stage == CramerStage::CoefficientKnown) {
            const int col = static_cast<int>(solution.coefficients.size());
            const double coefficient = solution.coefficients.back();
            const bool intercept = col == 1;
            const int column = intercept ? run.yColumn : At(run.columnMap, col - 1);
            const QString text =
                intercept ? QStringLiteral("A= ") + NumberText(coefficient) : NumberText(coefficient);
            At(run.coefficientTexts, column) = text;
            if (hooks.Coefficient) {
                hooks.Coefficient(column, text);
            }
        }
        step();
    };
    const CramerSolution solution = SolveByCramer(run.terms + 1, system.A, system.B, hooks.Solve, onStage);
    switch (solution.status) {
    case SolveStatus::Ok:
    case SolveStatus::NumeratorFailed:
    case SolveStatus::QuotientFault:
        // The coefficients found before a failing one stay, as the boxes that show them.
        run.coefficients = MakeVector(run.terms);
        std::copy(solution.coefficients.begin(), solution.coefficients.end(), run.coefficients.begin());
        return solution.ok() ? MultivariateStatus::Ok : MultivariateStatus::SolveFailed;
    case SolveStatus::Cancelled:
        return MultivariateStatus::Cancelled;
    // Nothing is copied for these four, so run.coefficients stays empty, and they all end as the
    // same failed solve.
    case SolveStatus::SingularByInspection:
    case SolveStatus::ZeroDeterminant:
    case SolveStatus::DeterminantFailed:
    case SolveStatus::BadSize:
        break;
    }
    return MultivariateStatus::SolveFailed;
}

QString columnChoiceText(const MultivariateColumn& column)
{
    return QStringLiteral("[") + termKind(column.Kind).Name + QStringLiteral(",") +
           QString::number(column.Option) + QStringLiteral("]");
}

// Chooses the report's title. The Y column counts too, so a transformed Y alone makes the analysis
// non-linear even when all its terms are linear.
bool anyNonLinearKind(const MultivariateChoices& choices)
{
    return std::any_of(choices.Columns.begin() + 1, choices.Columns.end(),
                       [](const MultivariateColumn& column) { return column.Used && column.Kind != 0; });
}

QString buildReport(const MultivariateWorkspace& workspace, const MultivariateChoices& choices,
                    const MultivariateRun& run, const BaselineSetting& baseline, const QDate& date)
{
    const QString crlf = QStringLiteral("\r\n");
    const int ycol = run.yColumn;
    const MultivariateColumn& y = choices.Columns[static_cast<std::size_t>(ycol)];
    const QString yName = trimBlanks(workspace.Names[static_cast<std::size_t>(ycol)]);

    QStringList lines;
    lines << (anyNonLinearKind(choices) ? QStringLiteral("　　非线性多元相关分析报告　　")
                                        : QStringLiteral("　　多元线性相关分析报告　　")) +
                 QStringLiteral("  　<Tabulix>");
    lines << QString();
    lines << QStringLiteral("原始数据共：") + QString::number(workspace.Columns) +
                 QStringLiteral(" 列 ；选定参与相关分析共：") + QString::number(run.terms + 1) +
                 QStringLiteral(" 列；每列有：") + QString::number(workspace.Rows) +
                 QStringLiteral(" 行数据。");
    lines << QStringLiteral("选定第 ") + QString::number(ycol) + QStringLiteral(" 列(") + yName +
                 QStringLiteral(")") + columnChoiceText(y) + QStringLiteral("进行专题分析；共选定自变量：") +
                 QString::number(run.terms) + QStringLiteral(" 列。");

    QStringList entries;
    QStringList pieces;
    for (int t = 1; t <= run.terms; ++t) {
        const int j = run.columnMap[static_cast<std::size_t>(t)];
        const MultivariateColumn& column = choices.Columns[static_cast<std::size_t>(j)];
        entries << QStringLiteral("X") + twoDigits(j) + QStringLiteral("(") +
                       workspace.Names[static_cast<std::size_t>(j)] + QStringLiteral(")") +
                       columnChoiceText(column) + QStringLiteral("； ");
        QString termText = termKind(column.Kind).TermText;
        // Every capital X in the kind's text is replaced, so a kind that mentions X twice names
        // the column both times. For column 3, X becomes X03.
        termText.replace(QLatin1Char('X'), QStringLiteral("X") + twoDigits(j));
        pieces << QStringLiteral("　+　") +
                      RoundedNumberText(run.coefficients[static_cast<std::size_t>(t)], 12) + termText;
    }
    // GatherLines can return several lines, and appending its list makes each a line of the
    // report. Continued lines are indented here by an ideographic space; the formula below passes
    // an empty restart because its pieces already open with one.
    lines << GatherLines(QStringLiteral("　"), entries, QStringLiteral("　"), ReportWidth);
    lines << QString();
    lines << QStringLiteral("相关分析拟合函数如下： ----- X") + twoDigits(ycol) + QStringLiteral("(") +
                 yName + QStringLiteral(")") + columnChoiceText(y);
    lines << GatherLines(QStringLiteral("Y = ") + RoundedNumberText(run.coefficients[0], 12), pieces,
                         QString(), ReportWidth);
    lines << QString();
    lines << QStringLiteral("综合相关系数 R= ") + NumberText(run.R) + QStringLiteral("    判定为 ：") +
                 run.grade;
    lines << QStringLiteral("拟合标准差 S= ") + NumberText(run.S) + QStringLiteral(" ； Y原始平均值 = ") +
                 NumberText(run.meanY);
    lines << QStringLiteral("多元回归") + baseline.ErrorBaselineText + QStringLiteral("拟合概率 T= ") +
                 Format(run.T * 100.0, QStringLiteral("0.00######")) + QStringLiteral("％") +
                 QStringLiteral("  (此数越接近100％越好)");
    lines << QString();
    lines << QString(15, QChar(0x3000)) + Format(date, QStringLiteral("yyyy-mm-dd"));
    return lines.join(crlf) + crlf;
}

} // namespace

MultivariateWorkspace PrepareMultivariate(const DataMatrix& data)
{
    MultivariateWorkspace workspace;
    // The outer max turns a count of 0 into 1, so the first row and column of data.V are read even
    // for empty data and must exist there.
    workspace.Rows = std::max(1, std::min(data.RowCount, MaxRows));
    workspace.Columns = std::max(1, std::min(data.ValidColumnCount, MaxColumns));
    workspace.W = Matrix(workspace.Rows, workspace.Columns);
    for (int i = 1; i <= workspace.Rows; ++i) {
        for (int j = 1; j <= workspace.Columns; ++j) {
            workspace.W(i, j) = data.V[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
        }
    }
    for (int j = 1; j <= MaxColumns; ++j) {
        workspace.Names[static_cast<std::size_t>(j)] =
            j <= workspace.Columns ? data.ColumnNames[static_cast<std::size_t>(j)] : QString();
    }
    return workspace;
}

BaselineSetting BaselineOf(const SharedSettings& settings)
{
    // The braces fill BaselineSetting in member order, the fraction before its text. Both are
    // copied together, so the computed share and the wording in the report belong to the same
    // setting.
    return {settings.ErrorBaseline, settings.ErrorBaselineText};
}

MultivariateChoices DefaultMultivariateChoices()
{
    MultivariateChoices choices;
    for (int j = 1; j <= MaxColumns; ++j) {
        choices.Columns[static_cast<std::size_t>(j)] =
            MultivariateColumn{0, 0, j <= DefaultUsedColumns, false};
    }
    // This comes after the loop, which sets IsY to false in every column. With ten or more data
    // columns the defaults then give nine terms, enough for NeedsLongRunConfirmation to return
    // true.
    SetYColumn(choices, 1, true);
    return choices;
}

void SetYColumn(MultivariateChoices& choices, int column, bool ticked)
{
    if (!validColumn(column)) {
        return;
    }
    if (!ticked) {
        // The column stays in use, so from now on it counts as a term.
        choices.Columns[static_cast<std::size_t>(column)].IsY = false;
        return;
    }
    // Rewriting the mark in every column leaves a single Y. The former Y keeps its Used tick and
    // so becomes a term.
    for (int j = 1; j <= MaxColumns; ++j) {
        choices.Columns[static_cast<std::size_t>(j)].IsY = j == column;
    }
    choices.Columns[static_cast<std::size_t>(column)].Used = true;
}

bool SetColumnUsed(MultivariateChoices& choices, int column, bool ticked)
{
    if (!validColumn(column)) {
        return false;
    }
    MultivariateColumn& choice = choices.Columns[static_cast<std::size_t>(column)];
    choice.Used = ticked || choice.IsY;
    return choice.Used;
}

DomainCheck ChooseMultivariateKind(MultivariateChoices& choices, const MultivariateWorkspace& workspace,
                                   int column, int kind)
{
    if (!validColumn(column)) {
        return {};
    }
    MultivariateColumn& choice = choices.Columns[static_cast<std::size_t>(column)];
    // The kind is stored before the check and simply kept for a column beyond the data, where
    // there are no values to test.
    choice.Kind = kind;
    if (column > workspace.Columns) {
        return {};
    }
    DomainCheck check =
        CheckColumnDomain(column, workspace.Rows, workspaceColumn(workspace, column), kind, choice.Option);
    // Just the kind falls back; the option stays. The check used the option as it stands now, so
    // values that a later option rules out show up during the run, as a ReadError.
    if (!check.Accepted()) {
        choice.Kind = 0;
    }
    return check;
}

int CountMultivariateTerms(const MultivariateChoices& choices, int q)
{
    // Columns past the data can still be ticked, as the defaults do, and stopping at q keeps them
    // out. With five data columns the defaults give four terms.
    const int last = std::min(q, MaxColumns);
    int terms = 0;
    for (int j = 1; j <= last; ++j) {
        if (isTerm(choices.Columns[static_cast<std::size_t>(j)])) {
            ++terms;
        }
    }
    return terms;
}

int FindMultivariateYColumn(const MultivariateChoices& choices, int q)
{
    const int last = std::min(q, MaxColumns);
    for (int j = 1; j <= last; ++j) {
        if (choices.Columns[static_cast<std::size_t>(j)].IsY) {
            return j;
        }
    }
    return 0;
}

bool NeedsLongRunConfirmation(int terms)
{
    // Cramer's rule takes one determinant per coefficient and one for the whole system, so eight
    // terms, the first number to need the question, mean up to ten determinants of order nine.
    return terms > 7;
}

QString LongRunQuestion()
{
    return QStringLiteral(
        "当选定数据的列数超过9列后，计算时间将逐渐成倍增加，可能从几分钟逐步增加到几小时。请你耐心等待！");
}

QString NextProgressTrail(const QString& trail)
{
    const QString piece = QStringLiteral("*@#");
    // Starting from an empty trail, the 42nd call goes from 123 to 126 characters and the 43rd
    // starts over with three.
    return trail.size() < ProgressTrailLimit ? trail + piece : piece;
}

bool TextReadHoldsReport(const QString& textRead)
{
    return textRead.size() > 123;
}

QString MultivariateResultShownText()
{
    return QStringLiteral("显示相关分析结果");
}

QString MultivariateResultBlankText()
{
    return QString(8, QChar(0x3000));
}

QString MultivariateElapsedText(double startDayCount, double nowDayCount)
{
    // The unit is a hundred-thousandth of a day, so 60 seconds show as 69.444.
    return QStringLiteral("算时：") +
           Format((nowDayCount - startDayCount) * 100000.0, QStringLiteral("0.000"));
}

double ClockDayCount(const QDateTime& time)
{
    // Day 0 is 1899-12-30; the clock has whole seconds.
    static const QDate epoch(1899, 12, 30);
    const double days = static_cast<double>(epoch.daysTo(time.date()));
    // Six in the morning adds 0.25 to the day number. Because whole days are included, the
    // difference of two counts stays right when a run passes midnight.
    return days + static_cast<double>(QTime(0, 0).secsTo(time.time())) / 86400.0;
}

QStringList GatherLines(const QString& start, const QStringList& pieces, const QString& restart, int width)
{
    QStringList lines;
    QString line = start;
    for (const QString& piece : pieces) {
        // The width is tested before the piece is added. With width 10, a start of 1 column and
        // two pieces of 6, the first line takes 7 columns and the second piece opens a new line. A
        // piece wider than the limit is never split and gives an overlong line; without pieces the
        // result is the start alone.
        if (DisplayWidth(line + piece) > width) {
            lines << line;
            line = restart;
        }
        line += piece;
    }
    lines << line;
    return lines;
}

MultivariateRun RunMultivariate(const MultivariateWorkspace& workspace, const MultivariateChoices& choices,
                                const BaselineSetting& baseline, const QDate& date,
                                const MultivariateHooks& hooks)
{
    MultivariateRun run;
    // Holds hooks by reference, so it must not outlive this call. An unset hook is skipped here,
    // which spares every place that reports a step the same test.
    const std::function<void()> step = [&hooks] {
        if (hooks.Step) {
            hooks.Step();
        }
    };
    const int n = workspace.Rows;
    const int q = workspace.Columns;

    // Terms are counted before Y is looked for, so a selection that lacks both reports the missing
    // terms.
    run.terms = CountMultivariateTerms(choices, q);
    if (run.terms == 0) {
        return finish(run, MultivariateStatus::NoXColumn);
    }
    run.yColumn = FindMultivariateYColumn(choices, q);
    if (run.yColumn == 0) {
        return finish(run, MultivariateStatus::NoYColumn);
    }
    step();
    // The order of the tests matters: the hook is called just for long runs, and calling an unset
    // one would throw. Declining bypasses finish because no result has been filled in yet.
    if (NeedsLongRunConfirmation(run.terms) && hooks.ConfirmLongRun && !hooks.ConfirmLongRun(run.terms)) {
        run.status = MultivariateStatus::Declined;
        return run;
    }

    std::optional<TransformedData> data = buildTransformedData(workspace, choices, run.yColumn, run.terms);
    if (!data) {
        return finish(run, MultivariateStatus::ReadError);
    }
    run.columnMap = data->columnMap;

    step();
    // From here on the fit works on transformed values. The fitted values, R, S, T and meanY
    // therefore refer to Y after its term kind was applied, not to the numbers in the workspace.
    const std::optional<NormalSystem> system = NormalEquations(n, run.terms, data->Y, data->T);
    if (!system) {
        return finish(run, MultivariateStatus::SolveFailed);
    }

    step();
    const MultivariateStatus solved = solveWithSteps(*system, hooks, step, run);
    if (solved != MultivariateStatus::Ok) {
        return finish(run, solved);
    }

    // Reached just after a complete solve, since a partly filled coefficient vector would give
    // wrong fitted values without any error.
    const std::optional<Vector> fitted = FittedValues(n, run.terms, data->T, run.coefficients);
    if (!fitted) {
        return finish(run, MultivariateStatus::SolveFailed);
    }
    step();

    // The flag of the figures is not consulted: a failed measurement shows R = −2, S = 0.
    const FitFiguresResult figures = FitFigures(n, data->Y, *fitted, run.terms);
    run.R = figures.R;
    run.S = figures.S;
    run.grade = CorrelationGrade(run.R);
    run.rText = NumberText(run.R);
    run.sText = NumberText(run.S);
    run.T = RoundHalfEven(FitProbability(n, data->Y, *fitted, baseline.ErrorBaseline), 12);
    run.meanY = Mean(n, data->Y);
    step();
    step(); // the window writes the computing time here

    run.status = MultivariateStatus::Ok;
    // The report is built last because it quotes the coefficients, R, S, T, the grade and meanY
    // from run.
    run.report = buildReport(workspace, choices, run, baseline, date);
    return run;
}

} // namespace tabulix
