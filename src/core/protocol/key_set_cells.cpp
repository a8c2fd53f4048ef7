/*
 * Builds the captions and the cells of the columns that identify a key set in a protocol. Captions
 * and cells are matched by position alone, so a change to the order of one list needs the same
 * change in the other.
 */
#include "core/protocol/key_set_cells.h"

#include <QObject>

QStringList keySetCaptions()
{
    return {QObject::tr("Таблиця"), QObject::tr("Рік"),       QObject::tr("Розріз"), QObject::tr("Область"),
            QObject::tr("Група"),   QObject::tr("Територія"), QObject::tr("ЛПЗ"),    QObject::tr("Підрозділ")};
}

QStringList keySetCaptions(const QString& first, const QString& last)
{
    return QStringList{first} << keySetCaptions() << last;
}

QStringList keySetCells(const QString& table, const TTablInfo& set, const QString& gap)
{
    // Code "12" with name "Північ" and a gap of one space reads "(12) Північ"; an empty code still
    // leaves its brackets.
    const auto named = [&](const QString& code, const QString& name) -> QString {
        return u'(' + code + u')' + gap + name;
    };
    return {table,
            set.ogod,
            named(set.roz, set.rozn),
            named(set.obl, set.obln),
            named(set.ngr, set.grn),
            named(set.ter, set.tern),
            named(set.nlpu, set.lpun),
            named(set.npodrazd, set.podrazdn)};
}

QStringList keySetCells(const ReportKeys& keys, const QString& gap)
{
    // The braces fill TTablInfo by position: the year, six codes, then their six names in the same
    // order.
    return keySetCells(keys.KeyTabl,
                       {keys.KeyOgod, keys.KeyRoz, keys.KeyObl, keys.KeyNgr, keys.KeyTer, keys.KeyNlpu,
                        keys.KeyNpodrazd, keys.KeyRozName, keys.KeyOblName, keys.KeyNgrName, keys.KeyTerName,
                        keys.KeyNlpuName, keys.KeyNpodrazdName},
                       gap);
}
