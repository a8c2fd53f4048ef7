#include "control/rules/rule_kind.h"

#include <QObject>

namespace control {

namespace {

std::array<RuleKindInfo, allRuleKinds.size()> describeAll()
{
    const RuleField comparison{"ZNSRAV", QObject::tr("Оператор")};
    const std::vector<RuleField> twoSides{
        {"LVIR", QObject::tr("Л-частина")}, comparison, {"PVIR", QObject::tr("П-частина")}};

    return {{
        {.table = "WCONG",
         .name = QObject::tr("Горизонтальний"),
         .genitiveName = QObject::tr("ГОРИЗОНТАЛЬНОГО"),
         .fields = {{"USLG", QObject::tr("Умова")}, {"STROK", QObject::tr("Рядок")}},
         .selection = "tabl = :tabl order by uslg, strok"},
        {.table = "WCONV",
         .name = QObject::tr("Вертикальний"),
         .genitiveName = QObject::tr("ВЕРТИКАЛЬНОГО"),
         .fields = {{"STR", QObject::tr("Рядок")},
                    comparison,
                    {"USLV", QObject::tr("Умова")},
                    {"GRAF", QObject::tr("Графи")}}},
        {.table = "WCONMT",
         .name = QObject::tr("Міжтабличний"),
         .genitiveName = QObject::tr("МІЖТАБЛИЧНОГО"),
         .fields = twoSides},
        {.table = "WCONMF",
         .name = QObject::tr("Міжформовий"),
         .genitiveName = QObject::tr("МІЖФОРМОВОГО"),
         .fields = twoSides,
         .hasForm = false,
         .selection = "tabl = :tabl or pvir containing :tabl"},
        {.table = "WCONMG",
         .name = QObject::tr("Міжрічний"),
         .genitiveName = QObject::tr("МІЖРІЧНОГО"),
         .fields = {{"CHISLIT", QObject::tr("Чисельник")},
                    {"ZNAMEN", QObject::tr("Знаменник")},
                    {"GRMIN", QObject::tr("Мін. результат"), true},
                    {"GRMAX", QObject::tr("Макс. результат"), true},
                    {"PRIZI", QObject::tr("Всі рядки"), true},
                    {"SP", QObject::tr("Для рядків")}}},
    }};
}

} // namespace

const RuleKindInfo& describe(RuleKind kind)
{
    static const auto kinds = describeAll();
    return kinds.at(static_cast<size_t>(kind));
}

} // namespace control
