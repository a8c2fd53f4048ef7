/*
 * Owns the sheets and the index of the active one, and hands the whole book to writeXlsx() for
 * saving.
 */
#include "platform/workbook/workbook.h"

#include "platform/workbook/xlsx_writer.h"

#include <QObject>

Workbook::Workbook()
{
    addSheet();
}

Sheet* Workbook::findSheet(const QString& name)
{
    const QString wanted = Sheet::legalName(name);
    for (Sheet& candidate : m_sheets) {
        if (candidate.name().compare(wanted, Qt::CaseInsensitive) == 0)
            return &candidate;
    }
    return nullptr;
}

Sheet& Workbook::addSheet(const QString& name)
{
    Sheet& added = m_sheets.emplace_back(*this);
    // The new sheet is already counted, so the first one gets number 1. The caller's name is
    // applied on top of this one.
    added.setName(QObject::tr("Аркуш%1").arg(sheetCount()));
    added.setName(name);
    m_active = sheetCount() - 1;
    return added;
}

void Workbook::setActiveIndex(int index)
{
    // The check precedes the assignment, so a refused index leaves the active sheet as it was.
    if (index < 0 || index >= sheetCount())
        throw WorkbookError(QObject::tr("Невірно задано лист Excel!"));
    m_active = index;
}

void Workbook::save(const QString& path) const
{
    writeXlsx(*this, path);
}
