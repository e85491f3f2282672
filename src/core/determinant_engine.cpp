// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/determinant_engine.h"

#include "core/rankedset.h"
#include "core/workerteam.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace tabulix::detail {
namespace {

constexpr int MaxOrder = MaxSetElement;

// The large tables are read at scattered places: on large pages far fewer of those reads
// miss the address translation cache. Only a hint; before the first write it costs nothing.
void PreferLargePages(double* data, std::size_t size)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t Page = 4096;
    const auto begin = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t end = begin + size * sizeof(double);
    const std::uintptr_t first = (begin + Page - 1) & ~(Page - 1);
    const std::uintptr_t last = end & ~(Page - 1);
    if (last > first)
        madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#else
    (void)data;
    (void)size;
#endif
}

// A table of minors. Every entry is written before it is read, so it is not filled first.
class MinorTable {
public:
    void allocate(std::size_t size)
    {
        m_data = std::make_unique_for_overwrite<double[]>(size);
        PreferLargePages(m_data.get(), size);
    }
    double* data() { return m_data.get(); }
    const double* data() const { return m_data.get(); }
    double& operator[](std::size_t i) { return m_data[i]; }

private:
    std::unique_ptr<double[]> m_data;
};

// Once a product or sum is infinite or undefined, every later sum, difference and product
// stays so; checking the final value is therefore the same guard as checking every step.
inline double Checked(double value)
{
    return std::isfinite(value) ? value : OverflowSentinel;
}

// The leading block copied row by row (rows 1…n, 0-based columns 0…n−1); a right-hand
// side, when given, is the extra column n, so that every minor is a list of column indices.
class Elements {
public:
    Elements(int order, const Matrix& a, const Vector* b)
    {
        for (int r = 1; r <= order; ++r) {
            for (int c = 0; c < order; ++c)
                m_data[index(r, c)] = a(r, c + 1);
            if (b != nullptr)
                m_data[index(r, order)] = At(*b, r);
        }
    }

    const double* row(int r) const { return &m_data[index(r, 0)]; }
    double operator()(int r, int c) const { return m_data[index(r, c)]; }

private:
    static constexpr int Stride = MaxOrder + 1;
    static std::size_t index(int r, int c) { return static_cast<std::size_t>(r * Stride + c); }

    std::array<double, (MaxOrder + 1) * Stride> m_data{};
};

// The rule of Sarrus on rows 1…3 and the columns c1, c2, c3 in this order: the products in
// the fixed order of the expansion, each taken left to right, the sums left to right, the
// difference last.
double Sarrus(const Elements& e, int c1, int c2, int c3)
{
    const double p =
        e(2, c2) * e(1, c1) * e(3, c3) + e(2, c3) * e(1, c2) * e(3, c1) + e(2, c1) * e(1, c3) * e(3, c2);
    const double q =
        e(2, c2) * e(1, c3) * e(3, c1) + e(2, c1) * e(1, c2) * e(3, c3) + e(2, c3) * e(1, c1) * e(3, c2);
    return Checked(p - q);
}

double SmallDeterminant(int order, const Elements& e)
{
    switch (order) {
    case 1:
        return Checked(e(1, 0));
    case 2:
        return Checked(e(2, 1) * e(1, 0) - e(2, 0) * e(1, 1));
    default:
        return Sarrus(e, 0, 1, 2);
    }
}

// Every minor of order 3 over n columns, in rank order. True when one of them failed.
bool FillSarrusLevel(const Elements& e, int n, double* out)
{
    bool anyFailed = false;
    Rank rank = 0;
    for (int x2 = 2; x2 < n; ++x2)
        for (int x1 = 1; x1 < x2; ++x1)
            for (int x0 = 0; x0 < x1; ++x0) {
                out[rank] = Sarrus(e, x0, x1, x2);
                anyFailed = anyFailed || out[rank] == OverflowSentinel;
                ++rank;
            }
    return anyFailed;
}

// One column of an expansion along a row: its element with the sign of its position, and
// where the minor without that column is: table[rank + offset], rank being that of the set
// being expanded.
struct Term {
    const double* table;
    Offset offset;
    double multiplier;
};

// +v or −v by the sign of the column `distance` places before the last one.
inline double Signed(double v, int distance)
{
    return distance % 2 == 0 ? v : -v;
}

// The expansion of one whole set, terms[k−1] (the last column) first. A column whose
// element is +0.0 or −0.0 is skipped before its minor is looked at; the first term is
// assigned, since 0 + (−0.0) would be +0.0; a failed minor fails the sum only when its
// element is nonzero. The signs are kept in the multipliers: d·(−a) is −(d·a) and s + (−t)
// is s − t exactly, so the sums are those of the alternating expansion to the last bit.
double Expand(const Term* terms, int k, Offset rank)
{
    double sum = 0.0;
    bool failed = false;
    for (int p = k - 1; p >= 0; --p) {
        const double m = terms[p].multiplier;
        if (m != 0.0) {
            const double minor = terms[p].table[rank + terms[p].offset];
            failed = failed || minor == OverflowSentinel;
            sum = p == k - 1 ? minor * m : sum + minor * m;
        }
    }
    return failed ? OverflowSentinel : Checked(sum);
}

constexpr std::size_t BlockLimit = 2048; // C(24, 3) = 2024 sets at most share their upper columns

// Blocks shorter than this are summed set by set.
constexpr std::size_t ShortBlock = 3;

struct BlockScratch {
    double sums[BlockLimit];
    bool failed[BlockLimit];
    const double* minors[MaxOrder];
    double multipliers[MaxOrder];
    bool stream = false; // results are stored past the caches (see StoreMinor)
};

// A minor of a level being evaluated by a team goes straight to memory, past the caches: the
// next level reads it on every thread, and a line written into one core's cache must first be
// fetched from there by the others, and taken back from them when a later level writes it
// again; on a machine whose cores have several caches apart (the benchmarks' virtual machine)
// that cost more than a third of the work on two threads. The value stored is the same.
template <bool Stream> inline void StoreMinor(double* at, double value)
{
#if defined(__x86_64__)
    if constexpr (Stream) {
        _mm_stream_si64(reinterpret_cast<long long*>(at), std::bit_cast<long long>(value));
        return;
    }
#endif
    *at = value;
}

// The streamed stores of a part reach memory before the part counts as done.
inline void FinishStreaming(bool stream)
{
#if defined(__x86_64__)
    if (stream)
        _mm_sfence();
#endif
    (void)stream;
}

// Two doubles at a time: the same IEEE operation on each, so the same results as one by one.
using DoublePair = double __attribute__((vector_size(2 * sizeof(double))));

inline DoublePair LoadPair(const double* p)
{
    DoublePair v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

inline void StorePair(double* p, DoublePair v)
{
    std::memcpy(p, &v, sizeof v);
}

inline DoublePair Splat(double v)
{
    return DoublePair{v, v};
}

// sums[r] (+)= minors[0][r]·m[0] + … + minors[G−1][r]·m[G−1], added one term after the other:
// G columns applied to a run of sets whose minors without them are consecutive.
template <int G, bool Assign>
void AddColumns(double* __restrict sums, const double* const* minors, const double* m, std::size_t count)
{
    [&]<int... g>(std::integer_sequence<int, g...>)
    {
        const DoublePair mm[G] = {Splat(m[g])...};
        std::size_t r = 0;
        for (; r + 2 <= count; r += 2) {
            DoublePair sum = LoadPair(minors[0] + r) * mm[0];
            if (!Assign)
                sum = LoadPair(sums + r) + sum;
            ((sum = g == 0 ? sum : sum + LoadPair(minors[g] + r) * mm[g]), ...);
            StorePair(sums + r, sum);
        }
        for (; r < count; ++r) {
            double sum = minors[0][r] * m[0];
            if (!Assign)
                sum = sums[r] + sum;
            ((sum = g == 0 ? sum : sum + minors[g][r] * m[g]), ...);
            sums[r] = sum;
        }
    }
    (std::make_integer_sequence<int, G>{});
}

template <bool Assign>
void AddColumns(int g, double* sums, const double* const* minors, const double* m, std::size_t count)
{
    switch (g) {
    case 1:
        return AddColumns<1, Assign>(sums, minors, m, count);
    case 2:
        return AddColumns<2, Assign>(sums, minors, m, count);
    case 3:
        return AddColumns<3, Assign>(sums, minors, m, count);
    default:
        return AddColumns<4, Assign>(sums, minors, m, count);
    }
}

// The columns shared by a block, common[0] (the last column of the expansion) first, applied
// to all `count` sets; their minors are table[rank + offset + r] for set r. Columns with a zero
// element are skipped; the first one is assigned when its element is nonzero, else the sums
// start from +0.0.
template <bool Check>
void ApplyCommon(const Term* common, int commonCount, Offset rank, std::size_t count, BlockScratch& scratch)
{
    double* sums = scratch.sums;
    bool* failed = scratch.failed;
    if (count < ShortBlock) {
        // Too short to share: one set after the other.
        for (std::size_t r = 0; r < count; ++r) {
            double sum = 0.0;
            bool bad = false;
            for (int i = 0; i < commonCount; ++i) {
                const double m = common[i].multiplier;
                if (m != 0.0) {
                    const double minor = common[i].table[rank + Offset(r) + common[i].offset];
                    bad = bad || (Check && minor == OverflowSentinel);
                    sum = i == 0 ? minor * m : sum + minor * m;
                }
            }
            sums[r] = sum;
            failed[r] = bad;
        }
        return;
    }
    const double** minors = scratch.minors;
    double* m = scratch.multipliers;
    int used = 0;
    for (int i = 0; i < commonCount; ++i) {
        minors[used] = common[i].table + (rank + common[i].offset);
        m[used] = common[i].multiplier;
        used += m[used] != 0.0 ? 1 : 0;
    }
    int done = 0;
    if (common[0].multiplier != 0.0) {
        done = std::min(used, 4);
        AddColumns<true>(done, sums, minors, m, count);
    } else {
        std::fill(sums, sums + count, 0.0);
    }
    for (; done < used; done += 4)
        AddColumns<false>(std::min(used - done, 4), sums, minors + done, m + done, count);
    if (Check) {
        std::fill(failed, failed + count, false);
        for (int i = 0; i < used; ++i)
            for (std::size_t r = 0; r < count; ++r)
                failed[r] = failed[r] || minors[i][r] == OverflowSentinel;
    }
}

// The lowest q ≤ 3 columns of the sets of a block: every q-set of elements below `bound`, in
// rank order. Without one of them the minor is table[rank of the rest among themselves +
// constant]; the multiplier of element x at low position l is multipliers[l][x] (noZeros:
// none of those is zero). The first mixed minors also have b below them all (bTable set):
// without b the minor is bTable[rank of the low elements taken as columns x + 1 + bConstant].
struct LowColumns {
    int count;
    int bound;
    const double* table;
    Offset constant;
    std::array<const double*, 3> multipliers;
    bool noZeros;
    const double* bTable = nullptr;
    Offset bConstant = 0;
    double bMultiplier = 0.0;
};

// What the low columns of a block must look out for.
enum class Mode {
    Dense,     // no element is zero and no minor read has failed
    WithZeros, // no minor read has failed
    Checked,   // minors read may have failed
};

// The low columns of every set of a block after the shared ones, and the results. The sets
// have the lowest elements x0 < x1 < x2 (as many as there are low columns) and the rest
// fixed; their minors are: without x2 at t(x0 + C(x1, 2)), without x1 at t(x0 + C(x2, 2)),
// without x0 at t(x1 + C(x2, 2)), without b at b(x0 + 1 + C(x1 + 1, 2) + C(x2 + 1, 3)) (the
// ranks of the columns x + 1).
template <int Q, bool WithB, Mode M, bool Stream>
bool FinishBlock(const LowColumns& low, const double* sums, const bool* failed, double* out)
{
    const double* t = low.table + low.constant;
    const double* b = WithB ? low.bTable + low.bConstant : nullptr;
    const double* m0 = low.multipliers[0];
    const double* m1 = low.multipliers[1];
    const double* m2 = low.multipliers[2];
    bool anyFailed = false;
    const auto add = [](double& sum, bool& bad, double minor, double m) {
        if (M == Mode::Dense) {
            sum = sum + minor * m;
        } else if (m != 0.0) {
            bad = bad || (M == Mode::Checked && minor == OverflowSentinel);
            sum = sum + minor * m;
        }
    };
    const auto finish = [&](std::size_t r, double sum, bool bad) {
        const double value = bad ? OverflowSentinel : Checked(sum);
        StoreMinor<Stream>(out + r, value);
        anyFailed = anyFailed || value == OverflowSentinel;
    };
    std::size_t r = 0;
    if (Q == 0) {
        finish(0, sums[0], M == Mode::Checked && failed[0]);
    } else if (Q == 1) {
        for (int x0 = 0; x0 < low.bound; ++x0, ++r) {
            double sum = sums[r];
            bool bad = M == Mode::Checked && failed[r];
            add(sum, bad, t[0], m0[x0]);
            if (WithB)
                add(sum, bad, b[x0 + 1], low.bMultiplier);
            finish(r, sum, bad);
        }
    } else if (Q == 2) {
        for (int x1 = 1; x1 < low.bound; ++x1) {
            const double lowest = t[x1];
            const double* withoutB = WithB ? b + 1 + Choose(x1 + 1, 2) : nullptr;
            for (int x0 = 0; x0 < x1; ++x0, ++r) {
                double sum = sums[r];
                bool bad = M == Mode::Checked && failed[r];
                add(sum, bad, t[x0], m1[x1]);
                add(sum, bad, lowest, m0[x0]);
                if (WithB)
                    add(sum, bad, withoutB[x0], low.bMultiplier);
                finish(r, sum, bad);
            }
        }
    } else {
        for (int x2 = 2; x2 < low.bound; ++x2) {
            const double* withoutX1 = t + Choose(x2, 2);
            for (int x1 = 1; x1 < x2; ++x1) {
                const double* withoutX2 = t + Choose(x1, 2);
                const double lowest = withoutX1[x1];
                const double* withoutB = WithB ? b + 1 + Choose(x1 + 1, 2) + Choose(x2 + 1, 3) : nullptr;
                for (int x0 = 0; x0 < x1; ++x0, ++r) {
                    double sum = sums[r];
                    bool bad = M == Mode::Checked && failed[r];
                    add(sum, bad, withoutX2[x0], m2[x2]);
                    add(sum, bad, withoutX1[x0], m1[x1]);
                    add(sum, bad, lowest, m0[x0]);
                    if (WithB)
                        add(sum, bad, withoutB[x0], low.bMultiplier);
                    finish(r, sum, bad);
                }
            }
        }
    }
    return anyFailed;
}

template <int Q, bool WithB>
bool FinishBlock(Mode mode, const LowColumns& low, const double* sums, const bool* failed, double* out,
                 bool stream)
{
    switch (mode) {
    case Mode::Dense:
        return stream ? FinishBlock<Q, WithB, Mode::Dense, true>(low, sums, failed, out)
                      : FinishBlock<Q, WithB, Mode::Dense, false>(low, sums, failed, out);
    case Mode::WithZeros:
        return stream ? FinishBlock<Q, WithB, Mode::WithZeros, true>(low, sums, failed, out)
                      : FinishBlock<Q, WithB, Mode::WithZeros, false>(low, sums, failed, out);
    default:
        return stream ? FinishBlock<Q, WithB, Mode::Checked, true>(low, sums, failed, out)
                      : FinishBlock<Q, WithB, Mode::Checked, false>(low, sums, failed, out);
    }
}

// The expansions of a block of sets that differ only in their lowest columns and have
// consecutive ranks from `rank` on, written to out[0…]. The columns they share have their
// minors in consecutive entries, so each is applied to the whole block at once; then the low
// columns set by set. Every sum takes its terms in the order of the expansion. With Check
// false no minor read is a failed one. Returns whether a result failed.
template <bool Check>
bool ExpandBlock(const Term* common, int commonCount, Offset rank, const LowColumns& low,
                 BlockScratch& scratch, double* out)
{
    const std::size_t count = Choose(low.bound, low.count);
    ApplyCommon<Check>(common, commonCount, rank, count, scratch);
    const bool withB = low.bTable != nullptr;
    const Mode mode = Check                                               ? Mode::Checked
                      : low.noZeros && (!withB || low.bMultiplier != 0.0) ? Mode::Dense
                                                                          : Mode::WithZeros;
    const double* sums = scratch.sums;
    const bool* failed = scratch.failed;
    switch (low.count * 2 + (withB ? 1 : 0)) {
    case 0:
    case 1:
        return FinishBlock<0, false>(mode, low, sums, failed, out, scratch.stream);
    case 2:
        return FinishBlock<1, false>(mode, low, sums, failed, out, scratch.stream);
    case 3:
        return FinishBlock<1, true>(mode, low, sums, failed, out, scratch.stream);
    case 4:
        return FinishBlock<2, false>(mode, low, sums, failed, out, scratch.stream);
    case 5:
        return FinishBlock<2, true>(mode, low, sums, failed, out, scratch.stream);
    case 6:
        return FinishBlock<3, false>(mode, low, sums, failed, out, scratch.stream);
    default:
        return FinishBlock<3, true>(mode, low, sums, failed, out, scratch.stream);
    }
}

bool ExpandBlock(bool check, const Term* common, int commonCount, Offset rank, const LowColumns& low,
                 BlockScratch& scratch, double* out)
{
    return check ? ExpandBlock<true>(common, commonCount, rank, low, scratch, out)
                 : ExpandBlock<false>(common, commonCount, rank, low, scratch, out);
}

constexpr int LowCount = 3;

// multipliers[l][x]: element x + shift of the row, with the sign of low position l, the
// first of which lies `distance` places before the last column.
struct LowMultipliers {
    LowMultipliers(const double* row, int elements, int shift, int distance)
    {
        for (int l = 0; l < LowCount; ++l)
            for (int x = 0; x < elements; ++x)
                value[l][x] = Signed(row[x + shift], distance - l);
        for (int x = 0; x < elements; ++x)
            noZeros = noZeros && row[x + shift] != 0.0;
    }
    std::array<const double*, LowCount> pointers() const { return {value[0], value[1], value[2]}; }

    double value[LowCount][MaxOrder + 1] = {};
    bool noZeros = true;
};

// Up to this order the solves run on the calling thread alone: handing the levels out would
// cost more than it saves.
constexpr int SingleThreadOrder = 12;

// A part of a level holds at least this many minors, some 25 µs of work: handing out less
// costs more than it saves (parts are taken without a lock). A level of fewer than twice as
// many stays on one thread, and no more threads take part than the widest level has parts.
constexpr std::size_t MinorsPerPart = 4096;

// The parts a level is cut into per thread of a team, so that a thread that finishes early
// takes another part instead of waiting for the slowest: with 6, eight threads of an order-24
// solve spent a quarter of its time waiting for the last part of a level.
constexpr int PartsPerThread = 16;

// Where the levels of one evaluation are worked on: the calling thread alone, or a team of
// threads. A level is cut into parts that each write their own entries of the level and read
// only the levels below; each minor is evaluated by the same operations whichever thread
// takes it, so every result is the same to the bit on any number of threads. Each thread has
// one scratch of its own, the only memory that grows with the number of threads.
class LevelRunner {
public:
    explicit LevelRunner(int order) : m_threads(order > SingleThreadOrder ? UsefulThreads(order) : 1)
    {
        m_scratch.stream = m_threads > 1;
    }

    // part(p, scratch) for p = 0 … parts − 1; true when one of them returned true. The team
    // starts with the first level that is shared out.
    template <class Part> bool run(int parts, const Part& part)
    {
        if (m_threads < 2 || parts < 2)
            return runAlone(parts, part);
        startTeam();
        std::atomic<bool> any{false};
        m_team->run(parts, [&](int p, int thread) {
            BlockScratch& scratch =
                thread == 0 ? m_scratch : *m_helperScratch[static_cast<std::size_t>(thread - 1)];
            if (part(p, scratch))
                any.store(true, std::memory_order_relaxed);
            FinishStreaming(scratch.stream);
        });
        return any.load(std::memory_order_relaxed);
    }

    // How many parts a level of `minors` minors made of `units` independent units is cut into.
    int partsFor(std::size_t minors, std::size_t units) const
    {
        if (m_threads < 2)
            return 1;
        return static_cast<int>(std::max<std::size_t>(
            1, std::min({units, std::size_t(m_threads) * PartsPerThread, minors / MinorsPerPart})));
    }

    // part(begin, end, scratch) over spans of the units 0 … units − 1, a level of `minors` minors.
    template <class Part> bool spans(Rank units, std::size_t minors, const Part& part)
    {
        const int parts = partsFor(minors, units);
        return run(parts, [&](int p, BlockScratch& scratch) {
            return part(SpanStart(units, p, parts), SpanStart(units, p + 1, parts), scratch);
        });
    }

    // part(begin, end, scratch) over spans of the blocks 0 … blocks − 1 of a level whose blocks
    // write consecutive minors, cut so that each span writes about as many minors: the blocks
    // are of very different sizes. blockOfMinor(r) is the block that writes minor r.
    template <class BlockOf, class Part>
    bool spansOfMinors(Rank blocks, Rank minors, const BlockOf& blockOfMinor, const Part& part)
    {
        const int parts = partsFor(minors, blocks);
        return run(parts, [&](int p, BlockScratch& scratch) {
            const Rank begin = p == 0 ? 0 : blockOfMinor(SpanStart(minors, p, parts));
            const Rank end = p + 1 == parts ? blocks : blockOfMinor(SpanStart(minors, p + 1, parts));
            return begin < end && part(begin, end, scratch);
        });
    }

    // The start of span p of `parts` equal spans of `units` units.
    static Rank SpanStart(Rank units, int p, int parts)
    {
        return static_cast<Rank>(std::uint64_t{units} * std::uint64_t(p) / std::uint64_t(parts));
    }

private:
    static int UsefulThreads(int order)
    {
        const std::size_t widest = Choose(order, order / 2);
        return static_cast<int>(std::min<std::size_t>(std::size_t(EngineThreads()), widest / MinorsPerPart));
    }

    void startTeam()
    {
        if (m_team)
            return;
        m_team.emplace(m_threads);
        for (int thread = 1; thread < m_threads; ++thread) {
            m_helperScratch.push_back(std::make_unique<BlockScratch>());
            m_helperScratch.back()->stream = true;
        }
    }

    template <class Part> bool runAlone(int parts, const Part& part)
    {
        bool any = false;
        for (int p = 0; p < parts; ++p)
            any = part(p, m_scratch) || any;
        FinishStreaming(m_scratch.stream);
        return any;
    }

    int m_threads;
    BlockScratch m_scratch;
    std::optional<WorkerTeam> m_team;
    std::vector<std::unique_ptr<BlockScratch>> m_helperScratch;
};

// The index, in rank order, of the upper part (positions q and above) of the set of `size`
// elements whose rank is `rank`, among the upper parts of all such sets: the block of a level
// that holds the minor of that rank.
Rank BlockOfMinor(Rank rank, int size, int q)
{
    int elements[MaxOrder + 1];
    for (int i = size - 1; i >= 0; --i) {
        int y = i;
        while (Choose(y + 1, i + 1) <= rank)
            ++y;
        rank -= Choose(y, i + 1);
        elements[i] = y;
    }
    Rank block = 0;
    for (int i = q; i < size; ++i)
        block += Choose(elements[i] - q, i - q + 1);
    return block;
}

// The blocks of level k whose upper sets are the begin-th … (end − 1)-th in rank order.
bool ExpandLevelPart(const Elements& e, int n, int k, const double* lower, bool lowerFailed,
                     const LowMultipliers& lowRow, Rank begin, Rank end, BlockScratch& scratch, double* out)
{
    const int q = LowCount;
    const double* row = e.row(k);
    Term common[MaxOrder];
    RankedSet upper(k - q, n, q, q, begin);
    bool anyFailed = false;
    int changed = k - q - 1;
    for (Rank block = begin; block < end; ++block) {
        if (block > begin)
            changed = upper.next();
        for (int i = 0; i <= changed; ++i) {
            const int p = q + i;
            common[k - 1 - p] = {lower, upper.dropOffset(i), Signed(row[upper[i]], k - 1 - p)};
        }
        const LowColumns low{q, upper[0], lower, upper.shiftedAll(), lowRow.pointers(), lowRow.noZeros};
        anyFailed = ExpandBlock(lowerFailed, common, k - q, upper.rank(), low, scratch, out + upper.rank()) ||
                    anyFailed;
    }
    return anyFailed;
}

// Every minor of order k ≥ 4 over n columns, in rank order, from those of order k − 1 (of
// which some failed when lowerFailed). True when one of them failed.
bool ExpandLevel(LevelRunner& runner, const Elements& e, int n, int k, const double* lower, bool lowerFailed,
                 double* out)
{
    const LowMultipliers lowRow(e.row(k), n, 0, k - 1);
    return runner.spansOfMinors(
        Choose(n - LowCount, k - LowCount), Choose(n, k),
        [k](Rank r) { return BlockOfMinor(r, k, LowCount); },
        [&](Rank begin, Rank end, BlockScratch& scratch) {
            return ExpandLevelPart(e, n, k, lower, lowerFailed, lowRow, begin, end, scratch, out);
        });
}

DeterminantResult Finished(double value)
{
    return {value == OverflowSentinel ? CramerStatus::Failed : CramerStatus::Ok, value};
}

void Report(const CramerControl& control, int done, int total)
{
    if (control.progress)
        control.progress(done, total);
}

// The numerators of Cramer's rule for one matrix and right-hand side.
//
// Numerator j (0-based) is the determinant of the matrix whose column j holds b. Its minors
// without b are minors of the matrix itself, shared by all numerators ("plain"). Its minors
// with b ("mixed") are kept over labels: the n − 1 columns other than j, renumbered 0…n−2
// (label l is column l below j, column l + 1 from j on), with b standing where column j
// stood. From numerator j − 1 to j, label j − 1 changes from column j to column j − 1 and b
// moves from before it to after it, and nothing else changes; so only the mixed minors whose
// labels contain j − 1 are evaluated again. Each distinct minor is thus evaluated once.
class CramerEngine {
public:
    CramerEngine(int order, const Matrix& a, const Vector& b, const CramerControl& control)
        : m_n(order), m_elements(order, a, &b), m_control(control), m_runner(order),
          m_plain(static_cast<std::size_t>(order)), m_mixed(static_cast<std::size_t>(order)),
          m_plainFailed(static_cast<std::size_t>(order), false),
          m_mixedFailed(static_cast<std::size_t>(order), false)
    {
    }

    // With a gate, D first from the plain minors, and the numerators only when the gate lets
    // them follow; without one, the numerators alone.
    CramerNumeratorsResult run(const DeterminantGate* gate)
    {
        CramerNumeratorsResult result;
        result.numerators = MakeVector(0);
        const int total = m_n + 1;
        if (!buildPlainMinors())
            return cancelled(result);
        if (gate != nullptr) {
            result.determinant = topDeterminant();
            if (!(*gate)(result.determinant))
                return result;
        }
        Report(m_control, 1, total);
        for (int j = 0; j < m_n; ++j) {
            if (!(j == 0 ? buildMixedMinors() : updateMixedMinors(j)))
                return cancelled(result);
            const double numerator = topExpansion(j);
            result.numerators.push_back(numerator);
            if (numerator == OverflowSentinel || !m_control.accepts(j + 1, numerator))
                return result;
            Report(m_control, j + 2, total);
        }
        result.status = CramerStatus::Ok;
        return result;
    }

private:
    // The sets of updateLevel whose L has a elements, whose H is one of the H-sets begin … end − 1
    // and whose upper part of L is one of lowBegin … lowEnd − 1 (all of them when H spans
    // several); every span in rank order.
    struct UpdatePart {
        int a;
        Rank begin;
        Rank end;
        Rank lowBegin;
        Rank lowEnd;
    };

    static CramerNumeratorsResult cancelled(CramerNumeratorsResult& result)
    {
        result.status = CramerStatus::Cancelled;
        return result;
    }

    // Whether a minor of order k − 1 read by level k may have failed.
    bool lowerMayFail(int k) const { return m_plainFailed[k - 1] || m_mixedFailed[k - 1]; }

    // Plain minors of every order 3…n−1, all kept: the mixed minors of every order need them
    // for every numerator.
    bool buildPlainMinors()
    {
        for (int k = 3; k < m_n; ++k) {
            if (m_control.cancelled())
                return false;
            m_plain[k].allocate(Choose(m_n, k));
            m_plainFailed[k] = k == 3 ? FillSarrusLevel(m_elements, m_n, m_plain[k].data())
                                      : ExpandLevel(m_runner, m_elements, m_n, k, m_plain[k - 1].data(),
                                                    m_plainFailed[k - 1], m_plain[k].data());
        }
        return true;
    }

    // Mixed minors of numerator 0 (b first, label l is column l + 1): every set of k − 1
    // labels, k = 3…n−1, in rank order.
    bool buildMixedMinors()
    {
        const int b = m_n;
        for (int k = 3; k < m_n; ++k) {
            if (m_control.cancelled())
                return false;
            MinorTable& out = m_mixed[k];
            out.allocate(Choose(m_n - 1, k - 1));
            if (k == 3) {
                Rank rank = 0;
                for (int t1 = 1; t1 < m_n - 1; ++t1)
                    for (int t0 = 0; t0 < t1; ++t0)
                        noteMinor(3, out[rank++] = Sarrus(m_elements, b, t0 + 1, t1 + 1));
                continue;
            }
            buildMixedLevel(k);
        }
        return true;
    }

    // The labels' upper part runs over the blocks; the lowest q labels and b (the first
    // column) are the low columns.
    void buildMixedLevel(int k)
    {
        const int labels = k - 1;
        const int q = std::min(LowCount, labels - 1);
        const LowMultipliers lowRow(m_elements.row(k), m_n - 1, 1, k - 2);
        noteLevel(k, m_runner.spansOfMinors(
                         Choose(m_n - 1 - q, labels - q), Choose(m_n - 1, k - 1),
                         [labels, q](Rank r) { return BlockOfMinor(r, labels, q); },
                         [&](Rank begin, Rank end, BlockScratch& scratch) {
                             return buildMixedPart(k, lowRow, begin, end, scratch);
                         }));
    }

    // The blocks whose upper labels are the begin-th … (end − 1)-th in rank order.
    bool buildMixedPart(int k, const LowMultipliers& lowRow, Rank begin, Rank end, BlockScratch& scratch)
    {
        const int labels = k - 1;
        const int q = std::min(LowCount, labels - 1);
        const double* row = m_elements.row(k);
        const double* plain = m_plain[k - 1].data();
        const double* mixed = m_mixed[k - 1].data();
        const bool check = lowerMayFail(k);
        Term common[MaxOrder];
        RankedSet upper(labels - q, m_n - 1, q, q, begin);
        bool anyFailed = false;
        int changed = labels - q - 1;
        for (Rank block = begin; block < end; ++block) {
            if (block > begin)
                changed = upper.next();
            for (int i = 0; i <= changed; ++i) {
                const int p = q + i + 1; // b is at position 0
                common[k - 1 - p] = {mixed, upper.dropOffset(i), Signed(row[upper[i] + 1], k - 1 - p)};
            }
            LowColumns low{q, upper[0], mixed, upper.shiftedAll(), lowRow.pointers(), lowRow.noZeros};
            // The labels' columns x + 1: C(x + 1, i) = C(x, i) + C(x, i − 1).
            low.bTable = plain;
            low.bConstant = upper.rank() + upper.shiftedAll();
            low.bMultiplier = Signed(row[m_n], k - 1);
            anyFailed = ExpandBlock(check, common, labels - q, upper.rank(), low, scratch,
                                    m_mixed[k].data() + upper.rank()) ||
                        anyFailed;
        }
        return anyFailed;
    }

    // Mixed minors of numerator j ≥ 1 whose labels contain c = j − 1.
    bool updateMixedMinors(int j)
    {
        const int c = j - 1;
        for (int k = 3; k < m_n; ++k) {
            if (m_control.cancelled())
                return false;
            if (k == 3)
                updateSarrusLevel(c);
            else
                updateLevel(k, c);
        }
        return true;
    }

    // The sets {l, c} (columns l, c, b) and {c, h} (columns c, b, h + 1).
    void updateSarrusLevel(int c)
    {
        const int b = m_n;
        double* out = m_mixed[3].data();
        for (int l = 0; l < c; ++l)
            noteMinor(3, out[Choose(l, 1) + Choose(c, 2)] = Sarrus(m_elements, l, c, b));
        for (int h = c + 1; h < m_n - 1; ++h)
            noteMinor(3, out[Choose(c, 1) + Choose(h, 2)] = Sarrus(m_elements, c, b, h + 1));
    }

    // The sets L ∪ {c} ∪ H of k − 1 labels, L below c and H above it; in the minor the
    // columns are L, c, b, H + 1 in this order. Within one H, the sets and all their minors have
    // the rank of L plus a constant, so L runs through blocks like a plain level; the ranks
    // below are relative to that of H at its place, so that a step of H refreshes only the
    // columns it changes. The sets of one size a of L are shared out by spans of their H.
    void updateLevel(int k, int c)
    {
        const int above = m_n - 2 - c; // labels above c
        const LowMultipliers lowRow(m_elements.row(k), c, 0, k - 1);
        std::array<Rank, MaxOrder> highSets{};
        std::size_t minors = 0;
        for (int a = 0; a <= std::min(c, k - 2); ++a) {
            const int h = k - 2 - a;
            if (h <= above) {
                highSets[static_cast<std::size_t>(a)] = Choose(above, h);
                minors += std::size_t{Choose(above, h)} * Choose(c, a);
            }
        }
        const int wanted = m_runner.partsFor(minors, minors);
        m_parts.clear();
        for (int a = 0; a <= std::min(c, k - 2); ++a) {
            const Rank units = highSets[static_cast<std::size_t>(a)];
            if (units == 0)
                continue;
            const std::size_t share = std::size_t{units} * Choose(c, a) * std::size_t(wanted) / minors;
            const int q = std::min(LowCount, a);
            const Rank lowUnits = a == q ? 1 : Choose(c - q, a - q);
            if (share <= units || lowUnits == 1) {
                const int parts = static_cast<int>(std::clamp<std::size_t>(share, 1, units));
                for (int p = 0; p < parts; ++p)
                    m_parts.push_back({a, LevelRunner::SpanStart(units, p, parts),
                                       LevelRunner::SpanStart(units, p + 1, parts), 0, lowUnits});
                continue;
            }
            // Few H-sets with many L each: each H-set is cut along its L.
            const int lowParts =
                static_cast<int>(std::min<std::size_t>((share + units - 1) / units, lowUnits));
            for (Rank set = 0; set < units; ++set)
                for (int p = 0; p < lowParts; ++p)
                    m_parts.push_back({a, set, set + 1, LevelRunner::SpanStart(lowUnits, p, lowParts),
                                       LevelRunner::SpanStart(lowUnits, p + 1, lowParts)});
        }
        noteLevel(k, m_runner.run(static_cast<int>(m_parts.size()), [&](int p, BlockScratch& scratch) {
            return updatePart(k, c, m_parts[static_cast<std::size_t>(p)], lowRow, scratch);
        }));
    }

    bool updatePart(int k, int c, const UpdatePart& part, const LowMultipliers& lowRow, BlockScratch& scratch)
    {
        const int a = part.a;
        const int b = m_n;
        const double* row = m_elements.row(k);
        const double* plain = m_plain[k - 1].data();
        const double* mixed = m_mixed[k - 1].data();
        double* out = m_mixed[k].data();
        const bool check = lowerMayFail(k);
        const int h = k - 2 - a;
        const int q = std::min(LowCount, a);
        const Offset belowH = Choose(c, a + 1); // weight of c below H
        RankedSet high(h, m_n - 1, a + 1, c + 1, part.begin);
        Term common[MaxOrder];
        bool anyFailed = false;
        int changedH = h - 1;
        for (Rank set = part.begin; set < part.end; ++set) {
            if (set > part.begin)
                changedH = high.next();
            const Offset atPlace = high.rank();
            const Offset oneLower = high.shiftedAll();
            for (int m = 0; m <= changedH; ++m) {
                const int p = a + 2 + m;
                common[k - 1 - p] = {mixed, belowH + high.dropOffset(m), Signed(row[high[m] + 1], k - 1 - p)};
            }
            // Without b: the columns of L, c and H + 1, where C(x + 1, i) = C(x, i) + C(x, i − 1).
            common[k - 2 - a] = {plain, belowH + oneLower, Signed(row[b], k - 2 - a)};
            common[k - 1 - a] = {mixed, oneLower - atPlace, Signed(row[c], k - 1 - a)};
            const Offset lowConstant = Offset(Choose(c, a)) + oneLower;
            double* self = out + (belowH + atPlace);
            if (a == q) {
                const LowColumns low{q, c, mixed, lowConstant, lowRow.pointers(), lowRow.noZeros};
                anyFailed = ExpandBlock(check, common, k - a, atPlace, low, scratch, self) || anyFailed;
                continue;
            }
            RankedSet upperL(a - q, c, q, q, part.lowBegin);
            int changedL = a - q - 1;
            for (Rank lowSet = part.lowBegin; lowSet < part.lowEnd; ++lowSet) {
                if (lowSet > part.lowBegin)
                    changedL = upperL.next();
                for (int i = 0; i <= changedL; ++i) {
                    const int p = q + i;
                    common[k - 1 - p] = {mixed, upperL.dropOffset(i) + lowConstant - atPlace,
                                         Signed(row[upperL[i]], k - 1 - p)};
                }
                const LowColumns low{q,
                                     upperL[0],
                                     mixed,
                                     upperL.shiftedAll() + lowConstant,
                                     lowRow.pointers(),
                                     lowRow.noZeros};
                anyFailed = ExpandBlock(check, common, k - q, atPlace + upperL.rank(), low, scratch,
                                        self + upperL.rank()) ||
                            anyFailed;
            }
        }
        return anyFailed;
    }

    // D: the last level of the plain minors, as the determinant alone evaluates it.
    double topDeterminant()
    {
        double d = 0.0;
        ExpandLevel(m_runner, m_elements, m_n, m_n, m_plain[m_n - 1].data(), m_plainFailed[m_n - 1], &d);
        return d;
    }

    // Numerator j: the expansion of the whole matrix with b in column j along its last row.
    // Without label l the labels have the rank n − 2 − l; without column j the columns have
    // the rank n − 1 − j.
    double topExpansion(int j) const
    {
        const int n = m_n;
        const double* row = m_elements.row(n);
        Term terms[MaxOrder];
        for (int p = 0; p < n; ++p) {
            if (p == j)
                terms[p] = {m_plain[n - 1].data(), n - 1 - j, Signed(row[n], n - 1 - p)};
            else
                terms[p] = {m_mixed[n - 1].data(), n - 2 - (p < j ? p : p - 1), Signed(row[p], n - 1 - p)};
        }
        return Expand(terms, n, 0);
    }

    // Once a mixed minor of order k has failed, the level stays marked and is read with checks.
    void noteLevel(int k, bool anyFailed)
    {
        if (anyFailed)
            At(m_mixedFailed, k) = true;
    }
    void noteMinor(int k, double minor) { noteLevel(k, minor == OverflowSentinel); }

    int m_n;
    Elements m_elements;
    const CramerControl& m_control;
    LevelRunner m_runner;
    std::vector<MinorTable> m_plain; // [k]: C(n, k) minors of order k
    std::vector<MinorTable> m_mixed; // [k]: C(n − 1, k − 1) minors of order k with b
    std::vector<bool> m_plainFailed;
    std::vector<bool> m_mixedFailed;
    std::vector<UpdatePart> m_parts; // of one level of updateLevel
};

} // namespace

DeterminantResult SubsetDeterminant(int order, const Matrix& a, const CramerControl& control)
{
    const Elements e(order, a, nullptr);
    if (order <= 3)
        return Finished(SmallDeterminant(order, e));

    // Two levels at a time; no level is wider than the middle one.
    const std::size_t widest = Choose(order, order / 2);
    std::array<double, 2 * 252> small; // enough up to order 10
    MinorTable large;
    double* lower = small.data();
    if (2 * widest > small.size()) {
        large.allocate(2 * widest);
        lower = large.data();
    }
    double* upper = lower + widest;
    LevelRunner runner(order);
    bool failed = FillSarrusLevel(e, order, lower);
    for (int k = 4; k <= order; ++k) {
        if (control.cancelled())
            return {CramerStatus::Cancelled, 0.0};
        failed = ExpandLevel(runner, e, order, k, lower, failed, upper);
        std::swap(lower, upper);
    }
    return Finished(lower[0]);
}

CramerNumeratorsResult SubsetCramerNumerators(int order, const Matrix& m, const Vector& b,
                                              const CramerControl& control, const DeterminantGate* gate)
{
    return CramerEngine(order, m, b, control).run(gate);
}

} // namespace tabulix::detail
