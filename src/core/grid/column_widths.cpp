/*
 * Chooses a column's width from the program settings and the directory widths of the table. The
 * settings for value columns and for row columns, on screen or in print, are first brought into
 * one WidthRules, so that tableColumnWidth can apply a single order of precedence to them.
 */
#include "core/grid/column_widths.h"

#include "core/settings.h"

namespace {

struct WidthRules
{
    bool directory;
    bool fixed;
    double fixedWidth;
    bool maximal;
    bool automatic;
};

WidthRules valueRules(WidthUse use)
{
    const t_program_settings& s = get_program_settings();
    if (use == WidthUse::Display)
        return {s.DovWidthDisp, s.FixedWidthDisp, s.FixedWidthValueDisp, s.MaxWidthDisp, s.AutoWidthDisp};
    return {s.DovWidthPrn, s.FixedWidthPrn, s.FixedWidthValuePrn, s.MaxWidthPrn, s.AutoWidthPrn};
}

// Row columns have no maximal rule, hence the constant false. The code and the name differ only in
// their fixed width.
WidthRules rowRules(WidthUse use, bool name)
{
    const t_program_settings& s = get_program_settings();
    if (use == WidthUse::Display)
        return {s.DovShStrWidthDisp, s.FixedShStrWidthDisp,
                name ? s.FixedShStrNameWidthValueDisp : s.FixedShStrWidthValueDisp, false, s.AutoShStrWidthDisp};
    return {s.DovShStrWidthPrn, s.FixedShStrWidthPrn, name ? s.FixedShStrNameWidthValuePrn : s.FixedShStrWidthValuePrn,
            false, s.AutoShStrWidthPrn};
}

} // namespace

std::optional<int> valueColumnNumber(const QString& field)
{
    bool ok = false;
    // The whole rest must be a number: "P12" gives 12, while "P" and "PMAKET" give nothing.
    const int number = field.startsWith('P', Qt::CaseInsensitive) ? QStringView(field).mid(1).toInt(&ok) : 0;
    return ok ? std::optional(number) : std::nullopt;
}

ColumnWidth tableColumnWidth(const TableFacts& table, const QString& field, WidthUse use)
{
    const auto number = valueColumnNumber(field);
    const bool isName = field.compare("NAIM", Qt::CaseInsensitive) == 0;
    if (!number && !isName && field.compare("SHSTR1", Qt::CaseInsensitive) != 0)
        return {};

    const WidthRules rules = number ? valueRules(use) : rowRules(use, isName);
    const DirectoryWidths widths = number   ? table.columns.value(*number).widths
                                   : isName ? table.rowNameWidths
                                            : table.rowCodeWidths;
    const std::optional<double> described = use == WidthUse::Display ? widths.display : widths.print;
    // The first rule that applies returns, so the order of these checks is the precedence: with
    // fixed and automatic both on and no directory width, the column fits its contents.
    if (rules.directory && described)
        return {*described};
    if (rules.automatic)
        return {.fit = true};
    if (rules.maximal)
        return {table.described ? double(table.len) : 0};
    // Zero digits without fit leaves the column as it is.
    return {rules.fixed ? rules.fixedWidth : 0};
}
