// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QStringView>

namespace tabulix {

// JSON text of our own files. Every UTF-16 code unit of a text survives: a lone surrogate
// and U+FEFF are written as their \u escapes, so that nothing replaces or drops them. A
// number is written in the fewest digits that read back as the same double; one that is not
// finite has no JSON form and is written as null (the grid never holds one). A negative zero
// reads back as zero, which every figure and text treats alike.
void AppendJsonString(QByteArray& out, QStringView text);
void AppendJsonNumber(QByteArray& out, double value);
void AppendJsonValue(QByteArray& out, const QJsonValue& value);

} // namespace tabulix
