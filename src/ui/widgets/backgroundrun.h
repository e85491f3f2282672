// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/platform/waitpointer.h"

#include <QFutureWatcher>
#include <QObject>
#include <QtConcurrent/QtConcurrentRun>

#include <atomic>
#include <optional>
#include <utility>

namespace tabulix {

// A long run beside a window: fn(args…) on a worker thread, with the wait pointer up until the
// window has taken the result. QtConcurrent::run stores copies of args, so the worker works on
// copies; pass values (an EquationSystem, a MultivariateWorkspace), never a reference into
// what the window or the main window owns.
//
// The worker may read cancelFlag() and post() calls to the window's thread. It never outlives
// this object: the destructor cancels, waits for the worker, and drops every posted call that
// has not run yet. Declare it as the window's LAST member, so that it goes first, before
// anything the worker or a posted call touches.
template <class Result> class BackgroundRun {
public:
    // finished runs on the window's thread once the worker has returned; it calls takeResult().
    template <class Finished> BackgroundRun(QObject& window, Finished finished)
    {
        QObject::connect(&m_watcher, &QFutureWatcherBase::finished, &window, std::move(finished));
    }
    ~BackgroundRun()
    {
        m_cancel = true;
        m_watcher.waitForFinished();
    }
    BackgroundRun(const BackgroundRun&) = delete;
    BackgroundRun& operator=(const BackgroundRun&) = delete;

    // Only while !isRunning(): a second run would take the first one's result.
    template <class Fn, class... Args> void start(Fn&& fn, Args&&... args)
    {
        m_cancel = false;
        m_wait.emplace();
        m_watcher.setFuture(QtConcurrent::run(std::forward<Fn>(fn), std::forward<Args>(args)...));
    }

    // Until the window has taken the result, not only until the worker returns: progress
    // posted just before the end still finds the run going.
    bool isRunning() const { return m_wait.has_value(); }
    // The worker sees the flag at its next check; finished still comes, with what it returned.
    void cancel()
    {
        if (isRunning())
            m_cancel = true;
    }
    bool cancelled() const { return m_cancel; }
    // For the worker; QFuture::cancel() cannot stop a function that QtConcurrent::run runs.
    const std::atomic<bool>* cancelFlag() const { return &m_cancel; }

    // From the worker: call f on the window's thread, in the order posted, before finished.
    template <class F> void post(F&& f)
    {
        QMetaObject::invokeMethod(&m_posts, std::forward<F>(f), Qt::QueuedConnection);
    }

    Result takeResult()
    {
        m_wait.reset();
        return m_watcher.result();
    }

private:
    // The receiver of posted calls: when it goes, Qt deletes the calls still queued for it.
    QObject m_posts;
    std::atomic<bool> m_cancel = false;
    std::optional<WaitPointer> m_wait;
    QFutureWatcher<Result> m_watcher;
};

} // namespace tabulix
