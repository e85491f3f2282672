// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tabulix {

// What the user did to a check box, for the rules that follow a tick or a clear.
enum class CheckBox { Cleared, Ticked };

inline CheckBox CheckBoxOf(bool ticked)
{
    return ticked ? CheckBox::Ticked : CheckBox::Cleared;
}

} // namespace tabulix
