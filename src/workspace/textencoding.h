// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace tabulix {

// The bytes of a data file: code page 936 (GBK), so the files stay exchangeable with the
// program's existing users; UTF-8 with a byte-order mark only when GBK cannot hold some
// character of the text, so that no name is lost.
QByteArray EncodeDataFile(const QString& text);

// The text of a data file: UTF-8 when it starts with a UTF-8 byte-order mark or is valid
// UTF-8 and not plain ASCII, UTF-16 after a UTF-16 byte-order mark, else GBK. Never fails:
// undecodable bytes become U+FFFD.
QString DecodeDataFile(const QByteArray& bytes);

} // namespace tabulix
