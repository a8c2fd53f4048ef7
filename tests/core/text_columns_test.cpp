/*
 * Checks the layout of texts and numbers into columns of fixed width.
 */
#include "core/text_columns.h"

#include <gtest/gtest.h>

TEST(TextToCol, WrapsTextsAndAlignsNumbersRight)
{
    const int widths[] = {3, 3};
    EXPECT_EQ(TextToCol(widths, {"abcdef", "12"}).toStdString(), "abc| 12|\r\n|def|   ");
    // "-1,25" breaks into "-1," and "25", and the fill character pads the second piece on the
    // left.
    EXPECT_EQ(TextToCol(widths, {"", "-1,25"}, ";", u'.').toStdString(), "...;-1,;\r\n;...;.25");
    EXPECT_EQ(TextToCol(widths, {"", ""}).toStdString(), "");
    EXPECT_THROW(TextToCol(widths, {"a"}), std::invalid_argument);
}
