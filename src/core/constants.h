// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tabulix {

// The program computes with these 15-digit decimals, not the exact values; results such
// as Lg(1000) = 2.99999999999999 or ArcCot(1) = 45.0000000000002 depend on them.
inline constexpr double EulerE = 2.71828182845905;
inline constexpr double DegreeToRadian = 0.0174532925199433;
inline constexpr double RightAngle = 1.5707963267949;
inline constexpr double Ln10 = 2.30258509299405;

// The exponent of the cube roots, as the double nearest 1 ÷ 3.
inline constexpr double OneThird = 1.0 / 3.0;

} // namespace tabulix
