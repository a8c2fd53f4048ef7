/*
 * Holds the fixed list of reference directories and answers lookups in it by table name. The list
 * is built once, by the first call that needs it, and both lookups read that one copy, so the
 * references and pointers they work with stay valid until static objects are destroyed at exit. A
 * name that is not listed gives null in findDirectory, which GetUKeys turns into the columns of a
 * data table.
 */
#include "core/report/directory_catalogue.h"

#include <QObject>

#include <algorithm>

// The two column lists of a row may differ, so neither can stand in for the other: SPPOK is
// indexed by SHIFR,NPOKAZ but a record is identified by SHIFR,NGRUP,NPOKAZ.
const QList<key_info>& SysTablesKeyInfo()
{
    // The tr() calls run when this static is initialised, on the first call. A translator has to
    // be installed before that; one installed later does not change these captions.
    static const QList<key_info> catalogue = {
        {"SOBL", "OBL", "OBL", QObject::tr("Область"), QObject::tr("Довідник областей")},
        {"SGRUP", "OBL,NGR", "OBL,NGR", QObject::tr("Група"), QObject::tr("Довідник груп")},
        {"STER", "OBL,NGR,TER", "OBL,NGR,TER", QObject::tr("Територія"), QObject::tr("Довідник територій")},
        {"SLPU", "OBL,NGR,TER,NLPU", "OBL,NGR,TER,NLPU", QObject::tr("ЛПЗ"), QObject::tr("Довідник ЛПЗ")},
        {"SPODRAZD", "OBL,NGR,TER,NLPU,PODRAZD", "OBL,NGR,TER,NLPU,PODRAZD", QObject::tr("Підрозділ"),
         QObject::tr("Довідник підрозділів")},
        {"STYPLPU", "TYPLPU", "TYPLPU", QObject::tr("Типи ЛПЗ"), QObject::tr("Довідник типів ЛПЗ")},
        {"SPODRTYPE", "PODRTYPE", "PODRTYPE", QObject::tr("Типи підрозділів"),
         QObject::tr("Довідник типів підрозділів")},
        {"SFORMS", "SHIFR", "SHIFR", QObject::tr("Форми"), QObject::tr("Довідник форм")},
        {"STABLES", "SHIFR,TABL", "SHIFR,TABL", QObject::tr("Таблиці"), QObject::tr("Довідник таблиць")},
        {"SCOL", "SHIFR,TABL,COL", "SHIFR,TABL,COL", QObject::tr("Назви стовпців"),
         QObject::tr("Довідник назв стовпців")},
        {"SRAS", "NZAP,SHSTR", "NZAP,SHSTR", QObject::tr("Розшифровка рядків"),
         QObject::tr("Довідник розшифровки рядків")},
        {"SPRAZ", "SHIFR,NOMRAZ", "SHIFR,NOMRAZ", QObject::tr("Розрізи"), QObject::tr("Довідник розрізів")},
        {"SPPOK", "SHIFR,NPOKAZ", "SHIFR,NGRUP,NPOKAZ", QObject::tr("Алгоритми показників"),
         QObject::tr("Довідник алгоритмів розрахунків показників")},
        {"PMAKET", "TABL,STRTAB,NZAP,SHSTR,FORMA,STROKA", "TABL,STRTAB", QObject::tr("Вихідні форми"),
         QObject::tr("Довідник опису вихідних форм")},
        {"WCONG", "SHIFR,TABL", "SHIFR,TABL,USLG,STROK", QObject::tr("Горизонтальний контроль"),
         QObject::tr("Довідник горизонтального контролю")},
        {"WCONV", "SHIFR,TABL", "SHIFR,TABL,STR,ZNSRAV,USLV,GRAF", QObject::tr("Вертикальний контроль"),
         QObject::tr("Довідник вертикального контролю")},
        {"WCONMT", "SHIFR,TABL", "SHIFR,TABL,LVIR,ZNSRAV,PVIR", QObject::tr("Міжтабличний контроль"),
         QObject::tr("Довідник міжтабличного контролю")},
        {"WCONMF", "TABL", "TABL,LVIR,ZNSRAV,PVIR", QObject::tr("Міжформовий контроль"),
         QObject::tr("Довідник міжформового контролю")},
        {"WCONMG", "SHIFR,TABL", "SHIFR,TABL,CHISLIT,ZNAMEN,GRMIN,GRMAX,PRIZI,SP", QObject::tr("Міжрічний контроль"),
         QObject::tr("Довідник міжрічного контролю")},
        {"SUM47", "TABL,NPP", "NPP,TABL,STR47,GR47,USLTYP,PRZN,ALG47", QObject::tr("Алгоритми формування F47"),
         QObject::tr("Довідник алгоритмів формування F47")},
        {"SFOTA", "SHIFR,TABL", {}, {}, {}},
        {"WTABL", "SHIFR,TABL", {}, {}, {}},
        {"SZAG", "NZAP", {}, {}, {}},
        {"SHAPKA", "NSHAP", {}, {}, {}},
        {"SHAPKA_SCOL", "SHIFR,TABL,COL", {}, {}, {}},
        {"WKLUCH", {}, {}, {}, {}},
        {"SHABLON", {}, {}, {}, {}},
        {"OGL", {}, {}, {}, {}},
    };
    return catalogue;
}

const key_info* findDirectory(const QString& table)
{
    const QList<key_info>& catalogue = SysTablesKeyInfo();
    // The comparison is exact, case included: "SOBL" is found, "sobl" is not.
    const auto found = std::ranges::find(catalogue, table, &key_info::tabl);
    // The address is that of the element in the static list, not of a copy, so callers may keep
    // it.
    return found == catalogue.end() ? nullptr : &*found;
}

QString GetUKeys(const QString& table)
{
    const key_info* directory = findDirectory(table);
    // A listed directory without index columns, such as OGL, gives an empty string here; the
    // default is for unlisted names only.
    return directory ? directory->keys : QStringLiteral("OGOD,ROZ,OBL,NGR,TER,NLPU,NPODRAZD,SHSTR");
}
