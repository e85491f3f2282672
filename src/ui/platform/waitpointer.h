// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tabulix {

// The arrow with hourglass over the whole program for as long as it lives: a handler that
// computes creates one first, and every way out of the handler restores the pointer.
class WaitPointer {
public:
    WaitPointer();
    ~WaitPointer();
    WaitPointer(const WaitPointer&) = delete;
    WaitPointer& operator=(const WaitPointer&) = delete;
};

} // namespace tabulix
