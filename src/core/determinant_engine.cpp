#include "core/determinant_engine.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace tabulix::detail {
namespace {

constexpr int MaxOrder = 25;
using Rank = std::uint32_t;

// C(x, i) for 0 ≤ x, i ≤ 25, 0 when i > x: the weights of the combinatorial number system.
// The increasing column set x[0] < … < x[k−1] (0-based) has the rank Σ C(x[i], i + 1), and
// the sets of one size ordered by rank are in colexicographic order.
struct BinomialTable {
    std::array<std::array<Rank, MaxOrder + 1>, MaxOrder + 1> value{};
    constexpr BinomialTable()
    {
        for (int x = 0; x <= MaxOrder; ++x) {
            value[x][0] = 1;
            for (int i = 1; i <= x; ++i)
                value[x][i] = value[x - 1][i - 1] + value[x - 1][i];
        }
    }
};
constexpr BinomialTable Binomials;

inline Rank Choose(int x, int i) { return Binomials.value[x][i]; }

Rank RankOf(const int* x, int size)
{
    Rank rank = 0;
    for (int i = 0; i < size; ++i)
        rank += Choose(x[i], i + 1);
    return rank;
}

// Advances x[0] < … < x[size−1] to the next set in rank order; x[size] must hold the
// number of elements to choose from. False after the last set.
bool NextCombination(int* x, int size)
{
    int i = 0;
    while (i < size && x[i] + 1 == x[i + 1])
        ++i;
    if (i == size)
        return false;
    ++x[i];
    for (int lower = 0; lower < i; ++lower)
        x[lower] = lower;
    return true;
}

void FirstCombination(int* x, int size, int from)
{
    for (int i = 0; i < size; ++i)
        x[i] = i;
    x[size] = from;
}

// Once a product or sum is infinite or undefined, every later sum, difference and product
// stays so; checking the final value is therefore the same guard as checking every step.
inline double Checked(double value) { return std::isfinite(value) ? value : OverflowSentinel; }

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
                m_data[index(r, order)] = (*b)[static_cast<std::size_t>(r)];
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
    const double p = e(2, c2) * e(1, c1) * e(3, c3) + e(2, c3) * e(1, c2) * e(3, c1) +
                     e(2, c1) * e(1, c3) * e(3, c2);
    const double q = e(2, c2) * e(1, c3) * e(3, c1) + e(2, c1) * e(1, c2) * e(3, c3) +
                     e(2, c3) * e(1, c1) * e(3, c2);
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

// Every minor of order 3 over n columns, in rank order.
void FillSarrusLevel(const Elements& e, int n, double* out)
{
    int x[4];
    FirstCombination(x, 3, n);
    Rank rank = 0;
    do {
        out[rank++] = Sarrus(e, x[0], x[1], x[2]);
    } while (NextCombination(x, 3));
}

// One step of the expansion along row k: the term of a column is skipped when its
// multiplier is +0.0 or −0.0, before its minor is looked at; the sign alternates also across
// skipped columns; the first term (last column) is assigned, since 0 + (−0.0) is +0.0; a
// failed minor fails the sum only when its multiplier is nonzero.
class Expansion {
public:
    bool add(double minor, double multiplier)
    {
        if (multiplier != 0.0) {
            if (minor == OverflowSentinel)
                return false;
            const double term = minor * multiplier;
            if (m_first)
                m_sum = term;
            else
                m_sum = m_subtract ? m_sum - term : m_sum + term;
        }
        m_first = false;
        m_subtract = !m_subtract;
        return true;
    }

    double result() const { return Checked(m_sum); }

private:
    double m_sum = 0.0;
    bool m_first = true;
    bool m_subtract = false;
};

// The minor of rows 1…k over the columns x[0] < … < x[k−1] of rank `rank`, expanded along
// row k from its last column to its first; `lower` holds the minors of order k − 1.
double ExpandColumns(const double* row, const int* x, int k, Rank rank, const double* lower)
{
    // The rank of x without x[i]: the weights below i are kept, those above move down a place.
    Rank below = rank - Choose(x[k - 1], k);
    Rank above = 0;
    Expansion sum;
    if (!sum.add(row[x[k - 1]] != 0.0 ? lower[below] : 0.0, row[x[k - 1]]))
        return OverflowSentinel;
    for (int i = k - 2; i >= 0; --i) {
        above += Choose(x[i + 1], i + 1);
        below -= Choose(x[i], i + 1);
        const double multiplier = row[x[i]];
        if (!sum.add(multiplier != 0.0 ? lower[below + above] : 0.0, multiplier))
            return OverflowSentinel;
    }
    return sum.result();
}

// Every minor of order k ≥ 4 over n columns, in rank order, from those of order k − 1.
void ExpandLevel(const Elements& e, int n, int k, const double* lower, double* out)
{
    const double* row = e.row(k);
    int x[MaxOrder + 1];
    FirstCombination(x, k, n);
    Rank rank = 0;
    do {
        out[rank] = ExpandColumns(row, x, k, rank, lower);
        ++rank;
    } while (NextCombination(x, k));
}

bool IsCancelled(const CramerControl& control)
{
    return control.cancel != nullptr && control.cancel->load(std::memory_order_relaxed);
}

void Report(const CramerControl& control, int done, int total)
{
    if (control.progress)
        control.progress(done, total);
}

// The numerators of Cramer's rule for one matrix and right-hand side.
//
// Numerator j (0-based) is the determinant of the matrix whose column j holds b. Its minors
// without b are minors of the matrix itself, shared by all numerators. Its minors with b are
// kept over "labels": the n − 1 columns other than j, renumbered 0…n−2, with b standing
// where column j stood. From numerator j − 1 to j, label j − 1 changes from column j to
// column j − 1 and b moves from before it to after it, and nothing else changes; so only the
// minors whose labels contain j − 1 are evaluated again.
class CramerEngine {
public:
    CramerEngine(int order, const Matrix& a, const Vector& b, const CramerControl& control)
        : m_n(order), m_elements(order, a, &b), m_control(control),
          m_plain(static_cast<std::size_t>(order)), m_mixed(static_cast<std::size_t>(order))
    {
    }

    CramerNumeratorsResult run()
    {
        CramerNumeratorsResult result;
        result.numerators = MakeVector(0);
        const int total = m_n + 1;
        if (!buildPlainMinors())
            return cancelled(result);
        Report(m_control, 1, total);
        int labels[MaxOrder];
        for (int i = 0; i < m_n - 1; ++i)
            labels[i] = i;
        for (int j = 0; j < m_n; ++j) {
            if (!(j == 0 ? buildMixedMinors() : updateMixedMinors(j)))
                return cancelled(result);
            const double numerator = mixedMinor(m_n, labels, j);
            result.numerators.push_back(numerator);
            if (numerator == OverflowSentinel)
                return result;
            Report(m_control, j + 2, total);
        }
        result.status = CramerStatus::Ok;
        return result;
    }

private:
    static CramerNumeratorsResult cancelled(CramerNumeratorsResult& result)
    {
        result.status = CramerStatus::Cancelled;
        return result;
    }

    int column(int label, int j) const { return label < j ? label : label + 1; }

    // Minors without b: every order 3…n−1, all kept, since the minors with b of every
    // order need them for every numerator.
    bool buildPlainMinors()
    {
        for (int k = 3; k < m_n; ++k) {
            if (IsCancelled(m_control))
                return false;
            m_plain[k].resize(Choose(m_n, k));
            if (k == 3)
                FillSarrusLevel(m_elements, m_n, m_plain[k].data());
            else
                ExpandLevel(m_elements, m_n, k, m_plain[k - 1].data(), m_plain[k].data());
        }
        return true;
    }

    // Minors with b for numerator 0: every label set of k − 1 labels, k = 3…n−1.
    bool buildMixedMinors()
    {
        int t[MaxOrder + 1];
        for (int k = 3; k < m_n; ++k) {
            if (IsCancelled(m_control))
                return false;
            std::vector<double>& level = m_mixed[k];
            level.resize(Choose(m_n - 1, k - 1));
            FirstCombination(t, k - 1, m_n - 1);
            Rank rank = 0;
            do {
                level[rank++] = mixedMinor(k, t, 0);
            } while (NextCombination(t, k - 1));
        }
        return true;
    }

    // Minors with b for numerator j ≥ 1: those whose labels contain j − 1.
    bool updateMixedMinors(int j)
    {
        const int changed = j - 1;
        int others[MaxOrder + 1];
        int t[MaxOrder];
        for (int k = 3; k < m_n; ++k) {
            if (IsCancelled(m_control))
                return false;
            FirstCombination(others, k - 2, m_n - 2);
            do {
                int size = 0;
                int i = 0;
                for (; i < k - 2 && others[i] < changed; ++i)
                    t[size++] = others[i];
                t[size++] = changed;
                for (; i < k - 2; ++i)
                    t[size++] = others[i] + 1;
                m_mixed[k][RankOf(t, k - 1)] = mixedMinor(k, t, j);
            } while (NextCombination(others, k - 2));
        }
        return true;
    }

    // The minor of rows 1…k whose columns are the labels t[0] < … < t[k−2] of numerator j
    // with b at its place among them.
    double mixedMinor(int k, const int* t, int j) const
    {
        int columns[MaxOrder];
        int bAt = 0;
        while (bAt < k - 1 && t[bAt] < j)
            ++bAt;
        for (int p = 0, i = 0; p < k; ++p)
            columns[p] = p == bAt ? m_n : column(t[i++], j);
        if (k == 3)
            return Sarrus(m_elements, columns[0], columns[1], columns[2]);

        // withoutLabel[i]: rank of the labels without t[i]; plainRank: rank of their columns.
        Rank withoutLabel[MaxOrder];
        Rank below = RankOf(t, k - 1);
        Rank above = 0;
        Rank plainRank = 0;
        for (int i = k - 2; i >= 0; --i) {
            below -= Choose(t[i], i + 1);
            withoutLabel[i] = below + above;
            above += Choose(t[i], i);
            plainRank += Choose(columns[i < bAt ? i : i + 1], i + 1);
        }

        const double* row = m_elements.row(k);
        const double* plain = m_plain[k - 1].data();
        const double* mixed = m_mixed[k - 1].data();
        Expansion sum;
        for (int p = k - 1; p >= 0; --p) {
            const double multiplier = row[columns[p]];
            double minor = 0.0;
            if (multiplier != 0.0)
                minor = p == bAt ? plain[plainRank] : mixed[withoutLabel[p < bAt ? p : p - 1]];
            if (!sum.add(minor, multiplier))
                return OverflowSentinel;
        }
        return sum.result();
    }

    int m_n;
    Elements m_elements;
    const CramerControl& m_control;
    std::vector<std::vector<double>> m_plain; // [k]: C(n, k) minors of order k
    std::vector<std::vector<double>> m_mixed; // [k]: C(n − 1, k − 1) minors of order k with b
};

} // namespace

double SubsetDeterminant(int order, const Matrix& a)
{
    const Elements e(order, a, nullptr);
    if (order <= 3)
        return SmallDeterminant(order, e);

    // Two levels at a time; no level is wider than the middle one.
    const std::size_t widest = Choose(order, order / 2);
    std::array<double, 2 * 252> small; // enough up to order 10
    std::vector<double> large;
    double* lower = small.data();
    if (2 * widest > small.size()) {
        large.resize(2 * widest);
        lower = large.data();
    }
    double* upper = lower + widest;
    FillSarrusLevel(e, order, lower);
    for (int k = 4; k <= order; ++k) {
        ExpandLevel(e, order, k, lower, upper);
        std::swap(lower, upper);
    }
    return lower[0];
}

CramerNumeratorsResult SubsetCramerNumerators(int order, const Matrix& m, const Vector& b,
                                              const CramerControl& control)
{
    return CramerEngine(order, m, b, control).run();
}

} // namespace tabulix::detail
