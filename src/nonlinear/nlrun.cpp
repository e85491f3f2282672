// SPDX-License-Identifier: GPL-3.0-or-later
#include "nonlinear/nlrun.h"

#include "core/numbertext.h"
#include "nonlinear/formulamodel.h"
#include "nonlinear/modelcatalogue.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <cmath>
#include <memory>

namespace tabulix {

namespace {

// Turns table columns and the user's choices into a request for FitNonlinear, and its answer into
// a NonlinearRun. BuildModel checks the points and yields a BuiltModel from the catalogue or from
// a typed formula; ApplyChoices then lays typed starts and fixed flags over the automatic starts.
// PreviewStarts stops there, while RunNonlinearFit goes on to solve and has StatisticsOf convert
// the fit, so both see the same starts. Errors travel as an optional message: the first one ends
// the work, and the other fields may then be only partly filled.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(NonlinearRun)
};

UserMessage FitMessage(const QString& text)
{
    return {Texts::tr("非线性拟合"), text};
}

// The model of a run before its starts: the solver's model of the points, the parameters,
// the automatic starts, and the curve at any x given the parameters.
struct BuiltModel {
    // When set, model may be unusable, so callers test this before anything else.
    std::optional<UserMessage> message;
    QString name, title, formula;
    QStringList parameters;
    NonlinearModel model;
    std::optional<std::vector<double>> automatic; // nullopt: the data give none
    // The model at one x (one X column only): f(x; θ) and, for the band, ∂f/∂θ.
    std::function<double(double x, const double* theta)> valueAt;
    // Writes one entry per parameter, fixed ones included; the caller picks out the free ones.
    // Like valueAt, it stays empty with several X columns.
    std::function<void(double x, const double* theta, double* gradient)> gradientAt;
};

QString DomainText(XDomain domain)
{
    return domain == XDomain::Positive ? Texts::tr("X > 0") : Texts::tr("X ≥ 0");
}

BuiltModel CatalogueModelOf(const NonlinearData& data, const QString& name)
{
    BuiltModel built;
    const CatalogueModel* model = FindCatalogueModel(name);
    if (!model) {
        built.message = FitMessage(Texts::tr("没有名为“%1”的模型。").arg(name));
        return built;
    }
    // The descriptive fields are filled before the checks below, so a run refused for its data
    // still tells which model was meant.
    built.name = model->name;
    built.title = model->caption;
    built.formula = model->formula;
    built.parameters = model->parameters;
    if (data.x.size() != 1) {
        built.message = FitMessage(
            Texts::tr("模型“%1”只用一个 X 列（选了 %2 列）。").arg(model->caption).arg(data.x.size()));
        return built;
    }
    const std::vector<double>& x = data.x.front();
    // Tested before the starts are computed and the model is built, so both work only on X values
    // the model accepts.
    if (!InDomain(model->domain, x)) {
        built.message = FitMessage(Texts::tr("模型“%1”要求 %2，所选 X 列中有不满足的值。")
                                       .arg(model->caption, DomainText(model->domain)));
        return built;
    }
    built.model = CatalogueNonlinearModel(*model, x);
    built.automatic = model->starts(x, data.y);
    // The lambdas capture copies of the callables, not the catalogue pointer.
    const auto value = model->value;
    const auto gradient = model->gradient;
    built.valueAt = [value](double at, const double* theta) { return value(at, theta); };
    built.gradientAt = [gradient](double at, const double* theta, double* g) { gradient(at, theta, g); };
    return built;
}

BuiltModel FormulaModelOf(const NonlinearData& data, const QString& text)
{
    BuiltModel built;
    built.title = Texts::tr("公式");
    built.formula = text.simplified();
    const FormulaParse parse = ParseFormula(text, static_cast<int>(data.x.size()));
    // Without a formula the parser's error is dereferenced, so this relies on ParseFormula setting
    // one or the other.
    if (!parse.formula) {
        built.message = UserMessage{Texts::tr("公式有误"), parse.error->text};
        return built;
    }
    built.parameters = parse.formula->names().parameters;
    built.model = FormulaModel(*parse.formula, data.x);
    // A formula says nothing about the size of its parameters, so each starts at 1. As this is
    // never nullopt, the request for a typed start in ApplyChoices cannot arise for formulas.
    built.automatic = std::vector<double>(static_cast<std::size_t>(built.parameters.size()), 1.0);
    if (data.x.size() == 1) {
        // One point whose x the caller sets: the band's gradient by the solver's differences.
        auto point = std::make_shared<double>(0.0);
        // The curve and the band work on their own clone, apart from the formula handed to
        // FormulaModel. The clone and the point are shared by all copies of valueAt and
        // gradientAt, so calls must follow one another and not overlap.
        std::shared_ptr<CompiledFormula> own = parse.formula->clone();
        built.valueAt = [own, point](double at, const double* theta) {
            *point = at;
            return own->evaluate(point.get(), theta);
        };
        // A model with a single data point lets ModelJacobian serve as the gradient: its 1 × p
        // row-major result is exactly the p derivatives at that x.
        NonlinearModel single;
        single.parameterNames = built.parameters;
        single.pointCount = 1;
        const auto valueAt = built.valueAt;
        // Reads the x that gradientAt has just stored; the solver's interface passes only θ, so x
        // has to come through the shared point.
        single.values = [valueAt, point](const double* theta, double* values) {
            values[0] = valueAt(*point, theta);
        };
        built.gradientAt = [single, point](double at, const double* theta, double* g) {
            const std::size_t p = static_cast<std::size_t>(single.parameterNames.size());
            *point = at;
            // The empty list of fixed flags makes every parameter free, so J has p entries and g
            // must have room for as many.
            const std::vector<double> J = ModelJacobian(single, std::vector<double>(theta, theta + p), {});
            std::copy(J.begin(), J.end(), g);
        };
    }
    return built;
}

std::optional<UserMessage> CheckData(const NonlinearData& data)
{
    if (data.y.empty())
        return FitMessage(Texts::tr("没有数据点。"));
    if (data.x.empty())
        return FitMessage(Texts::tr("没有选 X 列。"));
    // Later loops use one index for y and every X column. The length of σ is left to
    // RunNonlinearFit, since it matters only for weights from σ.
    for (const std::vector<double>& column : data.x)
        if (column.size() != data.y.size())
            return FitMessage(Texts::tr("X 列与 Y 列的点数不同。"));
    return std::nullopt;
}

// The starts and fixed flags of the choices over the model's parameters; a message when a
// choice names a parameter the model does not have.
std::optional<UserMessage> ApplyChoices(const BuiltModel& built, const NonlinearChoices& choices,
                                        StartPreview& preview, std::vector<bool>& fixed)
{
    // Starts are settled in layers: 1 as a placeholder, then the automatic values, then the typed
    // ones. With automatic starts {2, 5} and 7 typed for the second parameter, starts become {2,
    // 7} and typed {false, true}.
    preview.names = built.parameters;
    const auto p = static_cast<std::size_t>(built.parameters.size());
    preview.starts.assign(p, 1.0);
    preview.typed.assign(p, false);
    fixed.assign(p, false);
    if (built.automatic)
        preview.starts = *built.automatic;
    for (const ParameterChoice& choice : choices.parameters) {
        const qsizetype j = built.parameters.indexOf(choice.name);
        if (j < 0)
            return FitMessage(Texts::tr("参数“%1”不在模型中（模型的参数：%2）。")
                                  .arg(choice.name, built.parameters.join(QStringLiteral(", "))));
        // A choice without a start leaves the automatic one in place, and a parameter fixed this
        // way is held at that automatic value.
        if (choice.start) {
            if (!std::isfinite(*choice.start))
                return FitMessage(Texts::tr("参数“%1”的初值不是有限数。").arg(choice.name));
            preview.starts[static_cast<std::size_t>(j)] = *choice.start;
            preview.typed[static_cast<std::size_t>(j)] = true;
        }
        // If a name occurs twice, the later choice decides the flag, but a start typed in the
        // earlier one stays unless the later one types its own.
        fixed[static_cast<std::size_t>(j)] = choice.fixed;
    }
    // Checked after the loop because typed starts can make up for missing automatic ones. It keeps
    // the placeholder 1 from reaching the solver as if it came from the data.
    if (!built.automatic)
        for (std::size_t j = 0; j < p; ++j)
            if (!preview.typed[j])
                return FitMessage(
                    Texts::tr("不能从这些数据求出模型的自动初值（可用的点太少），请给参数“%1”输入初值。")
                        .arg(built.parameters[static_cast<qsizetype>(j)]));
    return std::nullopt;
}

BuiltModel BuildModel(const NonlinearData& data, const NonlinearChoices& choices)
{
    if (const std::optional<UserMessage> message = CheckData(data)) {
        BuiltModel built;
        built.message = message;
        return built;
    }
    // A model name takes precedence: the formula text is read only when the name is empty.
    return choices.model.isEmpty() ? FormulaModelOf(data, choices.formula)
                                   : CatalogueModelOf(data, choices.model);
}

// Σ wᵢ·(yᵢ − ȳ_w)² with ȳ_w the weighted mean, in extended precision; TotalSumOfSquares
// without weights.
long double WeightedTotalSquares(const std::vector<double>& y, const std::vector<double>& w)
{
    // Needs at least one point and a positive sum of weights, or the mean is undefined. For y =
    // {1, 2, 4} and w = {1, 1, 2}: sw = 4, swy = 11, mean = 2.75, and the result is 3.0625 +
    // 0.5625 + 3.125 = 6.75.
    long double sw = 0.0L, swy = 0.0L;
    for (std::size_t i = 0; i < y.size(); ++i) {
        sw += w[i];
        swy += static_cast<long double>(w[i]) * y[i];
    }
    const long double mean = swy / sw;
    long double squares = 0.0L;
    for (std::size_t i = 0; i < y.size(); ++i) {
        const long double d = y[i] - mean;
        squares += w[i] * d * d;
    }
    return squares;
}

QStringList ConventionNotes(const NonlinearRun& run, double chiSquarePerDf)
{
    QStringList notes;
    switch (run.weights) {
    case WeightMode::None:
        notes << Texts::tr(
            "不加权（每个点的权重都是 1）。标准误按残差缩放：SE = √(σ̂²·[(JᵀJ)⁻¹]ⱼⱼ)，σ̂² = RSS/(n − p)。");
        break;
    case WeightMode::InverseY:
        notes << Texts::tr(
            "按 1/y 加权（wᵢ = 1/yᵢ）。标准误按残差缩放：SE = √(σ̂²·[(JᵀWJ)⁻¹]ⱼⱼ)，σ̂² = Σwᵢeᵢ²/(n − p)。");
        break;
    case WeightMode::Sigma:
        // The factor lets a reader convert to residual-scaled errors: χ²/ν = 4 gives 2, so each
        // standard error would double.
        notes << Texts::tr(
                     "按已知 σ 加权（wᵢ = 1/σᵢ²）。标准误按已知 σ 计算，不按残差缩放：SE = √[(JᵀWJ)⁻¹]ⱼⱼ；"
                     "若按残差缩放，各标准误乘以 √(χ²/ν) = %1。")
                     .arg(NumberText(std::sqrt(chiSquarePerDf)));
        break;
    }
    if (run.weights != WeightMode::None)
        notes << Texts::tr("残差、RSS、R² 与信息准则都按加权残差 √wᵢ·(yᵢ − ŷᵢ) 计算。");
    QStringList fixedNames;
    // Reads the fitted values, so the notes may be made only for a fit that has values;
    // StatisticsOf returns earlier otherwise.
    for (std::size_t j = 0; j < run.fixed.size(); ++j)
        if (run.fixed[j])
            fixedNames << run.parameterNames[static_cast<qsizetype>(j)] + QStringLiteral(" = ") +
                              NumberText(run.fit.values[j]);
    if (!fixedNames.isEmpty())
        notes << Texts::tr("固定的参数（%1）不参与拟合，不计入参数个数。")
                     .arg(fixedNames.join(Texts::tr("，", "between the items of a list")));
    notes << Texts::tr("F 检验按线性模型的公式计算，对非线性模型只是近似。");
    return notes;
}

FitStatistics StatisticsOf(const NonlinearData& data, const BuiltModel& built, NonlinearRun& run)
{
    const NonlinearFit& fit = run.fit;
    FitStatisticsInput input;
    input.n = run.n;
    // Without values the record carries just n and a reason. The run's message comes first,
    // because input refused before the solver ran leaves no solver reason.
    if (!fit.hasValues()) {
        input.unsolvedReason = run.message ? run.message->text : fit.reason;
        return MakeFitStatistics(input);
    }
    const std::size_t q = fit.freeIndices.size();
    // Only free parameters enter the record, in the order of freeIndices. The covariance factor,
    // the Jacobian's columns and the band's gradient follow the same order and must stay aligned
    // with it.
    for (int j : fit.freeIndices) {
        input.names << run.parameterNames[j];
        input.values.push_back(fit.values[static_cast<std::size_t>(j)]);
    }
    input.rank = fit.rank;
    // With these weighted residuals the plain sum of squares equals fit.rss. For w = 4, y = 3 and
    // a fitted 2.5, the entry is 2 · 0.5 = 1.
    for (std::size_t i = 0; i < data.y.size(); ++i)
        input.residuals.push_back(std::sqrt(fit.weights[i]) * (data.y[i] - fit.fitted[i]));
    input.tss = WeightedTotalSquares(data.y, fit.weights);
    // Uses the rank, not the number of free parameters, so directions the data do not determine
    // cost no degree of freedom. With df = 0 the ratio is set to 0 instead of dividing by zero.
    const int df = run.n - fit.rank;
    const double chiSquarePerDf = df > 0 ? fit.rss / df : 0.0;
    input.covarianceFactor = fit.covarianceFactor;
    // Known σ already fix the scale of the errors, so the record's later scaling has to cancel
    // out. With a factor of 0.04, χ² = 20 and df = 10, it becomes 0.02 here and 0.02 · 2 = 0.04
    // again there. A ratio of 0 is skipped, as it cannot be divided by.
    if (run.weights == WeightMode::Sigma && chiSquarePerDf > 0.0)
        for (double& f : input.covarianceFactor)
            f /= chiSquarePerDf; // the record multiplies by σ̂² = χ²/ν again
    if (!fit.undetermined.isEmpty())
        input.covarianceReason =
            Texts::tr("雅可比矩阵奇异：数据不能确定参数 %1。")
                .arg(fit.undetermined.join(Texts::tr("、", "between the items of a list")));
    // Analyse leaves the factor empty when the Jacobian lacks full rank, and then there are no
    // leverages either.
    if (!input.covarianceFactor.empty()) {
        std::vector<std::vector<double>> rows;
        // The Jacobian is row-major with q columns: for q = 2, the point with i = 3 takes entries
        // 6 and 7.
        for (std::size_t i = 0; i < data.y.size(); ++i)
            rows.emplace_back(fit.jacobian.begin() + static_cast<std::ptrdiff_t>(i * q),
                              fit.jacobian.begin() + static_cast<std::ptrdiff_t>((i + 1) * q));
        // Takes the solver's factor, not the copy divided above: the rows already contain √wᵢ, so
        // the leverages need (JᵀWJ)⁻¹ itself.
        input.leverages = Leverages(rows, fit.covarianceFactor, {});
    }
    if (fit.status == NonlinearStatus::NotConverged)
        input.notes << Texts::tr("未收敛（%1）：以下是找到的残差平方和最小的点。").arg(fit.reason);
    if (fit.status == NonlinearStatus::Cancelled)
        input.notes << Texts::tr("计算被取消：以下是取消前找到的最好的点。");
    input.notes << ConventionNotes(run, chiSquarePerDf);
    if (built.gradientAt) {
        // The closure holds copies, because built is a local of RunNonlinearFit and must not be
        // referred to after it returns.
        const std::vector<double> theta = fit.values;
        const std::vector<int> freeIndices = fit.freeIndices;
        const auto valueAt = built.valueAt;
        const auto gradientAt = built.gradientAt;
        input.model = [theta, freeIndices, valueAt, gradientAt](double x) -> std::optional<ModelPoint> {
            ModelPoint point;
            point.value = valueAt(x, theta.data());
            std::vector<double> all(theta.size());
            gradientAt(x, theta.data(), all.data());
            // Drops the derivatives of fixed parameters, so the gradient's length and order match
            // the covariance factor.
            for (int j : freeIndices)
                point.gradient.push_back(all[static_cast<std::size_t>(j)]);
            // One non-finite value or derivative discards the whole point, so no half-valid band
            // point is passed on.
            const bool finite =
                std::isfinite(point.value) && std::all_of(point.gradient.begin(), point.gradient.end(),
                                                          [](double g) { return std::isfinite(g); });
            return finite ? std::optional<ModelPoint>(point) : std::nullopt;
        };
    }
    return MakeFitStatistics(input);
}

} // namespace

std::optional<double> TypedStartValue(const QString& text)
{
    // The anchors demand that the whole text be a number before LeadingNumber reads it, so "12abc"
    // is refused. "5." and ".5" pass, a lone "." does not, and a sign is accepted only before
    // decimal forms, not before &H or &O.
    static const QRegularExpression form(QStringLiteral(
        "^\\s*([+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([EeDd][+-]?[0-9]+)?|&[Hh][0-9A-Fa-f]+|&[Oo][0-7]+)\\s*$"));
    if (!form.match(text).hasMatch())
        return std::nullopt;
    return LeadingNumber(text);
}

NonlinearData NonlinearDataOf(const DataMatrix& data, int yColumn, const std::vector<int>& xColumns,
                              int sigmaColumn)
{
    NonlinearData result;
    // Column numbers outside the table are drawn to its nearest edge, so a wrong number reads an
    // edge column instead of failing.
    const auto column = [](int c) { return std::clamp(c, 0, MaxColumns); };
    const int rows = std::clamp(data.RowCount, 0, MaxRows);
    result.yColumn = yColumn;
    result.xColumns = xColumns;
    result.sigmaColumn = sigmaColumn;
    result.yName = At(data.ColumnNames, column(yColumn));
    result.x.resize(xColumns.size());
    for (int xColumn : xColumns)
        result.xNames << (xColumn > 0 ? At(data.ColumnNames, column(xColumn)) : QStringLiteral("N"));
    if (sigmaColumn > 0)
        result.sigmaName = At(data.ColumnNames, column(sigmaColumn));
    // Table rows count from 1 and the result's vectors from 0: row 1 becomes y[0]. Every vector
    // grows by one entry per row, which keeps the points aligned.
    for (int i = 1; i <= rows; ++i) {
        const auto& row = At(data.V, i);
        result.y.push_back(At(row, column(yColumn)));
        // An X column of 0 or below yields the row number itself, matching the name "N" given
        // above.
        for (std::size_t k = 0; k < xColumns.size(); ++k)
            result.x[k].push_back(xColumns[k] > 0 ? At(row, column(xColumns[k])) : i);
        if (sigmaColumn > 0)
            result.sigma.push_back(At(row, column(sigmaColumn)));
    }
    return result;
}

StartPreview PreviewStarts(const NonlinearData& data, const NonlinearChoices& choices)
{
    StartPreview preview;
    const BuiltModel built = BuildModel(data, choices);
    if (built.message) {
        preview.message = built.message;
        return preview;
    }
    std::vector<bool> fixed;
    // On failure here the names and some starts are already filled in, so message must be tested
    // first. A missing σ column is not reported, as only RunNonlinearFit looks for it.
    preview.message = ApplyChoices(built, choices, preview, fixed);
    return preview;
}

NonlinearRun RunNonlinearFit(const NonlinearData& data, const NonlinearChoices& choices,
                             const NonlinearHooks& hooks)
{
    NonlinearRun run;
    run.weights = choices.weights;
    run.level = choices.level;
    run.n = static_cast<int>(data.y.size());
    const BuiltModel built = BuildModel(data, choices);
    // Copied before the message is tested, so that a refused run can still be described.
    run.modelName = built.name;
    run.modelTitle = built.title;
    run.formula = built.formula;
    run.parameterNames = built.parameters;
    run.message = built.message;
    StartPreview preview;
    if (!run.message)
        run.message = ApplyChoices(built, choices, preview, run.fixed);
    // Only the presence and length of σ are checked here; the solver rejects single values that
    // are not positive.
    if (!run.message && choices.weights == WeightMode::Sigma && data.sigma.size() != data.y.size())
        run.message = FitMessage(Texts::tr("按 1/σ² 加权需要一个 σ 列。"));
    // Even a refused run gets a statistics record, which carries the message as its reason. starts
    // and typedStarts stay empty in that case.
    if (run.message) {
        run.statistics = StatisticsOf(data, built, run);
        return run;
    }
    run.starts = preview.starts;
    run.typedStarts = preview.typed;

    NonlinearFitRequest request;
    request.model = built.model;
    request.y = data.y;
    request.weights = choices.weights;
    request.sigma = data.sigma;
    request.start = run.starts;
    request.fixed = run.fixed;
    // The flag is only pointed to, so it must outlive the call to FitNonlinear.
    request.cancel = hooks.cancel;
    request.progress = hooks.progress;
    run.fit = FitNonlinear(request);
    // Must come before StatisticsOf, which prefers run.message as the reason for a fit without
    // values.
    if (run.fit.message)
        run.message = FitMessage(run.fit.message->text);
    run.statistics = StatisticsOf(data, built, run);
    // A cancelled or unconverged fit with values gets a curve too, drawn at the best point found.
    // With several X columns valueAt is empty and so is the curve.
    if (run.fit.hasValues() && built.valueAt) {
        const std::vector<double> theta = run.fit.values;
        const auto valueAt = built.valueAt;
        run.curve = [theta, valueAt](double x) -> std::optional<double> {
            const double v = valueAt(x, theta.data());
            return std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
        };
    }
    return run;
}

} // namespace tabulix
