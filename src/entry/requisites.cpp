/*
 * Maps the seven parts of a report key to grid columns, field names and values. The lists share
 * one order, from year to sub-division, and are matched by position alone, so a change of order in
 * one must be made in the others.
 */
#include "entry/requisites.h"

#include "platform/data/mem_table.h"

namespace entry {

QList<GridColumn> requisiteColumns(const QStringList& nameFields, int nameWidth)
{
    const QStringList codeTitles{QObject::tr("Рік"),      QObject::tr("Роз. код"), QObject::tr("Обл. код"),
                                 QObject::tr("Гр. код"),  QObject::tr("Тер. код"), QObject::tr("ЛПЗ код"),
                                 QObject::tr("Підр. код")};
    const QStringList nameTitles{QObject::tr("Розріз"),    QObject::tr("Область"), QObject::tr("Група"),
                                 QObject::tr("Територія"), QObject::tr("ЛПЗ"),     QObject::tr("Підрозділ")};
    QList<GridColumn> columns;
    // Names lag the codes by one because the year has none: i = 1 pairs ROZ with nameFields[0],
    // giving 13 columns in all. nameFields therefore needs six entries.
    for (int i = 0; i < keyFields().size(); ++i) {
        columns << GridColumn{.field = keyFields()[i], .title = codeTitles[i], .width = 60};
        if (i > 0)
            columns << GridColumn{.field = nameFields[i - 1], .title = nameTitles[i - 1], .width = nameWidth};
    }
    return columns;
}

const QStringList& keyFields()
{
    static const QStringList fields{"OGOD", "ROZ", "OBL", "NGR", "TER", "NLPU", "NPODRAZD"};
    return fields;
}

QVariantList keyValues(const ReportKey& key)
{
    return {key.ogod, key.roz, key.obl, key.ngr, key.ter, key.nlpu, key.npodrazd};
}

ReportKey currentKey(const MemTable& rows)
{
    const auto code = [&rows](int part) { return rows.integer(rows.currentRow(), keyFields()[part]); };
    return {code(0), code(1), code(2), code(3), code(4), code(5), code(6)};
}

} // namespace entry
