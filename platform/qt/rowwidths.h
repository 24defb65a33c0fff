// How wide each row of a list box is drawn, kept beside the rows so the widest is always known.
// Provides: RowWidths.
// Not provided: heights (every row of a list box is one line of its font).
//
// A list of many rows is measured once per row, from a table of the font's advances for the
// printable ASCII characters (names mostly are); a row with other characters is laid out by
// the font itself. Sums of advances leave out kerning, so the widest is given with a few
// pixels of room; a single row's exact width is laid out when it is asked for.
#pragma once

#include <QFontMetrics>

#include <array>
#include <string>
#include <vector>

class RowWidths {
public:
    explicit RowWidths(const QFontMetrics& metrics);

    // After the rows changed: `count` appended at the end, one inserted or removed at
    // `index`, all gone.
    void appended(const std::vector<std::string>& rows, std::size_t count);
    void inserted(const std::vector<std::string>& rows, std::size_t index);
    void removed(std::size_t index);
    void reset();
    // The font changed: every one of `rows` measured again.
    void set_font(const QFontMetrics& metrics, const std::vector<std::string>& rows);

    // At least the widest row's width in pixels; 0 with no rows.
    int widest() const;
    // `row` exactly as drawn.
    int exact(const std::string& row) const;

private:
    int estimate(const std::string& row) const;

    QFontMetrics m_metrics;
    std::array<int, 128> m_advance{};
    std::vector<int> m_estimates;  // one a row, in the rows' order
    int m_widest_estimate = 0;
};
