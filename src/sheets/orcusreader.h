// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sheets/spreadsheetfile.h"

#include <QByteArray>
#include <QStringList>

// What the spreadsheet reads need of liborcus, in a module of its own that they load when the
// first spreadsheet arrives: linked into the programs, liborcus and the libraries it pulls in
// cost every start of tabulix-cli about 6 M instructions (its tables of XML names are built as
// it loads), more than reading and fitting 1000 points. Nothing here throws.

namespace tabulix {

// More rows than this in one sheet is no table a grid of 2000 rows can show: the read stops
// there rather than walk a million rows.
inline constexpr int MaxSheetRows = 100000;

enum class PartCheck { WellFormed, Damaged, TooManyRows };
enum class SheetParse { Parsed, Damaged, TooManyRows };

struct OrcusReader {
    // Every XML part of the archive is well-formed and nests as liborcus expects; a .xlsx
    // sheet has no more than MaxSheetRows rows.
    PartCheck (*checkXmlParts)(const QByteArray& bytes, const QStringList& names);
    // The archive's manifest declares encrypted parts.
    bool (*hasEncryptionManifest)(const QByteArray& bytes);
    // The sheets of checked bytes, as liborcus reads them.
    SheetParse (*parse)(const QByteArray& bytes, bool xlsx, Workbook& workbook);
    // One entry of the archive, unpacked; false when it cannot be read.
    bool (*zipEntry)(const QByteArray& bytes, const char* name, QByteArray& entry);
};

} // namespace tabulix

// The module's one entry point; the version guards against a module of another build.
inline constexpr int OrcusReaderVersion = 1;
extern "C" const tabulix::OrcusReader* tabulix_orcus_reader(int version);
