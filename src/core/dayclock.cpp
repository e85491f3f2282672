// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/dayclock.h"

namespace tabulix {

// Turns local time into fractional days by adding the seconds since midnight over 86400:
// 1900-01-01 06:00 gives 2.25.
double DayCount(const QDateTime& time)
{
    static const QDate epoch(1899, 12, 30);
    const double days = static_cast<double>(epoch.daysTo(time.date()));
    return days + static_cast<double>(QTime(0, 0).secsTo(time.time())) / 86400.0;
}

double SystemDayClock()
{
    return DayCount(QDateTime::currentDateTime());
}

} // namespace tabulix
