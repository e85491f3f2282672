// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace tabulix::detail {

// The threads an exact solve may use: TABULIX_THREADS when it holds a whole number from 1 to
// 256, else the processors this process may run on (at least 1). Read at every call, so that
// a benchmark or a test can set it between solves.
int EngineThreads();

// The threads of one long computation: the caller and threads − 1 helpers, started by the
// constructor and joined by the destructor, so that nothing outlives the computation. run()
// shares the chunks of one job out among them, the caller taking part, and returns when every
// chunk is done; each call passes the index of its thread (0 for the caller, up to size() − 1)
// so that a thread can keep a scratch buffer of its own. One run at a time, from the thread
// that made the team.
class WorkerTeam {
public:
    using Job = std::function<void(int chunk, int thread)>;

    explicit WorkerTeam(int threads);
    ~WorkerTeam();
    WorkerTeam(const WorkerTeam&) = delete;
    WorkerTeam& operator=(const WorkerTeam&) = delete;

    int size() const { return static_cast<int>(m_helpers.size()) + 1; }

    // job(chunk, thread) for chunk = 0 … count − 1, each exactly once.
    void run(int count, const Job& job);

private:
    void help(std::stop_token stop, int thread);
    void work(const Job& job, int count, int thread);
    bool allDone() const;

    std::mutex m_mutex;
    std::condition_variable_any m_wake;
    std::condition_variable m_done;
    // Changed under m_mutex: the job being run, its generation, and how many helpers are in
    // it. The atomic ones are also read without the lock by threads that wait spinning.
    const Job* m_job = nullptr;
    int m_count = 0;
    std::atomic<std::uint64_t> m_generation{0};
    std::atomic<int> m_busyHelpers{0};
    std::atomic<int> m_finished{0};
    int m_next = 0; // the next chunk to take
    std::vector<std::jthread> m_helpers;
};

} // namespace tabulix::detail
