#pragma once

#include <QByteArray>
#include <QString>

namespace tabulix {

// A text file never holds a NUL byte, except in UTF-16, which starts with its byte-order
// mark; a program, picture or archive almost always has one near its start. Reading such a
// file as data would replace the grid with rubbish, so the load refuses it.
bool LooksBinary(const QByteArray& head);

// LooksBinary of the first 64 KB of the file; false when it cannot be opened (the load then
// says what it says about a missing or unreadable file).
bool FileLooksBinary(const QString& path);

} // namespace tabulix
