/*
 * Resolves table names through the report catalogue and lists the directories that travel. The
 * list is built by the same lookup, so a listed name that the catalogue lacks makes the whole call
 * throw.
 */
#include "exchange/directories/directory_item.h"

#include "core/database/table_code.h"
#include "core/report/directory_catalogue.h"

namespace exchange {

QString fileExtension(TExportFileType type)
{
    return type == eftXml ? ".XML" : ".DBF";
}

TSysTableItem::TSysTableItem(const QString& table)
{
    // The lookup takes the name in upper case; what is stored below is the catalogue's spelling,
    // not the caller's.
    const key_info* directory = findDirectory(table.toUpper());
    if (!directory)
        throw InvalidName(table);
    SysTableName = directory->tabl;
    KeyFlds = directory->UniqueKeys.split(u',', Qt::SkipEmptyParts);
    IdxFlds = directory->keys;
    Caption = directory->Caption;
    CaptionLong = directory->CaptionLong;
}

QList<TSysTableItem> exchangedDirectories()
{
    QList<TSysTableItem> items;
    for (const char* table :
         {"SFORMS", "STABLES", "SPRAZ", "SOBL",  "SGRUP",  "STER",   "SLPU",   "SPODRAZD", "STYPLPU", "SPODRTYPE",
          "SRAS",   "SCOL",    "WCONG", "WCONV", "WCONMT", "WCONMF", "WCONMG", "SPPOK",    "PMAKET",  "SUM47"})
        items << TSysTableItem(table);
    return items;
}

} // namespace exchange
