// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/types.h"

#include <initializer_list>

// A 1-based vector from the listed values (position 0 holds 0 and no data).
inline tabulix::Vector OneBased(std::initializer_list<double> values)
{
    tabulix::Vector v{0.0};
    v.insert(v.end(), values);
    return v;
}
