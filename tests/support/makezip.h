// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Zip archives and minimal .xlsx workbooks made in memory, for the tests, benchmarks and fuzz
// seeds of the spreadsheet reader: large, hostile or damaged files that are better made than
// committed.

#include <QByteArray>
#include <QtGlobal>

#include <cstdint>
#include <optional>
#include <vector>

namespace tabulix::testing {

// Assembles zip archives byte by byte in memory and, on top of that, one-sheet workbooks.
// NumbersXlsx sends generated sheet XML through XlsxEntries, which adds the fixed parts, and on to
// MakeZip. MakeZip writes each entry's header and data to one buffer while collecting the matching
// directory records in a second, which it appends once all offsets are known. A ZipEntry's
// encryptedFlag and declaredUnpacked change only what the headers say, so an archive can be made
// to contradict its contents.
struct ZipEntry {
    QByteArray name;
    QByteArray data;
    bool deflate = true;
    bool encryptedFlag = false;                   // sets bit 0 of the flags, as an encrypted entry has
    std::optional<quint32> declaredUnpacked = {}; // a size to declare instead of the true one
};

// The CRC-32 that zip headers carry, taken a byte at a time through a table. Empty input gives 0,
// as the initial value and the final inversion cancel.
inline quint32 Crc32(const QByteArray& bytes)
{
    // Built on the first call and kept for later ones. Entry n is the effect of shifting the byte
    // n out, low bit first, which is why the polynomial appears bit-reversed.
    static const std::vector<quint32> table = [] {
        std::vector<quint32> t(256);
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    quint32 crc = 0xFFFFFFFFu;
    for (char byte : bytes)
        crc = table[(crc ^ static_cast<unsigned char>(byte)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

// Zip fields are little-endian, so the low byte goes first: 20 becomes 14 00 in hex. Bits above
// the sixteenth are dropped.
inline void Put16(QByteArray& out, quint32 v)
{
    out.append(char(v & 0xFF));
    out.append(char((v >> 8) & 0xFF));
}

// Low half first, so the signature 0x04034b50 comes out as the bytes 50 4b 03 04, the "PK" that
// starts an entry.
inline void Put32(QByteArray& out, quint32 v)
{
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// Raw deflate: qCompress writes a 4-byte length, the 2-byte zlib header, the stream and a
// 4-byte checksum.
inline QByteArray Deflate(const QByteArray& data)
{
    // Level 1 favours speed over size, which suits large generated sheets.
    const QByteArray zlib = qCompress(data, 1);
    // The 10 bytes taken off are the 4 + 2 in front and the 4 at the end.
    return zlib.mid(6, zlib.size() - 10);
}

inline QByteArray MakeZip(const std::vector<ZipEntry>& entries)
{
    QByteArray out;
    QByteArray directory;
    for (const ZipEntry& entry : entries) {
        const QByteArray packed = entry.deflate ? Deflate(entry.data) : entry.data;
        // A declared size replaces the true one in both the local header and the directory record,
        // while the checksum and the packed size still describe the real data.
        const quint32 unpacked = entry.declaredUnpacked.value_or(static_cast<quint32>(entry.data.size()));
        // Must be read before the local header is appended, because the directory record points at
        // the header's first byte.
        const quint32 offset = static_cast<quint32>(out.size());
        const quint32 flags = entry.encryptedFlag ? 1 : 0;
        // The zip method numbers: 8 is deflate, 0 is stored, where the packed size equals the
        // data's own.
        const quint32 method = entry.deflate ? 8 : 0;
        // Taken over the unpacked data, whichever method is used.
        const quint32 crc = Crc32(entry.data);
        Put32(out, 0x04034b50);
        Put16(out, 20);
        Put16(out, flags);
        Put16(out, method);
        Put32(out, 0); // time and date
        Put32(out, crc);
        Put32(out, static_cast<quint32>(packed.size()));
        Put32(out, unpacked);
        Put16(out, static_cast<quint32>(entry.name.size()));
        Put16(out, 0);
        out += entry.name;
        out += packed;
        // The directory record repeats the local header's flags, method, checksum and sizes, so a
        // field changed above has to change here too.
        Put32(directory, 0x02014b50);
        Put16(directory, 20);
        Put16(directory, 20);
        Put16(directory, flags);
        Put16(directory, method);
        Put32(directory, 0);
        Put32(directory, crc);
        Put32(directory, static_cast<quint32>(packed.size()));
        Put32(directory, unpacked);
        Put16(directory, static_cast<quint32>(entry.name.size()));
        Put16(directory, 0);
        Put16(directory, 0);
        Put16(directory, 0);
        Put16(directory, 0);
        Put32(directory, 0);
        Put32(directory, offset);
        directory += entry.name;
    }
    // Read before the directory is appended, since the end record must give the place where the
    // directory begins.
    const quint32 directoryStart = static_cast<quint32>(out.size());
    out += directory;
    Put32(out, 0x06054b50);
    Put16(out, 0);
    Put16(out, 0);
    // The entry count appears twice, for this disk and for the whole archive; both fields are 16
    // bits wide, so they hold at most 65535.
    Put16(out, static_cast<quint32>(entries.size()));
    Put16(out, static_cast<quint32>(entries.size()));
    Put32(out, static_cast<quint32>(directory.size()));
    Put32(out, directoryStart);
    Put16(out, 0);
    return out;
}

// The parts of a one-sheet workbook around the sheet's XML.
inline std::vector<ZipEntry> XlsxEntries(const QByteArray& sheetXml)
{
    // The parts find each other by name: the root relationships lead to xl/workbook.xml, whose
    // sheet carries rId1, which the workbook's relationships resolve to worksheets/sheet1.xml
    // relative to xl/. Renaming a part means changing its references and its content type as well.
    return {
        {"[Content_Types].xml",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Types "
         "xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"><Default Extension=\"rels\" "
         "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/><Default "
         "Extension=\"xml\" "
         "ContentType=\"application/xml\"/><Override PartName=\"/xl/workbook.xml\" "
         "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/"
         "><Override "
         "PartName=\"/xl/worksheets/sheet1.xml\" "
         "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/></"
         "Types>"},
        {"_rels/.rels",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships "
         "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship Id=\"rId1\" "
         "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
         "Target=\"xl/workbook.xml\"/></Relationships>"},
        {"xl/workbook.xml",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><workbook "
         "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
         "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets><sheet "
         "name=\"Sheet1\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
        {"xl/_rels/workbook.xml.rels",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships "
         "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship Id=\"rId1\" "
         "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
         "Target=\"worksheets/sheet1.xml\"/></Relationships>"},
        {"xl/worksheets/sheet1.xml", sheetXml},
    };
}

// Column letters have no zero digit, hence the rest − 1 in both places: 28 gives B and leaves 1,
// which gives A, so "AB"; 26 gives Z and leaves 0. A column below 1 yields an empty name.
inline QByteArray ColumnLetters(int column)
{
    QByteArray letters;
    for (int rest = column; rest > 0; rest = (rest - 1) / 26)
        letters.prepend(char('A' + (rest - 1) % 26));
    return letters;
}

// A sheet of rows × columns numbers: the value of cell (i, j) is i + j / 100 (from 1).
inline QByteArray NumbersSheetXml(int rows, int columns)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><worksheet "
                     "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>";
    // A rough estimate that only spares reallocations; the text may grow past it.
    xml.reserve(rows * (columns * 28 + 20) + 200);
    for (int i = 1; i <= rows; ++i) {
        const QByteArray row = QByteArray::number(i);
        xml += "<row r=\"" + row + "\">";
        // The hundredths are written as text: 100 + j without its first digit keeps the leading
        // zero, so row 7, column 3 reads 7.03. Two digits cover columns up to 99.
        for (int j = 1; j <= columns; ++j)
            xml += "<c r=\"" + ColumnLetters(j) + row + "\"><v>" + row + '.' +
                   QByteArray::number(100 + j).mid(1) + "</v></c>";
        xml += "</row>";
    }
    return xml + "</sheetData></worksheet>";
}

inline QByteArray NumbersXlsx(int rows, int columns)
{
    return MakeZip(XlsxEntries(NumbersSheetXml(rows, columns)));
}

} // namespace tabulix::testing
