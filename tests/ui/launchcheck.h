// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "findcontrol.h"

#include <QPushButton>
#include <QString>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace tabulix {

// Clicks the button of window with the object name button, as the user would.
inline void Press(QWidget& window, const char* button)
{
    QTest::mouseClick(FindControl<QPushButton>(window, QString::fromLatin1(button)), Qt::LeftButton);
}

// The main window's launch: the window opens modal over it and goes when closed.
template <typename Window> void ExpectLaunchedOnce(QWidget& main, const QString& name)
{
    auto* window = main.findChild<Window*>(name);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowModality(), Qt::ApplicationModal);
    window->close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return main.findChild<Window*>(name) == nullptr; }, 5000));
}

} // namespace tabulix
