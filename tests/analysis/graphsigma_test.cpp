// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/graphpoints.h"
#include "analysis/graphsigma.h"

#include "support/datafixture.h"

#include <gtest/gtest.h>

namespace tabulix {
namespace {

// Rows whose Y is their row number, whose X repeats (so that the sort must keep equal keys in
// the order it leaves them) and whose third column, σ, is a tenth of the row number, negative
// on odd rows: the σ a point gets says which row it came from.
std::unique_ptr<DataMatrix> Rows()
{
    const double x[] = {5, 3, 5, 1, 3, 9, 5, 0, 2, 3};
    std::vector<std::vector<double>> rows;
    for (int i = 1; i <= 10; ++i)
        rows.push_back({static_cast<double>(i), x[i - 1], (i % 2 ? -0.1 : 0.1) * i});
    return MakeDataMatrix(rows, {QStringLiteral("Y"), QStringLiteral("X"), QStringLiteral("σ")});
}

TEST(SigmaInPointOrder, EachPointKeepsTheSigmaOfItsRow)
{
    const auto data = Rows();
    SharedSettings settings;
    PrepareGraphSelection(settings, *data, 1, 2);
    ASSERT_EQ(settings.Selection.Columns.size(), 3u);
    const SelectionColumn* sigma = FindSelectionColumn(settings.Selection, 3);
    ASSERT_NE(sigma, nullptr);
    EXPECT_EQ(sigma->name, QStringLiteral("σ"));
    EXPECT_EQ(FindSelectionColumn(settings.Selection, 4), nullptr);
    for (const bool swap : {false, true}) {
        SCOPED_TRACE(swap ? "swapped" : "in order");
        const GraphPoints points = LoadGraphPoints(settings.Selection, swap);
        const std::vector<double> ordered = SigmaInPointOrder(settings.Selection, swap, *sigma);
        ASSERT_EQ(ordered.size(), 10u);
        for (int k = 1; k <= points.n; ++k) {
            // The row number is Y before the swap and X after it.
            const double row = swap ? At(points.X, k) : At(points.Y, k);
            EXPECT_DOUBLE_EQ(ordered[static_cast<std::size_t>(k - 1)], 0.1 * row) << k;
        }
    }
}

} // namespace
} // namespace tabulix
