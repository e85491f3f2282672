// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/backgroundrun.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace tabulix {
namespace {

using namespace std::chrono_literals;

// What the test sees of a run; it outlives the window, so that it can be read afterwards.
struct RunRecord {
    std::atomic<bool> workerSawCancel = false;
    std::atomic<bool> workerEnded = false;
    bool workerEndedBeforeWindowWent = false;
    bool windowGone = false;
    std::vector<int> postedCalls;     // the posted calls that ran, in order
    std::vector<bool> callsAfterGone; // for each of them, whether the window had gone
    int postedSeenAtFinish = -1;
    int finishedCalls = 0;
    int result = 0;
};

// Declared first in the window, so that it goes last: after the run has gone.
struct WindowWitness {
    RunRecord& record;
    ~WindowWitness()
    {
        record.workerEndedBeforeWindowWent = record.workerEnded;
        record.windowGone = true;
    }
};

// A window of the shape every long-running window has: the run is its last member, and
// closing the window cancels the run.
class RunWindow : public QDialog {
public:
    explicit RunWindow(RunRecord& record) : witness{record} {}

    // Posts call number k; the call holds only the record, which outlives the window.
    void postCall(int k)
    {
        RunRecord& r = witness.record;
        run.post([&r, k] {
            r.postedCalls.push_back(k);
            r.callsAfterGone.push_back(r.windowGone);
        });
    }

    WindowWitness witness;
    BackgroundRun<int> run{*this, [this] {
                               RunRecord& r = witness.record;
                               r.postedSeenAtFinish = static_cast<int>(r.postedCalls.size());
                               ++r.finishedCalls;
                               r.result = run.takeResult();
                           }};

protected:
    void closeEvent(QCloseEvent* event) override
    {
        run.cancel();
        QDialog::closeEvent(event);
    }
};

// Waits without turning the event loop, so that posted calls stay queued.
bool WaitWithoutEvents(const std::atomic<bool>& flag)
{
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!flag && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(1ms);
    return flag;
}

// The worker's loop until the window cancels (or the test has failed long ago).
void WaitForCancel(const std::atomic<bool>* cancel)
{
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!*cancel && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(1ms);
}

TEST(BackgroundRun, WorksOnCopiesAndShowsPostedCallsInOrderBeforeTheResult)
{
    RunRecord record;
    RunWindow window(record);
    std::atomic<bool> gate = false;
    std::atomic<bool> returning = false;
    std::vector<int> values{1, 2, 3};
    window.run.start(
        [&window, &gate, &returning](std::vector<int> copy) {
            WaitWithoutEvents(gate);
            int sum = 0;
            for (const int v : copy) {
                window.postCall(v);
                sum += v;
            }
            returning = true;
            return sum;
        },
        values);
    values = {100, 200, 300}; // the worker has its own copy
    EXPECT_TRUE(window.run.isRunning());
    EXPECT_NE(QApplication::overrideCursor(), nullptr);
    gate = true;
    ASSERT_TRUE(WaitWithoutEvents(returning));
    std::this_thread::sleep_for(20ms);
    // The worker has returned, but the window has not taken the result.
    EXPECT_TRUE(window.run.isRunning());

    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.run.isRunning(); }, 10'000));
    EXPECT_EQ(record.result, 1 + 2 + 3);
    EXPECT_EQ(record.postedCalls, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(record.postedSeenAtFinish, 3);
    EXPECT_EQ(record.finishedCalls, 1);
    EXPECT_FALSE(window.run.cancelled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(BackgroundRun, CancelReachesTheWorkerTheResultStillComesAndTheNextRunStartsAfresh)
{
    RunRecord record;
    RunWindow window(record);
    window.run.cancel(); // nothing runs: no effect
    EXPECT_FALSE(window.run.cancelled());

    std::atomic<bool> started = false;
    window.run.start(
        [&started](const std::atomic<bool>* cancel) {
            started = true;
            WaitForCancel(cancel);
            return *cancel ? -1 : 0;
        },
        window.run.cancelFlag());
    ASSERT_TRUE(WaitWithoutEvents(started));
    window.run.cancel();
    EXPECT_TRUE(window.run.cancelled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return record.finishedCalls == 1; }, 10'000));
    EXPECT_EQ(record.result, -1);
    EXPECT_FALSE(window.run.isRunning());

    window.run.start([](const std::atomic<bool>* cancel) { return *cancel ? -1 : 7; },
                     window.run.cancelFlag());
    EXPECT_FALSE(window.run.cancelled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return record.finishedCalls == 2; }, 10'000));
    EXPECT_EQ(record.result, 7);
}

// The rule every window relies on: a window that goes mid-run waits for its worker, and no
// call the worker posted, nor the finished call, runs once the window has gone.
TEST(BackgroundRun, AWindowClosedOrDeletedMidRunWaitsForTheWorkerAndRunsNoQueuedCallAfterwards)
{
    for (const bool byClose : {false, true}) {
        SCOPED_TRACE(byClose ? "closed, deleted on close" : "deleted");
        RunRecord record;
        auto* target = new RunWindow(record);
        const QPointer<RunWindow> window = target;
        target->setAttribute(Qt::WA_DeleteOnClose, byClose);
        std::atomic<bool> firstPosted = false;
        std::atomic<bool> lastPosted = false;
        target->run.start(
            [target, &record, &firstPosted, &lastPosted](const std::atomic<bool>* cancel) {
                target->postCall(1);
                firstPosted = true;
                WaitForCancel(cancel);
                record.workerSawCancel = cancel->load();
                target->postCall(2); // queued while the window goes
                lastPosted = true;
                std::this_thread::sleep_for(100ms); // a window that did not wait would be gone
                record.workerEnded = true;
                return 0;
            },
            target->run.cancelFlag());
        ASSERT_TRUE(WaitWithoutEvents(firstPosted));

        if (byClose) {
            target->close(); // cancels; Qt deletes the window at the next turn of the loop
            ASSERT_TRUE(WaitWithoutEvents(lastPosted));
            ASSERT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, 10'000));
            // Call 1 was queued before the window was closed, and ran while it was there; call 2
            // ran too if the worker posted it before Qt queued the deletion.
            ASSERT_FALSE(record.postedCalls.empty());
            EXPECT_EQ(record.postedCalls.front(), 1);
        } else {
            delete target;
            EXPECT_TRUE(record.postedCalls.empty());
        }
        EXPECT_TRUE(record.windowGone);
        EXPECT_TRUE(record.workerSawCancel);
        EXPECT_TRUE(record.workerEndedBeforeWindowWent);

        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        EXPECT_EQ(std::count(record.callsAfterGone.begin(), record.callsAfterGone.end(), true), 0);
        EXPECT_EQ(record.finishedCalls, 0);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

} // namespace
} // namespace tabulix
