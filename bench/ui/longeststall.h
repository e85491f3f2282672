// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace tabulix {

// The longest time in milliseconds that the event loop goes without running a 1 ms timer,
// from `start` (run from the loop) until `running` returns false: how long a window could not
// repaint or take a click.
inline double LongestStall(const std::function<void()>& start, const std::function<bool()>& running)
{
    QElapsedTimer clock;
    qint64 lastTick = 0;
    qint64 stall = 0;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        stall = std::max(stall, now - lastTick);
        lastTick = now;
    });
    clock.start();
    ticker.start();
    QTimer::singleShot(0, start);
    QApplication::processEvents();
    while (running() || lastTick == 0)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    return static_cast<double>(stall) / 1e6;
}

} // namespace tabulix
