// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/workerteam.h"

#include <charconv>
#include <chrono>
#include <cstdlib>
#include <cstring>

#if defined(__linux__)
#include <sched.h>
#endif

namespace tabulix::detail {

namespace {

constexpr int MaxThreads = 256;

// The levels of a solve follow each other within a millisecond or less, and waking a thread
// that sleeps takes up to a tenth of that: so a thread waits this long spinning before it
// sleeps.
constexpr auto SpinTime = std::chrono::microseconds(200);

// Spins until ready() or SpinTime has passed; whether ready() came true.
template <class Ready> bool SpinUntil(const Ready& ready)
{
    const auto end = std::chrono::steady_clock::now() + SpinTime;
    for (;;) {
        for (int spin = 0; spin < 64; ++spin) {
            if (ready())
                return true;
#if defined(__x86_64__) || defined(__i386__)
            __builtin_ia32_pause();
#endif
        }
        if (std::chrono::steady_clock::now() >= end)
            return false;
    }
}

int Processors()
{
#if defined(__linux__)
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0)
        return CPU_COUNT(&set);
#endif
    const unsigned count = std::thread::hardware_concurrency();
    return count > 0 ? static_cast<int>(count) : 1;
}

} // namespace

int EngineThreads()
{
    if (const char* text = std::getenv("TABULIX_THREADS")) {
        int threads = 0;
        const char* end = text + std::strlen(text);
        const auto [stop, error] = std::from_chars(text, end, threads);
        if (error == std::errc() && stop == end && threads >= 1 && threads <= MaxThreads)
            return threads;
    }
    return Processors();
}

WorkerTeam::WorkerTeam(int threads)
{
    for (int thread = 1; thread < threads; ++thread)
        m_helpers.emplace_back([this, thread](std::stop_token stop) { help(stop, thread); });
}

WorkerTeam::~WorkerTeam()
{
    for (std::jthread& helper : m_helpers)
        helper.request_stop();
    m_wake.notify_all();
    m_helpers.clear(); // joins
}

void WorkerTeam::run(int count, const Job& job)
{
    {
        const std::lock_guard lock(m_mutex);
        m_job = &job;
        m_count = count;
        m_next = 0;
        m_finished = 0;
        ++m_generation;
    }
    m_wake.notify_all();
    work(job, count, 0);
    SpinUntil([this] { return allDone(); });
    std::unique_lock lock(m_mutex);
    // A helper still in the job may yet take a chunk index; the next job may reset them only
    // when none is left.
    m_done.wait(lock, [this] { return allDone(); });
    m_job = nullptr;
}

bool WorkerTeam::allDone() const
{
    return m_busyHelpers.load(std::memory_order_acquire) == 0 &&
           m_finished.load(std::memory_order_acquire) == m_count;
}

void WorkerTeam::help(std::stop_token stop, int thread)
{
    std::uint64_t seen = 0;
    for (;;) {
        const Job* job = nullptr;
        int count = 0;
        SpinUntil(
            [&] { return m_generation.load(std::memory_order_acquire) != seen || stop.stop_requested(); });
        {
            std::unique_lock lock(m_mutex);
            if (!m_wake.wait(lock, stop, [&] { return m_generation != seen; }))
                return;
            seen = m_generation;
            // A job of fewer chunks than threads is left to the first ones: the others would
            // only queue for the chunks.
            if (m_job == nullptr || thread >= m_count)
                continue; // that job is over already, or it has chunks enough for the others
            job = m_job;
            count = m_count;
            ++m_busyHelpers;
        }
        work(*job, count, thread);
        {
            const std::lock_guard lock(m_mutex);
            --m_busyHelpers;
        }
        m_done.notify_one();
    }
}

void WorkerTeam::work(const Job& job, int count, int thread)
{
    for (;;) {
        int chunk = 0;
        {
            const std::lock_guard lock(m_mutex);
            if (m_next >= count)
                return;
            chunk = m_next++;
        }
        job(chunk, thread);
        const std::lock_guard lock(m_mutex);
        ++m_finished;
    }
}

} // namespace tabulix::detail
