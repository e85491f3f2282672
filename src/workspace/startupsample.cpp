// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/startupsample.h"

#include <QCoreApplication>
#include <QStringList>

#include <vector>

namespace tabulix {
namespace {

// Fills the grid with a small built-in table through setCell: a row of column names, ten labelled
// rows of numbers, and four rows with a label alone. The names go through tr, the labels are
// fixed. Nothing is cleared first, so cells it does not write keep their content.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(StartupSample)
};

// The values go to column B onwards. Rows may differ in length, so each carries its own list.
struct SampleRow {
    const char16_t* label;
    std::vector<double> values;
};

} // namespace

void WriteStartupSample(SpreadsheetGrid& grid)
{
    // Eleven names fill A1 to K1: one for the labels and ten for values, though rows with nine
    // values end at J.
    const QStringList header{Texts::tr("序号"),   Texts::tr("第一列"), Texts::tr("第二列"),
                             Texts::tr("第三列"), Texts::tr("第四列"), Texts::tr("第五列"),
                             Texts::tr("第六列"), Texts::tr("第七列"), Texts::tr("第八列"),
                             Texts::tr("第九列"), Texts::tr("第十列")};
    // clang-format off
    const SampleRow rows[] = {
        {u"D01", {0.2, 41.988, 0.56, 0.05, 4.32, 8.2, 12, 56, -5}},
        {u"D02", {1.4, 52.993, -2.98, 9.85, 0.74, 10.4, 24, 34.12, -2}},
        {u"D03", {2.4, 65.787, 4.12, 20.12, 0.35, 13.6, 35, 11.35, 12}},
        {u"D04", {3.3, 78.729, -5.97, 30.17, 0.23, 14.8, 12, 91, 24}},
        {u"D05", {4.4, 81.983, 6.73, 39.56, 0.19, 17.6, 15, 27, 57, 55}},
        {u"D06", {4.9, 96.971, -7.14, 49.69, 0.165, 18.8, 35, 23, 79.1}},
        {u"D07", {6.6, 105.783, 7.61, 60.57, 0.134, 21.2, 24, 16, 12}},
        {u"D08", {7.7, 138.724, -8.46, 70.93, 0.123, 24.6, 12.4, 17, 15, 76}},
        {u"D09", {8.8, 146.359, 8.94, 79.88, 0.117, 30.2, 15.6, 12, 27}},
        {u"D10", {9.9, 164.329, -9.42, 91.27, 0.098, 35.8, 8.9, 9.34, 36}},
    };
    // clang-format on
    for (int column = 1; column <= header.size(); ++column)
        grid.setCell(1, column, header.at(column - 1));
    // Row 1 holds the names, so the ten samples take rows 2 to 11.
    int row = 2;
    for (const SampleRow& sample : rows) {
        grid.setCell(row, 1, QString::fromUtf16(sample.label));
        int column = 2;
        // Values are passed as double, so the cells hold numbers and not text. A tenth value lands
        // in column 11, which is K.
        for (double value : sample.values)
            grid.setCell(row, column++, value);
        ++row;
    }
    // Here one number is both row and label: D12 goes to A12. D10 stands in row 11, so these rows
    // follow without a gap although no label is D11.
    for (int label = 12; label <= 15; ++label)
        grid.setCell(label, 1, QStringLiteral("D%1").arg(label));
}

} // namespace tabulix
