/*
 * Runs tables of typed texts through ParseYearList, which refuses a bad list with an error, and
 * settledYear, which always yields a year for the field.
 */
#include "report_frame/year_entry.h"

#include <gtest/gtest.h>

using namespace report_frame;

TEST(YearEntry, ListsAndRangesParseAndBadYearsAreRefused)
{
    const std::vector<int> none;
    // Accepted years come out sorted and without duplicates; a refused text leaves the list empty.
    // A falling range, an empty item between commas and a two-digit year are all refused.
    const struct
    {
        QString text;
        std::vector<int> years;
        bool ok;
    } cases[] = {
        {"2026", {2026}, true},
        {" 2026 , 2024-2025", {2024, 2025, 2026}, true},
        {"2025-2025,2025", {2025}, true},
        {"2026-2024", none, false},
        {"20x5", none, false},
        {"2025,,2026", none, false},
        {"1898", none, false},
        {"3000", none, false},
        {"2024-2025-2026", none, false},
        {"25", none, false},
    };
    for (const auto& [text, years, ok] : cases) {
        const YearList list = ParseYearList(text);
        EXPECT_EQ(list.ok(), ok) << text.toStdString();
        EXPECT_EQ(list.years, years) << text.toStdString();
    }
    EXPECT_EQ(ParseYearList("20x5").error, "Невірно задано значення звітного року!");
    EXPECT_NE(ParseYearList("25").error, ParseYearList("20x5").error);
}

TEST(YearEntry, TheYearFieldSettlesWhenLeft)
{
    // One or two digits count from 2000, and 3500 is cut to 2999, while the list parser refuses
    // 3000. The other unusable entries give back the previous year.
    const struct
    {
        QString typed;
        QString kept;
    } cases[] = {{"7", "2007"},   {"15", "2015"}, {"207", "2026"},  {"3500", "2999"},
                 {"abc", "2026"}, {"", "2026"},   {"2024", "2024"}, {"-5", "2026"}};
    for (const auto& [typed, kept] : cases)
        EXPECT_EQ(settledYear(typed, "2026"), kept) << typed.toStdString();
}
