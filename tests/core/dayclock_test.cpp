// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/dayclock.h"

#include <gtest/gtest.h>

namespace tabulix {
namespace {

// Checks that DayCount gives the days since midnight of 30 December 1899: noon on 1 January 1900
// is 2.5, and an earlier moment is negative, so 18:00 on 29 December 1899 is −0.25.
TEST(DayCount, CountsDaysFromTheEndOf1899WithTheTimeOfDayAsFraction)
{
    // clang-format off
    const struct { QDateTime time; double days; } cases[] = {
        {QDateTime(QDate(1899, 12, 30), QTime(0, 0)), 0.0},
        {QDateTime(QDate(1900, 1, 1), QTime(12, 0)), 2.5},
        {QDateTime(QDate(1899, 12, 29), QTime(18, 0)), -0.25},
        {QDateTime(QDate(2000, 1, 1), QTime(6, 0, 0, 999)), 36526.25}, // milliseconds are not counted
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time.toString(Qt::ISODateWithMs).toStdString());
        EXPECT_EQ(DayCount(c.time), c.days);
    }
}

} // namespace
} // namespace tabulix
