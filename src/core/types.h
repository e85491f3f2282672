// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

namespace tabulix {

// The failure value of every computation: the double nearest 1.79769313486231E+308,
// just below the largest double. Callers recognise it by exact equality.
inline constexpr double OverflowSentinel = std::bit_cast<double>(std::uint64_t{0x7FEFFFFFFFFFFFE2});

// Element index of a container indexed by std::size_t, for the int indices and counts used
// everywhere (vectors numbered from 1 pass 1…n).
template <class Container> constexpr decltype(auto) At(Container&& container, int index)
{
    return std::forward<Container>(container)[static_cast<std::size_t>(index)];
}

// Vectors are numbered from 1; element 0 exists and holds no data.
using Vector = std::vector<double>;

inline Vector MakeVector(int n)
{
    return Vector(static_cast<std::size_t>(n < 0 ? 1 : n + 1), 0.0);
}

// A matrix numbered from 1 in both dimensions; row 0 and column 0 exist and hold no data.
class Matrix {
public:
    Matrix() = default;
    Matrix(int rows, int cols)
        : m_rows(rows), m_cols(cols),
          m_data(static_cast<std::size_t>(rows + 1) * static_cast<std::size_t>(cols + 1), 0.0)
    {
    }

    int rows() const { return m_rows; }
    int cols() const { return m_cols; }

    double& operator()(int i, int j) { return m_data[index(i, j)]; }
    double operator()(int i, int j) const { return m_data[index(i, j)]; }

private:
    std::size_t index(int i, int j) const
    {
        return static_cast<std::size_t>(i) * static_cast<std::size_t>(m_cols + 1) +
               static_cast<std::size_t>(j);
    }

    int m_rows = 0;
    int m_cols = 0;
    std::vector<double> m_data;
};

} // namespace tabulix
