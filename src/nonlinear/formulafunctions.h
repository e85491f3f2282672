// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The functions of typed formulas, by name: the formulas' scan knows the names, and the
// formula engine's module gives muParser the functions.

#include <cmath>
#include <limits>
#include <numbers>

namespace tabulix::formula {

// sin, cos and tan of an angle in degrees. The angle is first reduced to within 45° of a
// multiple of 90° (exactly: fmod and the subtraction lose nothing), so that the multiples of
// 90° give exact zeros and ones, and tand(90) is no finite value.
struct ReducedDegrees {
    int quadrant = 0; // 0…3
    double radians = 0.0;
};

inline ReducedDegrees ReduceDegrees(double degrees)
{
    const double r = std::fmod(degrees, 360.0);
    const double nearest = std::nearbyint(r / 90.0);
    const int quadrant = ((static_cast<int>(nearest) % 4) + 4) % 4;
    return {quadrant, (r - 90.0 * nearest) * (std::numbers::pi / 180.0)};
}

inline double SinDegrees(double degrees)
{
    if (!std::isfinite(degrees))
        return std::numeric_limits<double>::quiet_NaN();
    const ReducedDegrees a = ReduceDegrees(degrees);
    switch (a.quadrant) {
    case 0:
        return std::sin(a.radians);
    case 1:
        return std::cos(a.radians);
    case 2:
        return -std::sin(a.radians);
    default:
        return -std::cos(a.radians);
    }
}

inline double CosDegrees(double degrees)
{
    if (!std::isfinite(degrees))
        return std::numeric_limits<double>::quiet_NaN();
    const ReducedDegrees a = ReduceDegrees(degrees);
    switch (a.quadrant) {
    case 0:
        return std::cos(a.radians);
    case 1:
        return -std::sin(a.radians);
    case 2:
        return -std::cos(a.radians);
    default:
        return std::sin(a.radians);
    }
}

inline double TanDegrees(double degrees)
{
    return SinDegrees(degrees) / CosDegrees(degrees);
}

// muParser wants plain function pointers; the overloaded std:: functions need a wrapper.
inline double Exp(double v)
{
    return std::exp(v);
}
inline double Log(double v)
{
    return std::log(v);
}
inline double Log10(double v)
{
    return std::log10(v);
}
inline double Sqrt(double v)
{
    return std::sqrt(v);
}
inline double Abs(double v)
{
    return std::fabs(v);
}
inline double Sin(double v)
{
    return std::sin(v);
}
inline double Cos(double v)
{
    return std::cos(v);
}
inline double Tan(double v)
{
    return std::tan(v);
}
inline double Asin(double v)
{
    return std::asin(v);
}
inline double Acos(double v)
{
    return std::acos(v);
}
inline double Atan(double v)
{
    return std::atan(v);
}
inline double Sinh(double v)
{
    return std::sinh(v);
}
inline double Cosh(double v)
{
    return std::cosh(v);
}
inline double Tanh(double v)
{
    return std::tanh(v);
}
inline double Asinh(double v)
{
    return std::asinh(v);
}
inline double Acosh(double v)
{
    return std::acosh(v);
}
inline double Atanh(double v)
{
    return std::atanh(v);
}
inline double Negate(double v)
{
    return -v;
}
inline double Same(double v)
{
    return v;
}

using FunctionPointer = double (*)(double);
struct FormulaFunction {
    const char* name;
    FunctionPointer function;
};
// clang-format off
inline constexpr FormulaFunction Functions[] = {
    {"exp", Exp}, {"ln", Log}, {"log", Log}, {"log10", Log10}, {"lg", Log10}, {"sqrt", Sqrt}, {"abs", Abs},
    {"sin", Sin}, {"cos", Cos}, {"tan", Tan}, {"sind", SinDegrees}, {"cosd", CosDegrees}, {"tand", TanDegrees},
    {"asin", Asin}, {"acos", Acos}, {"atan", Atan}, {"arcsin", Asin}, {"arccos", Acos}, {"arctan", Atan},
    {"sinh", Sinh}, {"cosh", Cosh}, {"tanh", Tanh},
    {"asinh", Asinh}, {"acosh", Acosh}, {"atanh", Atanh}, {"arsinh", Asinh}, {"arcosh", Acosh}, {"artanh", Atanh},
};
// clang-format on

} // namespace tabulix::formula
