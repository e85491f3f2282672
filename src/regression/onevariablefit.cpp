#include "regression/onevariablefit.h"

namespace tabulix {

namespace {

FitResult failedFit()
{
    FitResult r;
    r.R = -2.0;
    return r;
}

} // namespace

FitResult FitCurveFunction(int, int, int, const Vector&, const Vector&, bool, double)
{
    return failedFit();
}

FitResult FitHorizontalLine(int, const Vector&, double)
{
    return failedFit();
}

FitResult FitStraightLine(int, const Vector&, const Vector&, double)
{
    return failedFit();
}

CurveMeasure MeasureCurveFunction(int, int, int, const Vector&, const Vector&, double, double,
                                  double, double, double)
{
    return {};
}

} // namespace tabulix
