/*
 * Reads the report forms and their tables from the database into plain structs, each query in the
 * read transaction and in code order. Codes are trimmed on the way in.
 */
#include "report_frame/frame_directories.h"

#include "core/database/connection.h"

#include <QObject>

namespace report_frame {

QString FrameForm::caption() const
{
    return name.trimmed().isEmpty() ? QObject::tr("Форма ") + shifr : name;
}

std::vector<FrameForm> readFrameForms(bool forms, bool indicators)
{
    std::vector<FrameForm> found;
    if (!forms && !indicators)
        return found;
    QString sql = "select shifr, nazv from sforms";
    // With both kinds wanted no filter is added; with one, its first letter decides, F for forms
    // and P for indicators.
    if (forms != indicators)
        sql += QString(" where upper(shifr) starting '%1'").arg(forms ? 'F' : 'P');
    sql += " order by shifr";
    for (const Statement& row : GetReadTransaction().query(sql))
        found.push_back({row[0].toString().trimmed(), row[1].toString()});
    return found;
}

std::vector<FrameTable> readFrameTables(const QString& shifr)
{
    std::vector<FrameTable> found;
    Statement select(GetReadTransaction(), "select tabl, nazv, kgraf, len, kzpt, nrastr, prkodir from stables "
                                           "where shifr = :PrmShifr order by tabl");
    // The form code is bound as a parameter. The missing and empty flags keep their false defaults
    // here, because STABLES does not tell them.
    for (const Statement& row : select.execute({{"PrmShifr", shifr}}))
        found.push_back({row[0].toString().trimmed(), row[1].toString(), row[2].toInt(), row[3].toInt(), row[4].toInt(),
                         row[5].toString().trimmed(), row[6].toInt() == 1});
    return found;
}

} // namespace report_frame
