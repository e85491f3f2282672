/*
 * Forwards to SystemDayClock, so both names give the same clock.
 */
#include "ui/platform/clock.h"

#include "analysis/timingtest.h"

namespace tabulix {

double CurrentDayCount()
{
    return SystemDayClock();
}

} // namespace tabulix
