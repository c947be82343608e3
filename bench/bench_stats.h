#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

// Percentiles of a set of measurements.
class Samples
{
public:
    void add(double value) { m_values.push_back(value); }

    double percentile(double p)
    {
        if (m_values.empty())
            return 0;
        std::sort(m_values.begin(), m_values.end());
        const auto rank = static_cast<std::size_t>(std::ceil(p / 100 * m_values.size()));
        return m_values[std::clamp<std::size_t>(rank, 1, m_values.size()) - 1];
    }

    double max() const
    {
        return m_values.empty() ? 0 : *std::max_element(m_values.begin(), m_values.end());
    }

    double spread() { return percentile(100) - percentile(1); }

private:
    std::vector<double> m_values;
};
