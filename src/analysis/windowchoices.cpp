// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/windowchoices.h"

#include <QJsonArray>

#include <cmath>
#include <limits>

namespace tabulix {
namespace {

// Reads members of one object. A missing member keeps its default, so that the choices a
// later version adds leave the files of an earlier one readable; a member of the wrong kind
// makes the whole reading fail (ok() false), so that a window never opens half set.
class Fields {
public:
    // Keeps a reference, not a copy, so the object must outlive the reader. That is why the
    // callers below put each toObject() result into a named variable first; a temporary would be
    // gone before the first read.
    explicit Fields(const QJsonObject& object) : m_object(object) {}

    // Once false it stays false. The callers can therefore read every member without checking in
    // between and ask once at the end.
    bool ok() const { return m_ok; }

    // JSON has only one kind of number, so a whole number is recognised by its value: 3.0 is read
    // as 3, while 3.5 and "3" fail. The range is checked before the cast, because converting a
    // double that int cannot hold is undefined. The fallback is not checked against min and max,
    // which lets a caller pass one outside them to detect a missing member. After a failure the
    // returned 0 may lie outside the range too, so it means nothing until ok() is checked.
    int integer(const char* name, int fallback, int min = std::numeric_limits<int>::min(),
                int max = std::numeric_limits<int>::max())
    {
        const QJsonValue value = m_object.value(QLatin1String(name));
        // Undefined means that the member is absent. A member that is present with the value null
        // is not undefined and fails as the wrong kind.
        if (value.isUndefined())
            return fallback;
        const double number = value.toDouble(std::nan(""));
        if (!value.isDouble() || number != std::floor(number) || number < min || number > max)
            return fail(0);
        return static_cast<int>(number);
    }
    bool flag(const char* name, bool fallback)
    {
        const QJsonValue value = m_object.value(QLatin1String(name));
        if (value.isUndefined())
            return fallback;
        return value.isBool() ? value.toBool() : fail(false);
    }
    QString text(const char* name, const QString& fallback)
    {
        const QJsonValue value = m_object.value(QLatin1String(name));
        if (value.isUndefined())
            return fallback;
        return value.isString() ? value.toString() : fail(QString());
    }
    // Missing: empty, and the defaults stand. A list of any length up to most.
    QJsonArray list(const char* name, qsizetype most)
    {
        const QJsonValue value = m_object.value(QLatin1String(name));
        if (value.isUndefined())
            return {};
        // Only the upper limit counts here: an empty list passes, and one of most + 1 entries
        // fails.
        return value.isArray() && value.toArray().size() <= most ? value.toArray() : fail(QJsonArray());
    }
    // Missing: empty, and the defaults stand.
    QJsonArray array(const char* name, qsizetype size)
    {
        const QJsonValue value = m_object.value(QLatin1String(name));
        if (value.isUndefined())
            return {};
        // The size must match exactly. A missing member passes as empty, but an empty array
        // written in the file fails unless size is 0.
        return value.isArray() && value.toArray().size() == size ? value.toArray() : fail(QJsonArray());
    }
    // Missing: empty, and the defaults stand.
    QJsonObject optionalObject(const char* name)
    {
        const QJsonValue value = m_object.value(QLatin1String(name));
        if (value.isUndefined())
            return {};
        return value.isObject() ? value.toObject() : fail(QJsonObject());
    }
    // The shape is what the choices belong to: without it they belong to nothing.
    QJsonObject object(const char* name)
    {
        const QJsonValue value = m_object.value(QLatin1String(name));
        // There is no test for undefined here, so a missing member fails like one of the wrong
        // kind, unlike in optionalObject.
        return value.isObject() ? value.toObject() : fail(QJsonObject());
    }
    // Reads the nested object with a reader of its own, whose failures do not reach this one by
    // themselves; each way out that finds a fault calls fail here.
    DataShape shape()
    {
        // The local variable hides the member function of the same name, hence the this->.
        const QJsonObject object = this->object("shape");
        Fields fields(object);
        DataShape shape;
        // The fallback -1 stands for a missing row count and is refused by the next line, which
        // makes "rows" a required member. A count of 0 is accepted.
        shape.rows = fields.integer("rows", -1, 0, MaxRows);
        fields.require(shape.rows >= 0);
        const QJsonValue names = object.value(QStringLiteral("names"));
        // The names are required as well, but the list may be empty.
        if (!names.isArray() || names.toArray().size() > MaxColumns)
            return fail(DataShape());
        for (const QJsonValue& name : names.toArray()) {
            if (!name.isString())
                return fail(DataShape());
            shape.names << name.toString();
        }
        return fields.ok() ? shape : fail(DataShape());
    }
    // Can only turn the state to failed; a condition that holds never repairs an earlier fault.
    void require(bool condition)
    {
        if (!condition)
            m_ok = false;
    }

private:
    // Hands its argument back so that a reader can record the fault and return a value of its own
    // type in one expression.
    template <class T> T fail(T value)
    {
        m_ok = false;
        return value;
    }

    const QJsonObject& m_object;
    bool m_ok = true;
};

// Writes the two members that Fields::shape() requires, under the same names.
QJsonObject ShapeObject(const DataShape& shape)
{
    return {{QStringLiteral("rows"), shape.rows},
            {QStringLiteral("names"), QJsonArray::fromStringList(shape.names)}};
}

// The keys must match those in FigureControlChoicesIn letter for letter. A key changed on one side
// only would not fail the reading: the member would count as missing and its default would
// silently replace the saved choice.
QJsonObject FigureObject(const FigureControlChoices& choices)
{
    return {{QStringLiteral("publication"), choices.publication},
            {QStringLiteral("confidence"), choices.confidence},
            {QStringLiteral("prediction"), choices.prediction},
            {QStringLiteral("levelItem"), choices.levelItem},
            {QStringLiteral("residuals"), choices.residuals},
            {QStringLiteral("residualKindItem"), choices.residualKindItem},
            {QStringLiteral("ySigmaColumn"), choices.ySigmaColumn},
            {QStringLiteral("xSigmaColumn"), choices.xSigmaColumn}};
}

// Files written before the picture controls were kept have no "figure": all stays off.
FigureControlChoices FigureControlChoicesIn(Fields& outer)
{
    const QJsonObject object = outer.optionalObject("figure");
    Fields fields(object);
    FigureControlChoices choices;
    choices.publication = fields.flag("publication", choices.publication);
    choices.confidence = fields.flag("confidence", choices.confidence);
    choices.prediction = fields.flag("prediction", choices.prediction);
    // With no limits given, any whole number that fits an int passes; the position is not compared
    // with the length of its list here.
    choices.levelItem = fields.integer("levelItem", choices.levelItem);
    choices.residuals = fields.flag("residuals", choices.residuals);
    choices.residualKindItem = fields.integer("residualKindItem", choices.residualKindItem);
    // Column numbers run from 0 to MaxColumns, so 0 is a valid entry besides the data columns
    // counted from 1.
    choices.ySigmaColumn = fields.integer("ySigmaColumn", choices.ySigmaColumn, 0, MaxColumns);
    choices.xSigmaColumn = fields.integer("xSigmaColumn", choices.xSigmaColumn, 0, MaxColumns);
    // The inner reader has its own state, so its result must be passed on; otherwise a damaged
    // "figure" would be accepted with some members replaced.
    outer.require(fields.ok());
    return choices;
}

// Names are taken from index 1 to columns and index 0 is skipped, so the container needs at least
// columns + 1 entries. The resulting list starts at 0: the name of column 1 becomes
// shape.names[0]. The auto parameter lets the data matrix and the workspace share this code
// whatever containers they use.
DataShape NamedColumns(int rows, int columns, const auto& names)
{
    DataShape shape{rows, {}};
    for (int column = 1; column <= columns; ++column)
        shape.names << names[static_cast<std::size_t>(column)];
    return shape;
}

} // namespace

DataShape ShapeOfData(const DataMatrix& data)
{
    return NamedColumns(data.RowCount, data.ValidColumnCount, data.ColumnNames);
}

DataShape ShapeOfWorkspace(const MultivariateWorkspace& workspace)
{
    return NamedColumns(workspace.rows, workspace.columns, workspace.names);
}

// The column numbers go into the names as text, so choosing another column gives another shape
// even if both columns have the same name. Y in column 2 named "p" and X in column 1 named "q"
// give "2", "p", "1", "q".
DataShape ShapeOfSelection(const OneVariableSelection& selection)
{
    return {selection.PointCount,
            {QString::number(selection.YColumn), selection.YName, QString::number(selection.XColumn),
             selection.XName}};
}

// Every key here is read back by GraphChoicesFrom under the same name, so a new choice has to be
// added in both.
QJsonObject ChoicesObject(const GraphChoices& choices)
{
    QJsonArray parameters;
    for (const QString& parameter : choices.parameters)
        parameters.append(parameter);
    return {
        {QStringLiteral("shape"), ShapeObject(choices.shape)},
        {QStringLiteral("function"), choices.function},
        {QStringLiteral("linearTermItem"), choices.linearTermItem},
        {QStringLiteral("swapped"), choices.swapped},
        {QStringLiteral("multipleItem"), choices.multipleItem},
        {QStringLiteral("yDivisionsItem"), choices.yDivisionsItem},
        {QStringLiteral("xDivisionsItem"), choices.xDivisionsItem},
        {QStringLiteral("customY"), choices.customY},
        {QStringLiteral("customX"), choices.customX},
        {QStringLiteral("yLow"), choices.yLow},
        {QStringLiteral("yHigh"), choices.yHigh},
        {QStringLiteral("xLow"), choices.xLow},
        {QStringLiteral("xHigh"), choices.xHigh},
        {QStringLiteral("handSet"), choices.handSet},
        {QStringLiteral("parameters"), parameters},
        {QStringLiteral("title"), choices.title},
        {QStringLiteral("verticalTitle"), choices.verticalTitle},
        {QStringLiteral("horizontalTitle"), choices.horizontalTitle},
        {QStringLiteral("axisTitles"), choices.axisTitles},
        {QStringLiteral("centreCross"), choices.centreCross},
        {QStringLiteral("curve"), choices.curve},
        {QStringLiteral("whiteBackground"), choices.whiteBackground},
        {QStringLiteral("figure"), FigureObject(choices.figure)},
    };
}

// Starts from default choices and passes each default as the fallback, so a member absent from the
// object leaves its choice as it was. Only a missing shape is a failure. All members are read even
// after a fault, and the partly filled result is then dropped as a whole.
std::optional<GraphChoices> GraphChoicesFrom(const QJsonObject& object)
{
    Fields fields(object);
    GraphChoices choices;
    choices.shape = fields.shape();
    choices.function = fields.integer("function", choices.function);
    choices.linearTermItem = fields.integer("linearTermItem", choices.linearTermItem);
    choices.swapped = fields.flag("swapped", choices.swapped);
    choices.multipleItem = fields.integer("multipleItem", choices.multipleItem);
    choices.yDivisionsItem = fields.integer("yDivisionsItem", choices.yDivisionsItem);
    choices.xDivisionsItem = fields.integer("xDivisionsItem", choices.xDivisionsItem);
    choices.customY = fields.flag("customY", choices.customY);
    choices.customX = fields.flag("customX", choices.customX);
    choices.yLow = fields.text("yLow", choices.yLow);
    choices.yHigh = fields.text("yHigh", choices.yHigh);
    choices.xLow = fields.text("xLow", choices.xLow);
    choices.xHigh = fields.text("xHigh", choices.xHigh);
    choices.handSet = fields.flag("handSet", choices.handSet);
    // Either absent or exactly four entries. When absent or faulty the array comes back empty, the
    // loop makes no pass and the default parameters stay.
    const QJsonArray parameters = fields.array("parameters", 4);
    for (qsizetype i = 0; i < parameters.size(); ++i) {
        // toString() gives an empty string for an entry of another kind, so without this check a
        // damaged parameter would pass for an empty one.
        fields.require(parameters.at(i).isString());
        choices.parameters[static_cast<std::size_t>(i)] = parameters.at(i).toString();
    }
    choices.title = fields.text("title", choices.title);
    choices.verticalTitle = fields.text("verticalTitle", choices.verticalTitle);
    choices.horizontalTitle = fields.text("horizontalTitle", choices.horizontalTitle);
    choices.axisTitles = fields.flag("axisTitles", choices.axisTitles);
    choices.centreCross = fields.flag("centreCross", choices.centreCross);
    choices.curve = fields.flag("curve", choices.curve);
    choices.whiteBackground = fields.flag("whiteBackground", choices.whiteBackground);
    choices.figure = FigureControlChoicesIn(fields);
    return fields.ok() ? std::optional(choices) : std::nullopt;
}

QJsonObject ChoicesObject(const MultivariateWindowChoices& choices)
{
    QJsonArray columns;
    // The column slots are used from 1, so slot 0 is not written and entry 0 of the JSON array
    // describes column 1. MaxColumns entries are written whatever the number of columns in use,
    // which is the exact size the reader asks for.
    for (int column = 1; column <= MaxColumns; ++column) {
        const MultivariateColumn& choice = choices.columns.columns[static_cast<std::size_t>(column)];
        columns.append(QJsonObject{{QStringLiteral("kind"), choice.kind},
                                   {QStringLiteral("option"), choice.option},
                                   {QStringLiteral("used"), choice.used},
                                   {QStringLiteral("isY"), choice.isY}});
    }
    return {{QStringLiteral("shape"), ShapeObject(choices.shape)},
            {QStringLiteral("columns"), columns},
            {QStringLiteral("errorBaselineItem"), choices.errorBaselineItem},
            {QStringLiteral("decimalsItem"), choices.decimalsItem}};
}

std::optional<MultivariateWindowChoices> MultivariateChoicesFrom(const QJsonObject& object)
{
    Fields fields(object);
    MultivariateWindowChoices choices;
    choices.shape = fields.shape();
    // The size is tied to MaxColumns: changing that constant makes files with the former number of
    // entries fail.
    const QJsonArray columns = fields.array("columns", MaxColumns);
    // column counts the slots from 1 and column - 1 the JSON entries from 0, the reverse of the
    // shift made when writing.
    for (int column = 1; column <= columns.size(); ++column) {
        // An entry that is not an object converts to an empty one, which would pass as all
        // defaults, so its kind must be checked separately.
        fields.require(columns.at(column - 1).isObject());
        const QJsonObject entry = columns.at(column - 1).toObject();
        Fields one(entry);
        MultivariateColumn& choice = choices.columns.columns[static_cast<std::size_t>(column)];
        choice.kind = one.integer("kind", choice.kind);
        choice.option = one.integer("option", choice.option);
        choice.used = one.flag("used", choice.used);
        choice.isY = one.flag("isY", choice.isY);
        // Carries a fault in a single column over to the whole reading.
        fields.require(one.ok());
    }
    choices.errorBaselineItem = fields.integer("errorBaselineItem", choices.errorBaselineItem);
    choices.decimalsItem = fields.integer("decimalsItem", choices.decimalsItem);
    return fields.ok() ? std::optional(choices) : std::nullopt;
}

QJsonObject ChoicesObject(const CombinedWindowChoices& choices)
{
    // Position is the only link between an entry and its selector or operator, so the order of
    // both arrays is part of the format.
    QJsonArray selectors;
    for (const CombinedSelector& selector : choices.choices.selectors)
        selectors.append(QJsonObject{{QStringLiteral("kind"), selector.kind},
                                     {QStringLiteral("column"), selector.column}});
    QJsonArray operators;
    for (int position : choices.choices.operators)
        operators.append(position);
    return {{QStringLiteral("shape"), ShapeObject(choices.shape)},
            {QStringLiteral("selectors"), selectors},
            {QStringLiteral("operators"), operators},
            {QStringLiteral("vTicked"), choices.choices.vTicked},
            {QStringLiteral("wTicked"), choices.choices.wTicked},
            {QStringLiteral("errorBaselineItem"), choices.errorBaselineItem}};
}

std::optional<CombinedWindowChoices> CombinedChoicesFrom(const QJsonObject& object)
{
    Fields fields(object);
    CombinedWindowChoices choices;
    choices.shape = fields.shape();
    // The defaults depend on the number of named columns, so the shape must be read first, and the
    // defaults must be in place before the saved selectors and operators overwrite them. If the
    // shape failed, this works with an empty list, and the result is dropped at the end.
    choices.choices = DefaultCombinedChoices(static_cast<int>(choices.shape.names.size()));
    const QJsonArray selectors = fields.array("selectors", CombinedSelectorCount);
    // Runs over the entries found: none for a missing array, which leaves the default selectors,
    // otherwise CombinedSelectorCount.
    for (qsizetype k = 0; k < selectors.size(); ++k) {
        fields.require(selectors.at(k).isObject());
        const QJsonObject entry = selectors.at(k).toObject();
        Fields one(entry);
        CombinedSelector& selector = choices.choices.selectors[static_cast<std::size_t>(k)];
        selector.kind = one.integer("kind", selector.kind);
        selector.column = one.integer("column", selector.column);
        fields.require(one.ok());
    }
    const QJsonArray operators = fields.array("operators", CombinedOperatorCount);
    for (qsizetype k = 0; k < operators.size(); ++k) {
        const QJsonValue position = operators.at(k);
        fields.require(position.isDouble() && position.toDouble() == std::floor(position.toDouble()) &&
                       std::abs(position.toDouble()) < 1e6);
        choices.choices.operators[static_cast<std::size_t>(k)] = static_cast<int>(position.toDouble());
    }
    choices.choices.vTicked = fields.flag("vTicked", choices.choices.vTicked);
    choices.choices.wTicked = fields.flag("wTicked", choices.choices.wTicked);
    choices.errorBaselineItem = fields.integer("errorBaselineItem", choices.errorBaselineItem);
    return fields.ok() ? std::optional(choices) : std::nullopt;
}

// No shape is stored here, so this choice is not tied to particular data.
QJsonObject ChoicesObject(const DecimalsChoices& choices)
{
    return {{QStringLiteral("decimalsItem"), choices.decimalsItem}};
}

std::optional<DecimalsChoices> DecimalsChoicesFrom(const QJsonObject& object)
{
    Fields fields(object);
    // Unlike most members read here, this one is required. The fallback -1 turns a missing item
    // into a failure on the next line, which also refuses a negative number in the file: an empty
    // object gives nullopt, and an item of 0 is accepted.
    DecimalsChoices choices{fields.integer("decimalsItem", -1)};
    fields.require(choices.decimalsItem >= 0);
    return fields.ok() ? std::optional(choices) : std::nullopt;
}

// The X columns and the parameters vary in number, so both are written at their actual length and
// read back with list() instead of array().
QJsonObject ChoicesObject(const NonlinearWindowChoices& choices)
{
    QJsonArray xColumns;
    for (int column : choices.xColumns)
        xColumns.append(column);
    QJsonArray parameters;
    for (const NonlinearParameterChoice& parameter : choices.parameters)
        parameters.append(QJsonObject{{QStringLiteral("name"), parameter.name},
                                      {QStringLiteral("start"), parameter.start},
                                      {QStringLiteral("automatic"), parameter.automatic},
                                      {QStringLiteral("fixed"), parameter.fixed}});
    return {{QStringLiteral("shape"), ShapeObject(choices.shape)},
            {QStringLiteral("yColumn"), choices.yColumn},
            {QStringLiteral("xColumns"), xColumns},
            {QStringLiteral("formula"), choices.formula},
            {QStringLiteral("modelItem"), choices.modelItem},
            {QStringLiteral("formulaText"), choices.formulaText},
            {QStringLiteral("parameters"), parameters},
            {QStringLiteral("weightsItem"), choices.weightsItem},
            {QStringLiteral("sigmaColumn"), choices.sigmaColumn},
            {QStringLiteral("levelItem"), choices.levelItem},
            {QStringLiteral("figure"), FigureObject(choices.figure)}};
}

std::optional<NonlinearWindowChoices> NonlinearChoicesFrom(const QJsonObject& object)
{
    // A formula has at most this many parameters that anyone types starts for.
    constexpr qsizetype MostParameters = 1000;
    Fields fields(object);
    NonlinearWindowChoices choices;
    choices.shape = fields.shape();
    choices.yColumn = fields.integer("yColumn", choices.yColumn, 0, MaxColumns);
    // The limit leaves room for each number from 0 to MaxColumns once. Repeated numbers are not
    // refused, and the order in the file is kept.
    for (const QJsonValue& column : fields.list("xColumns", MaxColumns + 1)) {
        // Fields reads members by name, so the bare numbers of a list have to be checked here, by
        // the same rule as in integer(): whole and within range.
        fields.require(column.isDouble() && column.toDouble() == std::floor(column.toDouble()) &&
                       column.toDouble() >= 0 && column.toDouble() <= MaxColumns);
        // Also runs for an entry that failed the check; that does no harm, because the failure
        // recorded above discards the whole result.
        choices.xColumns.push_back(column.toInt());
    }
    choices.formula = fields.flag("formula", choices.formula);
    choices.modelItem = fields.integer("modelItem", choices.modelItem);
    choices.formulaText = fields.text("formulaText", choices.formulaText);
    // Here one is the JSON object and parameter its reader. The object is declared first and
    // outlives the reader that refers to it.
    for (const QJsonValue& entry : fields.list("parameters", MostParameters)) {
        fields.require(entry.isObject());
        const QJsonObject one = entry.toObject();
        Fields parameter(one);
        // A fresh choice for each entry, so a member missing from one parameter falls back to the
        // default and not to the value of the parameter before it.
        NonlinearParameterChoice choice;
        choice.name = parameter.text("name", choice.name);
        choice.start = parameter.text("start", choice.start);
        choice.automatic = parameter.flag("automatic", choice.automatic);
        choice.fixed = parameter.flag("fixed", choice.fixed);
        // One damaged parameter rejects the whole set of choices rather than being left out, which
        // would shift the later parameters to other positions.
        fields.require(parameter.ok());
        choices.parameters.push_back(choice);
    }
    choices.weightsItem = fields.integer("weightsItem", choices.weightsItem);
    choices.sigmaColumn = fields.integer("sigmaColumn", choices.sigmaColumn);
    choices.levelItem = fields.integer("levelItem", choices.levelItem);
    // Takes the outer reader, not its object, so that a fault in the picture controls counts in
    // the final check.
    choices.figure = FigureControlChoicesIn(fields);
    return fields.ok() ? std::optional(choices) : std::nullopt;
}

} // namespace tabulix
