/*
 * Checks that a year expression is calculated with the usual priorities and that malformed text is
 * refused.
 */
#include "core/report/year_expression.h"
#include "support/printers.h"

#include <gtest/gtest.h>

TEST(YearExpression, FollowsPriorityAndRefusesTheRest)
{
    // Equal operators go from left to right: 10-2-3 is 5 and 9/2/3 is 1.5.
    for (const auto& [text, value] :
         {std::pair{"2024", "2024"}, {" 2024 - 1", "2023"}, {"2024-2*3", "2018"}, {"10-2-3+9/2/3", "6.5"}})
        EXPECT_EQ(CalcOgodExpr(text), value);
    for (const char* text : {"", "-1", "2024-", "2024*-1", "(2024)", "рік", "1/0", "inf"})
        EXPECT_THROW(CalcOgodExpr(text), std::invalid_argument) << text;
}
