// SPDX-License-Identifier: GPL-3.0-or-later
#include "project/jsontext.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>
#include <vector>

namespace tabulix {
namespace {

// Appends JSON to a byte array as UTF-8. AppendJsonValue walks a value recursively and hands texts
// and numbers to the other two public functions. Texts are encoded unit by unit, with AppendEscape
// for what must not stand raw and AppendUtf8 for the rest, so unpaired surrogates survive.
void AppendEscape(QByteArray& out, char16_t unit)
{
    static constexpr char Hex[] = "0123456789abcdef";
    out += "\\u";
    // Takes four bits at a time from the top, which always gives four digits: 0x1F becomes 001f.
    for (int shift = 12; shift >= 0; shift -= 4)
        out += Hex[(unit >> shift) & 0xF];
}

// Expects a whole code point; a lone surrogate would give invalid UTF-8, so AppendJsonString
// escapes those instead.
void AppendUtf8(QByteArray& out, char32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        // Two bytes: U+00E9 becomes C3 A9.
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        // Three bytes: U+20AC becomes E2 82 AC.
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        // Four bytes: U+1F600 becomes F0 9F 98 80.
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

} // namespace

void AppendJsonString(QByteArray& out, QStringView text)
{
    out += '"';
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        if (unit == u'"' || unit == u'\\') {
            out += '\\';
            out += static_cast<char>(unit);
        } else if (unit < 0x20 || unit == 0x7F || unit == 0xFEFF) {
            // U+FEFF raw at the start of a text would be taken for a byte-order mark and
            // dropped by Qt's reader; escaped it stays.
            AppendEscape(out, unit);
        } else if (QChar::isHighSurrogate(unit) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            // Joins both halves into one code point, D83D and DE00 into 1F600; the increment then
            // skips the low half.
            AppendUtf8(out, QChar::surrogateToUcs4(unit, text[i + 1].unicode()));
            ++i;
        } else if (QChar::isSurrogate(unit)) {
            // Reached by a high half without a low one after it, or a low half on its own.
            AppendEscape(out, unit);
        } else {
            AppendUtf8(out, unit);
        }
    }
    out += '"';
}

void AppendJsonNumber(QByteArray& out, double value)
{
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    // The shortest form of a double takes at most 24 characters, as in -2.2250738585072014e-308,
    // so the buffer cannot run out.
    char digits[32];
    const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, value);
    // to_chars writes no terminating zero, so the length comes from its end pointer.
    out.append(digits, end.ptr - digits);
}

void AppendJsonValue(QByteArray& out, const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Bool:
        out += value.toBool() ? "true" : "false";
        break;
    case QJsonValue::Double:
        AppendJsonNumber(out, value.toDouble());
        break;
    case QJsonValue::String:
        AppendJsonString(out, value.toString());
        break;
    case QJsonValue::Array: {
        out += '[';
        const QJsonArray array = value.toArray();
        for (qsizetype i = 0; i < array.size(); ++i) {
            if (i > 0)
                out += ',';
            // Recurses once per nesting level; the commas are written here, so each call appends
            // exactly one value.
            AppendJsonValue(out, array.at(i));
        }
        out += ']';
        break;
    }
    case QJsonValue::Object: {
        // Members by their keys as Qt hands them out, so that the same object is always the
        // same text (Qt's own order can follow a byte-order mark it hides from the key).
        const QJsonObject object = value.toObject();
        std::vector<std::pair<QString, QJsonValue>> members;
        for (auto it = object.begin(); it != object.end(); ++it)
            members.emplace_back(it.key(), it.value());
        // Keys that compare equal keep the order in which Qt gave them.
        std::stable_sort(members.begin(), members.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        out += '{';
        for (std::size_t k = 0; k < members.size(); ++k) {
            if (k > 0)
                out += ',';
            AppendJsonString(out, members[k].first);
            out += ':';
            AppendJsonValue(out, members[k].second);
        }
        out += '}';
        break;
    }
    // An undefined value still has to produce a token, or the commas and colons around it would be
    // invalid JSON.
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        out += "null";
        break;
    }
}

} // namespace tabulix
