#pragma once

#include "platform/workbook/page_fit.h"
#include "platform/workbook/page_setup.h"

#include <QString>

struct PageFacts;

namespace office {

/// The page on which one report table is printed. Margins are centimetres.
struct TablePage
{
    PageOrientation orientation = PageOrientation::Portrait;
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    QString fontName;
    int fontSize = 0;

    /// As a spreadsheet takes them, at 2.5 cm to the inch.
    PageMargins margins() const { return {left / 2.5, top / 2.5, right / 2.5, bottom / 2.5, 0.2, 0.2}; }
};

/// The general print settings for tables, kept in Ini/PrintSetup.ini. Margins are centimetres.
struct PrintSettings
{
    bool ByTemplate = true;
    bool PrintTitleRows = true;
    bool PrintTitleRowsFull = true;
    bool PrintTitleColumns = true;
    bool PrintBorderCols = true;
    bool PrintBorderRows = true;

    bool UseCommonPageParams = false;
    PageOrientation PrintPageOrientation = PageOrientation::Portrait;
    double TopMargin = 1.5;
    double BottomMargin = 1.5;
    double LeftMargin = 2;
    double RightMargin = 1;
    QString FontName = QStringLiteral("Arial");
    int FontSize = 8;
    bool FitToPageWideUse = false;
    int FitToPageWide = 1;

    /// What the file lacks keeps its default.
    static PrintSettings load();
    /// Throws FileError.
    void save() const;

    PageFit pageFit() const { return {FontName, double(FontSize), LeftMargin, RightMargin}; }

    /// The table's own page with its gaps filled from these settings; only these with UseCommonPageParams.
    TablePage pageOf(const PageFacts& table) const;

    bool operator==(const PrintSettings&) const = default;
};

/// The current settings, read from the program folder when first asked for. Main thread only.
PrintSettings& printSettings();

} // namespace office
