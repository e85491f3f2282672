// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The machine-readable record of an analysis command (--format json|tsv), documented with its
// schema in docs/cli.md.

#include "cli/command.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

namespace tabulix::cli {

enum class RecordFormat { Text, Json, Tsv };

OptionSpec FormatOption();

// --format of a command that has a record; Text without it. nullopt: a usage error was printed.
std::optional<RecordFormat> ChosenRecordFormat(Context& context);

// What the command put in its record, with what every record has: the program and its
// version, the command, the exit status, and the lines of standard error by kind.
QJsonObject FinishedRecord(const Context& context, int exitCode);

// The record as one JSON object (indented, LF line ends), every number with the digits that
// read back to the same double.
QString RecordJson(const QJsonObject& record);

// The record as "key<TAB>value" lines under a header line: the keys are the JSON paths
// ("statistics.parameters.0.se"), null is an empty value, and TAB, LF, CR and backslash in
// texts are written \t, \n, \r and \\.
QString RecordTsv(const QJsonObject& record);

// A double as a JSON number, or null for a figure that is not there.
QJsonValue JsonNumber(const std::optional<double>& value);

// The program's version, as tabulix-cli --version prints it after the program's name.
QString ProgramVersion();

} // namespace tabulix::cli
