#include "summaries/summary_output.h"

namespace summaries {

QStringList keySetCaptions(const QString& first, const QString& last)
{
    return {first,
            QObject::tr("Таблиця"),
            QObject::tr("Рік"),
            QObject::tr("Розріз"),
            QObject::tr("Область"),
            QObject::tr("Група"),
            QObject::tr("Територія"),
            QObject::tr("ЛПЗ"),
            QObject::tr("Підрозділ"),
            last};
}

void addSummaryLine(ProtocolModel& protocol, LineKind kind, const ReportKeys& target, const QString& note)
{
    const auto named = [](const QString& code, const QString& name) { return QString("(%1)%2").arg(code, name); };
    protocol.addLine(kind, {QObject::tr("Рівень зводу"), target.KeyTabl, target.KeyOgod,
                            named(target.KeyRoz, target.KeyRozName), named(target.KeyObl, target.KeyOblName),
                            named(target.KeyNgr, target.KeyNgrName), named(target.KeyTer, target.KeyTerName),
                            named(target.KeyNlpu, target.KeyNlpuName),
                            named(target.KeyNpodrazd, target.KeyNpodrazdName), note});
}

} // namespace summaries
