#include "office/grid/column_blocks.h"

#include <numeric>

namespace office {
namespace {

ColumnBlocks deal(const QList<double>& widths, int repeated, const std::function<bool(const QList<double>&)>& fits,
                  const QList<double>& sheetWidths)
{
    ColumnBlocks dealt{.sheetWidths = sheetWidths};
    for (int next = 0; next < widths.size() && dealt.complete;) {
        QList<int> block(std::min(repeated, next));
        std::iota(block.begin(), block.end(), 0);
        QList<double> taken = dealt.sheetWidths.mid(0, block.size());

        const int first = next;
        for (; next < widths.size(); ++next) {
            taken << std::max(widths[next], dealt.sheetWidths.value(block.size()));
            if (!fits(taken))
                break;
            block << next;
        }
        dealt.complete = next > first;
        if (dealt.complete)
            dealt.blocks << block;
        dealt.sheetWidths.resize(std::max(dealt.sheetWidths.size(), block.size()));
        std::copy_n(taken.begin(), block.size(), dealt.sheetWidths.begin());
    }
    return dealt;
}

} // namespace

ColumnBlocks splitColumns(const QList<double>& widths, int repeated,
                          const std::function<bool(const QList<double>&)>& fits)
{
    // A later block may widen a sheet column and so push an earlier block off the page. Widths only grow, and only to
    // those of the table, so dealing again comes to an end.
    for (QList<double> sheetWidths;;) {
        ColumnBlocks dealt = deal(widths, repeated, fits, sheetWidths);
        if (dealt.sheetWidths == sheetWidths)
            return dealt;
        sheetWidths = dealt.sheetWidths;
    }
}

} // namespace office
