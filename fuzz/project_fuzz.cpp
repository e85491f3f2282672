// SPDX-License-Identifier: GPL-3.0-or-later
// A project file, or a recovery file, as the main window, the start-up and tabulix-cli read
// it. Whatever the bytes, the reader gives a whole project or a reason; a project it gives
// holds only what the grid can hold, is written and read back unchanged, and its grid reads
// into a matrix that keeps the reader's promises. Each window's choices reader takes any
// object without harm.

#include "fuzzcheck.h"

#include "analysis/windowchoices.h"
#include "project/projectfile.h"
#include "workspace/memorygrid.h"
#include "workspace/readdata.h"

#include <cstddef>
#include <cstdint>
#include <memory>

using namespace tabulix;
using tabulix::fuzz::Check;

namespace {

void CheckGrid(const GridContent& grid)
{
    Check(grid.rows.size() <= static_cast<std::size_t>(MainRangeRows), "more rows than the grid has");
    for (const std::vector<CellValue>& row : grid.rows) {
        Check(row.size() <= static_cast<std::size_t>(MainRangeColumns), "more columns than the grid has");
        for (const CellValue& cell : row) {
            if (const double* number = std::get_if<double>(&cell))
                Check(std::isfinite(*number), "a cell holds a number that is not finite");
        }
    }
}

void ReadWindowChoices(const QJsonObject& windows)
{
    for (auto it = windows.begin(); it != windows.end(); ++it) {
        const QJsonObject object = it.value().toObject();
        if (const auto graph = GraphChoicesFrom(object))
            Check(GraphChoicesFrom(ChoicesObject(*graph)) == graph,
                  "graph choices change through their object");
        if (const auto decimals = DecimalsChoicesFrom(object))
            Check(DecimalsChoicesFrom(ChoicesObject(*decimals)) == decimals,
                  "decimals change through their object");
        MultivariateChoicesFrom(object);
        CombinedChoicesFrom(object);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
    const ProjectReading reading = ReadProjectBytes(input);
    Check(reading.project.has_value() != !reading.failure.isEmpty(), "neither a project nor a reason");
    if (!reading.project)
        return 0;
    const Project& project = *reading.project;
    CheckGrid(project.grid);
    const QByteArray written = WriteProjectBytes(project);
    const ProjectReading again = ReadProjectBytes(written);
    Check(again.project.has_value(), "a project written cannot be read back", again.failure);
    Check(again.project->grid == project.grid, "the grid changes when written and read back");
    Check(again.project->main == project.main, "the main choices change when written and read back");
    // The windows' objects by the file they give: Qt keeps a byte-order mark at the start of a
    // key of the input inside the object but hands the key out without it, so an object read
    // from such input never equals one read from our file; written once, the file is stable.
    Check(WriteProjectBytes(*again.project) == written, "a project written, read and written again changes");
    ReadWindowChoices(project.windows);

    MemoryGrid grid;
    PutGridContent(grid, project.grid);
    Check(TakeGridContent(grid) == project.grid, "the grid does not hold what the project put in it");
    auto data = std::make_unique<DataMatrix>();
    ResetDataMatrix(*data);
    ReadDataFromGrid(grid, *data, nullptr, project.main.labelsOnRead, project.main.labelsOnSave);
    tabulix::fuzz::CheckDataMatrix(*data);
    return 0;
}
