#pragma once

namespace tabulix {

// The local date and time now as a day count with a fraction (whole seconds), the clock that
// the reports stamp and the timing test measures with.
double CurrentDayCount();

} // namespace tabulix
