/*
 * Fits a page of a given ratio into a frame, trying the frame's shorter side first and the other
 * when that overflows.
 */
#include "core/page_outline.h"

#include <cmath>

QRect pageOutline(QSize frame, double ratio)
{
    int width = 0;
    int height = 0;
    if (frame.width() > frame.height()) {
        height = frame.height();
        width = int(std::lround(ratio * height));
        // A 120 by 100 frame at ratio 1.5 first gives 150 by 100, too wide, so 120 by 80 is taken;
        // less 4 pixels that is 116 by 76 at (2, 12).
        if (width > frame.width()) {
            width = frame.width();
            height = int(std::lround(width / ratio));
        }
    } else {
        width = frame.width();
        height = int(std::lround(width / ratio));
        if (height > frame.height()) {
            height = frame.height();
            width = int(std::lround(ratio * height));
        }
    }
    width -= 4;
    height -= 4;
    return {(frame.width() - width) / 2, (frame.height() - height) / 2, width, height};
}
