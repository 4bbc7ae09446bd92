#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

// The q-quantile (0 to 1) of the measured values, between the two nearest ranks.
inline double quantile(std::vector<double> values, double q) {
    std::sort(values.begin(), values.end());
    const double position = q * static_cast<double>(values.size() - 1);
    const auto below = static_cast<std::size_t>(position);
    const std::size_t above = std::min(below + 1, values.size() - 1);
    return values[below] +
           (position - static_cast<double>(below)) * (values[above] - values[below]);
}
