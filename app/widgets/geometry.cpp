// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry.h"

#include <algorithm>

namespace peg {

QList<QRect> LayOutTabs(const QList<int>& widths, int current, int width, int rowHeight)
{
    QList<QList<int>> rows{{}};
    int used = 0;
    for (int i = 0; i < widths.size(); ++i) {
        if (!rows.last().isEmpty() && used + widths[i] > width) {
            rows.append(QList<int>());
            used = 0;
        }
        rows.last().append(i);
        used += widths[i];
    }
    for (int r = 0; r + 1 < rows.size(); ++r)
        if (rows[r].contains(current)) {
            rows.append(rows.takeAt(r));
            break;
        }
    QList<QRect> boxes(widths.size());
    for (int r = 0; r < rows.size(); ++r) {
        int natural = 0;
        for (int i : rows[r])
            natural += widths[i];
        int x = 0;
        for (int k = 0; k < rows[r].size(); ++k) {
            const int i = rows[r][k];
            const int w = k + 1 == rows[r].size() ? width - x : widths[i] * width / std::max(1, natural);
            boxes[i] = QRect(x, r * rowHeight, w, rowHeight);
            x += w;
        }
    }
    return boxes;
}

bool SameRow(const QRect& a, const QRect& b) { return a.top() <= b.bottom() && b.top() <= a.bottom(); }

std::pair<int, int> FreeStretch(const QRect& home, int parentWidth, int edge, int gap, const QList<QRect>& others)
{
    int left = edge;
    int right = parentWidth - 1 - edge;
    for (const QRect& g : others) {
        if (g.isEmpty() || !SameRow(g, home))
            continue;
        if (g.left() > home.right())
            right = std::min(right, g.left() - 1 - gap);
        else if (g.right() < home.left())
            left = std::max(left, g.right() + 1 + gap);
    }
    return {left, right};
}

std::optional<QList<int>> PlaceRow(const QList<RowBox>& row, int gap)
{
    const auto separation = [gap](const RowBox& a, const RowBox& b) {
        return std::min(gap, b.home.left() - a.home.right() - 1);
    };
    const qsizetype n = row.size();
    QList<int> lowest(n), highest(n);
    for (qsizetype i = 0; i < n; ++i) {
        const RowBox& s = row[i];
        lowest[i] = std::max(s.left, s.home.right() + 1 - s.width);
        highest[i] = std::min(s.right + 1 - s.width, s.home.left());
        if (i > 0)
            lowest[i] = std::max(lowest[i], lowest[i - 1] + row[i - 1].width + separation(row[i - 1], s));
        if (lowest[i] > highest[i])
            return std::nullopt;
    }
    for (qsizetype i = n - 2; i >= 0; --i)
        highest[i] = std::min(highest[i], highest[i + 1] - separation(row[i], row[i + 1]) - row[i].width);
    QList<int> x(n);
    for (qsizetype i = 0; i < n; ++i) {
        const int from =
            i > 0 ? std::max(lowest[i], x[i - 1] + row[i - 1].width + separation(row[i - 1], row[i])) : lowest[i];
        x[i] = std::clamp(row[i].home.center().x() - row[i].width / 2, from, highest[i]);
    }
    return x;
}

}  // namespace peg
