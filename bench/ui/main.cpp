// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/fonts.h"

#include <QApplication>

#include <benchmark/benchmark.h>

// The window benchmarks run on the offscreen platform unless the caller chose one.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tabulix::UseProgramFont();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
