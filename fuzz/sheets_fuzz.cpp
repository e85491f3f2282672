// SPDX-License-Identifier: GPL-3.0-or-later
// A spreadsheet file through the load and read buttons: the zip directory check, liborcus's
// .xlsx and .ods readers with our import factory, the sheet's cells into the grid and the grid
// reader. The first byte says what the rest is: a whole file, or the XML of one worksheet
// (.xlsx) or of the content (.ods) wrapped into an archive, so that the readers' parsers are
// reached without the fuzzer having to find a zip's checksums. A file is either read or
// refused with a message; a read sheet's matrix keeps its invariants and no number of it is
// lost without a notice.

#include "fuzzcheck.h"

#include "sheets/spreadsheetfile.h"
#include "support/makezip.h"
#include "workspace/memorygrid.h"
#include "workspace/readdata.h"

#include <cstddef>
#include <cstdint>
#include <memory>

using namespace tabulix;
using tabulix::fuzz::Check;

namespace {

QByteArray OdsWith(const QByteArray& content)
{
    return testing::MakeZip({
        {"mimetype", "application/vnd.oasis.opendocument.spreadsheet", false},
        {"content.xml", content},
        {"META-INF/manifest.xml",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><manifest:manifest "
         "xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\"><manifest:file-entry "
         "manifest:full-path=\"/\" manifest:media-type=\"application/vnd.oasis.opendocument.spreadsheet\"/>"
         "<manifest:file-entry manifest:full-path=\"content.xml\" manifest:media-type=\"text/xml\"/>"
         "</manifest:manifest>"},
    });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    if (size < 1)
        return 0;
    const QByteArray rest(reinterpret_cast<const char*>(bytes + 1), static_cast<qsizetype>(size - 1));
    const bool labelsFlag = (bytes[0] & 4) != 0;
    const bool storeLabels = (bytes[0] & 8) != 0;
    QByteArray file;
    switch (bytes[0] % 3) {
    case 0:
        file = rest;
        break;
    case 1:
        file = testing::MakeZip(testing::XlsxEntries(rest));
        break;
    default:
        file = OdsWith(rest);
        break;
    }
    const WorkbookResult read = ReadWorkbook(file);
    Check(read.workbook.has_value() != read.failure.has_value(), "neither a workbook nor a refusal");
    if (!read.workbook)
        return 0;
    for (const SheetCells& sheet : read.workbook->sheets) {
        Check(sheet.rows.size() <= static_cast<std::size_t>(MainRangeRows), "rows beyond the grid kept");
        for (const auto& row : sheet.rows)
            Check(row.size() <= static_cast<std::size_t>(MainRangeColumns), "columns beyond the grid kept");
    }
    MemoryGrid grid;
    PlaceSheetInGrid(grid, read.workbook->sheets.front(), static_cast<int>(read.workbook->sheets.size()));
    const MemoryGrid placed = grid;
    static DataMatrix* const data = new DataMatrix; // kept between runs: a fresh one costs more than the run
    const ReadSummary summary = ReadDataFromGrid(grid, *data, nullptr, labelsFlag, storeLabels);
    tabulix::fuzz::CheckDataMatrix(*data);
    tabulix::fuzz::CheckNoNumberLostSilently(placed, labelsFlag, storeLabels, summary.notice.lines);
    return 0;
}
