// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/record.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QStringList>

namespace tabulix::cli {
namespace {

// The names returned here must match the three lists FinishedRecord starts with. A kind without a
// case of its own ends up in "messages".
QString KindKey(ErrorKind kind)
{
    switch (kind) {
    case ErrorKind::Message:
        break;
    case ErrorKind::Warning:
        return QStringLiteral("warnings");
    case ErrorKind::Notice:
        return QStringLiteral("notices");
    }
    return QStringLiteral("messages");
}

QString Escaped(QString text)
{
    // The backslash goes first. Done last, it would double the one just written for a tab, and \t
    // would come out as \\t.
    text.replace(u'\\', QStringLiteral("\\\\"));
    text.replace(u'\t', QStringLiteral("\\t"));
    text.replace(u'\n', QStringLiteral("\\n"));
    text.replace(u'\r', QStringLiteral("\\r"));
    return text;
}

QString Leaf(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double:
        // The shortest form that reads back to the same double: 0.1 is written as 0.1, not with
        // seventeen digits.
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QJsonValue::String:
        return Escaped(value.toString());
    // Null gives the empty value; objects and arrays do not get here, because Flatten descends
    // into them.
    default:
        return {};
    }
}

// Goes down to the leaves and adds one line for each, array items under their index from 0.
// {"a":[{"b":2}]} gives the key a.0.b with the value 2. An empty object or array adds no line, so
// an empty list of warnings is absent from the TSV.
void Flatten(const QString& path, const QJsonValue& value, QStringList& lines)
{
    const auto child = [&path](const QString& key) { return path.isEmpty() ? key : path + u'.' + key; };
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            Flatten(child(it.key()), it.value(), lines);
    } else if (value.isArray()) {
        const QJsonArray array = value.toArray();
        for (qsizetype k = 0; k < array.size(); ++k)
            Flatten(child(QString::number(k)), array.at(k), lines);
    } else {
        lines << path + u'\t' + Leaf(value);
    }
}

} // namespace

OptionSpec FormatOption()
{
    return {.name = QStringLiteral("--format"),
            .valueName = QStringLiteral("text|json|tsv"),
            .help = QStringLiteral("json or tsv: print one machine-readable record instead of the text")};
}

std::optional<RecordFormat> ChosenRecordFormat(Context& context)
{
    // Such a command does not declare --format, so the option is not asked for.
    if (!context.command().machineRecord)
        return RecordFormat::Text;
    const std::optional<QString> format =
        context.choiceOption(QStringLiteral("--format"), QStringLiteral("text"),
                             {QStringLiteral("text"), QStringLiteral("json"), QStringLiteral("tsv")});
    if (!format)
        return std::nullopt;
    if (*format == u"json")
        return RecordFormat::Json;
    if (*format == u"tsv")
        return RecordFormat::Tsv;
    return RecordFormat::Text;
}

QJsonObject FinishedRecord(const Context& context, int exitCode)
{
    // Starts from a copy of the command's record; insert replaces an equal key, so the common
    // entries win over the command's own.
    QJsonObject record = context.record();
    record.insert(QStringLiteral("program"), QStringLiteral("tabulix-cli"));
    record.insert(QStringLiteral("version"), ProgramVersion());
    record.insert(QStringLiteral("command"), context.command().name);
    record.insert(QStringLiteral("exitStatus"), exitCode);
    // Starting with empty lists keeps all three keys in the JSON even when nothing was printed.
    QJsonObject lines{{QStringLiteral("messages"), QJsonArray()},
                      {QStringLiteral("warnings"), QJsonArray()},
                      {QStringLiteral("notices"), QJsonArray()}};
    for (const auto& [kind, text] : context.errors()) {
        // toArray gives a copy, so the longer list has to be put back under its key.
        QJsonArray list = lines.value(KindKey(kind)).toArray();
        list.append(text);
        lines.insert(KindKey(kind), list);
    }
    for (auto it = lines.begin(); it != lines.end(); ++it)
        record.insert(it.key(), it.value());
    return record;
}

QString RecordJson(const QJsonObject& record)
{
    return QString::fromUtf8(QJsonDocument(record).toJson(QJsonDocument::Indented));
}

QString RecordTsv(const QJsonObject& record)
{
    QStringList lines{QStringLiteral("key\tvalue")};
    Flatten(QString(), record, lines);
    return lines.join(u'\n') + u'\n';
}

QJsonValue JsonNumber(const std::optional<double>& value)
{
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

QString ProgramVersion()
{
    // QStringLiteral needs TABULIX_VERSION to be defined as a string literal.
    return QStringLiteral(TABULIX_VERSION);
}

} // namespace tabulix::cli
