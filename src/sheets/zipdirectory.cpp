// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheets/zipdirectory.h"

#include <QString>

#include <cstdint>

namespace tabulix {

namespace {

// Reads the list of entries at the end of a zip archive without unpacking anything.
// ReadZipDirectory finds the end record by searching backwards, takes the place and size of the
// directory from it, then walks the entry headers and gathers names, flags and declared sizes. A
// length or offset that leaves its bounds ends the walk with valid still false, and what was
// gathered up to then stays in the result, so valid has to be looked at first.
constexpr qsizetype EndRecordSize = 22;
constexpr qsizetype EntryHeaderSize = 46;
constexpr quint32 EndSignature = 0x06054b50;
constexpr quint32 EntrySignature = 0x02014b50;
constexpr quint32 Zip64Marker = 0xFFFFFFFF;
// With 100 packed bytes an entry may declare up to 103200 unpacked ones; more cannot come from
// deflate.
constexpr qint64 DeflateLimit = 1032; // the densest deflate packs 1032 bytes into one

// Zip numbers are little-endian. The caller makes sure that both bytes exist; the unsigned 32-bit
// result lets Read32 shift the upper half by 16 without touching a sign bit.
quint32 Read16(const QByteArray& bytes, qsizetype at)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData()) + at;
    return quint32(p[0]) | (quint32(p[1]) << 8);
}

quint32 Read32(const QByteArray& bytes, qsizetype at)
{
    return Read16(bytes, at) | (Read16(bytes, at + 2) << 16);
}

// The end record lies within the last 22 + 65535 bytes (its comment is at most 65535 long).
qsizetype FindEndRecord(const QByteArray& bytes)
{
    const qsizetype lowest = std::max<qsizetype>(0, bytes.size() - EndRecordSize - 0xFFFF);
    // In a file of 100 bytes the search starts at 78, where a record without a comment would lie;
    // the match nearest the end wins.
    for (qsizetype at = bytes.size() - EndRecordSize; at >= lowest; --at)
        if (Read32(bytes, at) == EndSignature)
            return at;
    return -1;
}

} // namespace

ZipDirectory ReadZipDirectory(const QByteArray& bytes)
{
    ZipDirectory directory;
    if (bytes.size() < EndRecordSize)
        return directory;
    const qsizetype end = FindEndRecord(bytes);
    if (end < 0)
        return directory;
    const quint32 entries = Read16(bytes, end + 10);
    // Widened to 64 bits so that the sum of two 32-bit fields cannot wrap around and pass the test
    // below.
    const qint64 directorySize = Read32(bytes, end + 12);
    const qint64 directoryStart = Read32(bytes, end + 16);
    if (directoryStart + directorySize > end)
        return directory;
    qsizetype at = directoryStart;
    for (quint32 k = 0; k < entries; ++k) {
        if (at + EntryHeaderSize > end || Read32(bytes, at) != EntrySignature)
            return directory;
        const quint32 flags = Read16(bytes, at + 8);
        const quint32 method = Read16(bytes, at + 10);
        const qint64 packed = Read32(bytes, at + 20);
        const qint64 unpacked = Read32(bytes, at + 24);
        const qsizetype nameLength = Read16(bytes, at + 28);
        const qsizetype extraLength = Read16(bytes, at + 30);
        const qsizetype commentLength = Read16(bytes, at + 32);
        const qint64 localHeader = Read32(bytes, at + 42);
        // The unpacker allocates the packed size before it reads: one larger than the file
        // (found by the fuzzer: 1.3 GB declared in a 6 KB file) is damage, not data.
        if (at + EntryHeaderSize + nameLength > end || localHeader + packed > bytes.size())
            return directory;
        directory.names.append(QString::fromUtf8(bytes.constData() + at + EntryHeaderSize, nameLength));
        directory.encrypted = directory.encrypted || (flags & 1) != 0;
        directory.unsupported = directory.unsupported || packed == Zip64Marker || unpacked == Zip64Marker ||
                                (method == 8 && unpacked > DeflateLimit * std::max<qint64>(packed, 1)) ||
                                (method != 0 && method != 8);
        directory.unpackedBytes += unpacked;
        // The extra field and comment are skipped unread; if their lengths lead too far, the
        // header test of the next entry fails.
        at += EntryHeaderSize + nameLength + extraLength + commentLength;
    }
    directory.valid = true;
    return directory;
}

} // namespace tabulix
