#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

// Percentiles of a set of measurements.
class Samples
{
public:
    void add(double value)
    {
        m_values.push_back(value);
        m_sorted = false;
    }

    /// the smallest value with at least p % of the values at or below it; 0 is the minimum
    double percentile(double p)
    {
        if (m_values.empty())
            return 0;
        if (!m_sorted) {
            std::sort(m_values.begin(), m_values.end());
            m_sorted = true;
        }
        const auto rank = static_cast<std::size_t>(std::ceil(p / 100 * m_values.size()));
        return m_values[std::clamp<std::size_t>(rank, 1, m_values.size()) - 1];
    }

    std::size_t size() const { return m_values.size(); }
    double median() { return percentile(50); }
    double min() { return percentile(0); }
    double max() { return percentile(100); }

private:
    std::vector<double> m_values;
    bool m_sorted = true;
};
