// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/fonts.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // The windows are driven without a display, on a desktop's screen, unless the caller chose
    // a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" TABULIX_TEST_SCREENS "/desktop-1920x1080.json");
    QApplication app(argc, argv);
    tabulix::UseProgramFont();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
