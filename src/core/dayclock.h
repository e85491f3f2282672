// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>

#include <functional>

namespace tabulix {

// A local date and time as a day count: days since 1899-12-30, the time of day as the
// fraction, with whole-second resolution.
double DayCount(const QDateTime& time);

// The current local date and time as a day count. Injected as a DayClock so that tests need
// no real time.
using DayClock = std::function<double()>;
double SystemDayClock();

} // namespace tabulix
