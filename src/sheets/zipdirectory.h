// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QStringList>

namespace tabulix {

// The central directory of a zip archive, read before anything is unpacked: what the entries
// would take unpacked, as they declare it (an unpacker fills no more than that), so that a
// zip bomb is refused before it takes the memory.
struct ZipDirectory {
    bool valid = false;       // an end record and a central directory that lie within the bytes
    bool encrypted = false;   // some entry is encrypted
    bool unsupported = false; // a ZIP64 entry, or one packed more densely than deflate can
    qint64 unpackedBytes = 0; // the sum of the declared sizes
    QStringList names;
};

ZipDirectory ReadZipDirectory(const QByteArray& bytes);

} // namespace tabulix
