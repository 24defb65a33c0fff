/*
 * Keeps an estimated width for each list row, and the largest of them, in step with rows that the
 * caller owns. The caller changes its rows first and reports the change afterwards, because
 * appended and inserted measure the rows as they now stand.
 */
#include "platform/qt/rowwidths.h"

#include "platform/qt/qtstrings.h"

#include <algorithm>

namespace {

// Room for what kerning and rounding add to a sum of advances: the widest row is never cut.
constexpr int kerning_slack = 3;

}  // namespace

RowWidths::RowWidths(const QFontMetrics& metrics) : m_metrics(metrics)
{
    // The other entries stay 0 and are not read: estimate turns to exact for such characters.
    for (int c = 32; c < 127; ++c)
        m_advance[static_cast<std::size_t>(c)] = m_metrics.horizontalAdvance(QChar(c));
}

int RowWidths::estimate(const std::string& row) const
{
    int width = 0;
    for (const char c : row) {
        // A plain char may be negative, which would pass for a control character and make a bad
        // index.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 32 || byte >= 127)
            return exact(row);  // not plain ASCII: as the font lays it out
        width += m_advance[byte];
    }
    return width;
}

int RowWidths::exact(const std::string& row) const
{
    return m_metrics.horizontalAdvance(screen::to_qstring(row.c_str()));
}

void RowWidths::appended(const std::vector<std::string>& rows, std::size_t count)
{
    // With 5 rows and a count of 2, first is 3: three estimates stay and two are measured. A count
    // above the number of rows measures them all.
    const std::size_t first = rows.size() - std::min(count, rows.size());
    m_estimates.resize(first);
    for (std::size_t i = first; i < rows.size(); ++i) {
        const int width = estimate(rows[i]);
        m_estimates.push_back(width);
        m_widest_estimate = std::max(m_widest_estimate, width);
    }
}

void RowWidths::inserted(const std::vector<std::string>& rows, std::size_t index)
{
    // An index equal to the number of estimates is allowed: the new row is then the last.
    if (index > m_estimates.size() || index >= rows.size())
        return;
    const int width = estimate(rows[index]);
    m_estimates.insert(m_estimates.begin() + static_cast<std::ptrdiff_t>(index), width);
    m_widest_estimate = std::max(m_widest_estimate, width);
}

void RowWidths::removed(std::size_t index)
{
    if (index >= m_estimates.size())
        return;
    const int width = m_estimates[index];
    m_estimates.erase(m_estimates.begin() + static_cast<std::ptrdiff_t>(index));
    // Only the loss of a widest row costs a search through the rest.
    if (width == m_widest_estimate) {
        m_widest_estimate = m_estimates.empty()
            ? 0 : *std::max_element(m_estimates.begin(), m_estimates.end());
    }
}

void RowWidths::reset()
{
    m_estimates.clear();
    m_widest_estimate = 0;
}

void RowWidths::set_font(const QFontMetrics& metrics, const std::vector<std::string>& rows)
{
    *this = RowWidths(metrics);
    // The assignment above emptied the estimates, so every row is measured in the new font.
    appended(rows, rows.size());
}

int RowWidths::widest() const
{
    return m_estimates.empty() ? 0 : m_widest_estimate + kerning_slack;
}
