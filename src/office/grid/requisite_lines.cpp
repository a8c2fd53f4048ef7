/*
 * Builds the lines in a fixed order: form name, stored header lines, year, then the coded places.
 * A line needs its flag and, apart from the section, a value in `keys`, so the list may be empty.
 * Just the stored header lines need a query.
 */
#include "office/grid/requisite_lines.h"

#include "core/database/connection.h"

namespace office {
namespace {

/// The first empty line ends them.
QStringList tableLines(const QString& table)
{
    QStringList lines;
    Statement stored =
        GetReadTransaction().query("select str1,str2,str3,str4 from stables where tabl=:Table", {{"Table", table}});
    if (!stored.next())
        return lines;
    // The test trims but the line is added untrimmed. With str1 and str3 filled and str2 blank,
    // only str1 is returned.
    for (int i = 0; i < 4 && !stored[i].toString().trimmed().isEmpty(); ++i)
        lines << stored[i].toString();
    return lines;
}

} // namespace

QStringList requisiteLines(const Requisites& wanted, const ReportKeys& keys)
{
    QStringList lines;
    if (wanted.ShowFormName && !keys.KeyFormName.isEmpty())
        lines << keys.KeyFormName;
    if (wanted.ShowTableLines && !keys.KeyTablName.isEmpty())
        lines << tableLines(keys.KeyTabl);
    if (wanted.ShowYear && !keys.KeyOgod.isEmpty())
        lines << QObject::tr("Рік: ") + keys.KeyOgod;

    // The label brings the opening bracket: code 5 and name X give "Група: (5) X".
    const auto addNamed = [&](bool shown, const QString& label, const QString& code, const QString& name) {
        if (shown && !name.isEmpty())
            lines << label + code + ") " + name;
    };
    // Unlike the other places, a section without a name still gets a line, with code 0.
    if (wanted.ShowSection && (keys.KeyRozName.isEmpty() || keys.KeyRozName == u"null"))
        lines << QObject::tr("Розріз: (0)");
    else
        addNamed(wanted.ShowSection, QObject::tr("Розріз: ("), keys.KeyRoz, keys.KeyRozName);
    addNamed(wanted.ShowRegion, QObject::tr("Область: ("), keys.KeyObl, keys.KeyOblName);
    addNamed(wanted.ShowGroup, QObject::tr("Група: ("), keys.KeyNgr, keys.KeyNgrName);
    addNamed(wanted.ShowTerritory, QObject::tr("Територія: ("), keys.KeyTer, keys.KeyTerName);
    addNamed(wanted.ShowFacility, QObject::tr("ЛПЗ: ("), keys.KeyNlpu, keys.KeyNlpuName);
    addNamed(wanted.ShowSubdivision, QObject::tr("Підрозділ: ("), keys.KeyNpodrazd, keys.KeyNpodrazdName);
    return lines;
}

} // namespace office
