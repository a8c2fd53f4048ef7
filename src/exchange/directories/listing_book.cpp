#include "exchange/directories/listing_book.h"

#include <algorithm>

namespace exchange {

namespace {

constexpr double widestColumn = 60;

} // namespace

void ListingBook::startSheet(const QString& name)
{
    m_sheet = m_sheet ? &m_book.addSheet() : &m_book.sheet(0);
    m_sheet->setName(name);
    m_book.setActiveIndex(0);
    m_row = 1;
}

SheetRange ListingBook::writeText(const QString& text)
{
    return m_sheet->write(m_row++, 1, text);
}

SheetRange ListingBook::writeRecord(const QStringList& texts)
{
    for (int column = 1; column <= texts.size(); ++column) {
        const double needed = std::min(widestColumn, double(texts[column - 1].size()) + 2);
        m_sheet->setColumnWidth(column, std::max(m_sheet->columnWidth(column), needed));
    }
    return m_sheet->writeTexts(m_row++, 1, texts).setNumberFormat("@").setBorders();
}

} // namespace exchange
