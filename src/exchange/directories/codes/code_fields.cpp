#include "exchange/directories/codes/code_fields.h"

#include <QObject>

namespace exchange {

namespace {

spr_info withGroup(spr_info directory, int group, const QStringList& fields)
{
    directory.cols_dop[group - 1] = fields;
    return directory;
}

} // namespace

QStringList spr_info::fields(const FieldGroups& groups) const
{
    QStringList chosen = cols_form;
    for (size_t group = 0; group < groups.size(); ++group) {
        if (!groups[group])
            chosen.removeIf([&](const QString& field) { return cols_dop[group].contains(field); });
    }
    return chosen;
}

const QList<spr_info>& spr_tables()
{
    static const QList<spr_info> catalogue = {
        {"SFORMS", QObject::tr("Довідник форм"), {"SHIFR"}},
        withGroup({"STABLES", QObject::tr("Довідник таблиць"), {"SHIFR", "TABL", "NAZV", "NZAG", "NSH", "NRASTR"}}, 3,
                  {"NAZV", "NSH", "NRASTR"}),
        {"SCOL", QObject::tr("Довідник назв стовпців"), {"SHIFR", "TABL"}},
        {"SRAS", QObject::tr("Довідник розшифровки рядків"), {"NZAP"}},
        {"SPRAZ", QObject::tr("Довідник розрізів"), {"SHIFR"}},
        withGroup({"SPPOK", QObject::tr("Довідник алгоритмів розрахунку показників"), {"SHIFR", "CHISLIT", "ZNAMET"}},
                  1, {"CHISLIT", "ZNAMET"}),
        withGroup({"PMAKET", QObject::tr("Довідник опису вихідних форм"), {"TABL", "NZAP", "FORMA"}}, 2,
                  {"NZAP", "FORMA"}),
        {"WCONG", QObject::tr("Довідник горизонтального контролю"), {"SHIFR", "TABL"}},
        {"WCONV", QObject::tr("Довідник вертикального контролю"), {"SHIFR", "TABL"}},
        withGroup({"WCONMT", QObject::tr("Довідник міжтабличного контролю"), {"SHIFR", "TABL", "PVIR"}}, 1, {"PVIR"}),
        withGroup({"WCONMF", QObject::tr("Довідник міжформового контролю"), {"TABL", "PVIR"}}, 1, {"PVIR"}),
        withGroup({"WCONMG", QObject::tr("Довідник міжрічного контролю"), {"SHIFR", "TABL", "CHISLIT", "ZNAMEN"}}, 1,
                  {"CHISLIT", "ZNAMEN"}),
        withGroup({"SUM47", QObject::tr("Довідник алгоритмів формування F47"), {"TABL", "ALG47"}}, 1, {"ALG47"}),
    };
    return catalogue;
}

} // namespace exchange
