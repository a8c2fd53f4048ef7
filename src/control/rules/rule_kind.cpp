/*
 * Builds one descriptor for each kind of rule, and the rest of the program reads its tables,
 * captions, edit names, widths and query conditions from there instead of branching on the kind.
 * Three small helpers make the columns that several kinds share, and one builder for each kind
 * puts them together with its own. The descriptors are built together at the first call of
 * describe() and are handed out by constant reference after that. The order of the builders in
 * describe() has to follow RuleKind, as the enum value is the index.
 */
#include "control/rules/rule_kind.h"

#include <QObject>

namespace control {

namespace {

// With no label given, the dialog falls back to the caption. The edge is a parameter because it
// depends on the column to the left: 6500 after a field that ends at 6000, or 7500 after one that
// ends at 7000, which leaves the operator 500 twips in both cases.
RuleField comparison(int protocolEdge, const QString& label = {})
{
    return {.name = "ZNSRAV",
            .caption = QObject::tr("Оператор"),
            .editName = "dbeZnSrav",
            .label = label,
            .width = 76,
            .printWidth = 160,
            .protocolEdge = protocolEdge,
            .protocolTitle = QObject::tr("Оп.")};
}

// The edge is fixed at 7000, so an operator placed after it needs a larger one; both users of this
// helper pass 7500.
RuleField leftSide(int printWidth)
{
    return {.name = "LVIR",
            .caption = QObject::tr("Л-частина"),
            .editName = "LvirEdit",
            .width = 180,
            .printWidth = printWidth,
            .protocolEdge = 7000};
}

// Ends at 10500 whatever its grid width, so after an operator that ends at 7500 it has 3000 twips
// in the protocol.
RuleField rightSide(int width, int printWidth)
{
    return {.name = "PVIR",
            .caption = QObject::tr("П-частина"),
            .editName = "PVirEdit",
            .width = width,
            .printWidth = printWidth,
            .protocolEdge = 10500};
}

// The selection ends in an "order by", so no further condition can be put after it. Its perTable
// has caps but no widths, which means columns fitted to their contents: column 3 then takes at
// most 52 in portrait and 80 in landscape.
RuleKindInfo horizontal()
{
    return {
        .table = "WCONG",
        .name = QObject::tr("Горизонтальний"),
        .genitiveName = QObject::tr("ГОРИЗОНТАЛЬНОГО"),
        .fields = {{.name = "USLG",
                    .caption = QObject::tr("Умова"),
                    .inCapitals = true,
                    .editName = "UslGEdit",
                    .width = 351,
                    .printWidth = 800,
                    .protocolEdge = 7000},
                   {.name = "STROK",
                    .caption = QObject::tr("Рядок"),
                    .editName = "StrokEdit",
                    .width = 150,
                    .printWidth = 800,
                    .protocolEdge = 10000}},
        .selection = "tabl = :tabl order by uslg, strok",
        .narrowing = {{3, 1, 3}, {4, 5, 3}, {5, 18}, {6, 18}},
        .perTable = {.caps = {{3, 52, 80}, {4, 52, 80}}},
        .gridPrefix = "cg",
    };
}

// Protocol edges are absolute and rise in field order, here 6000, 6500, 9500 and 10500. A field
// put between two others needs an edge between theirs, and a wider column means moving the edges
// after it as well.
RuleKindInfo vertical()
{
    return {
        .table = "WCONV",
        .name = QObject::tr("Вертикальний"),
        .genitiveName = QObject::tr("ВЕРТИКАЛЬНОГО"),
        .fields = {{.name = "STR",
                    .caption = QObject::tr("Рядок"),
                    .editName = "dbeStr",
                    .width = 74,
                    .printWidth = 130,
                    .protocolEdge = 6000},
                   comparison(6500),
                   {.name = "USLV",
                    .caption = QObject::tr("Умова"),
                    .editName = "UslVEdit",
                    .width = 280,
                    .printWidth = 800,
                    .protocolEdge = 9500},
                   {.name = "GRAF",
                    .caption = QObject::tr("Графи"),
                    .editName = "GrafEdit",
                    .label = QObject::tr("Для граф"),
                    .width = 103,
                    .printWidth = 450,
                    .protocolEdge = 10500}},
        .narrowing = {{5, 5}, {6, 1}, {7, 18}, {8, 18}},
        .perTable = {.widths = {{5, 40}}, .caps = {{5, 70, 128}, {6, 13, 13}}},
        .gridPrefix = "cv",
    };
}

// filterOption "MT" goes into the object names of the radio buttons in TFilterOpt, for example
// "rbMTTabl".
RuleKindInfo betweenTables()
{
    return {
        .table = "WCONMT",
        .name = QObject::tr("Міжтабличний"),
        .genitiveName = QObject::tr("МІЖТАБЛИЧНОГО"),
        .fields = {leftSide(700), comparison(7500), rightSide(277, 750)},
        .filterOption = "MT",
        .narrowing = {{3, 3, 1}, {5, 3, 5}, {6, 18}, {7, 18}},
        .perTable = {.widths = {{3, 30}, {5, 30}}, .caps = {{3, 52, 41}, {5, 100, 54}}},
        .gridPrefix = "cmt",
    };
}

// The selection also finds rules of other tables whose right side mentions :tabl; CONTAINING is
// Firebird's substring test that ignores case. Because of the "or", a condition added with "and"
// needs brackets around this text, or it would bind to the second half only.
RuleKindInfo betweenForms()
{
    return {
        .table = "WCONMF",
        .name = QObject::tr("Міжформовий"),
        .genitiveName = QObject::tr("МІЖФОРМОВОГО"),
        .fields = {leftSide(800), comparison(7500, QObject::tr("оператор")), rightSide(312, 800)},
        .hasForm = false,
        .selection = "tabl = :tabl or pvir containing :tabl",
        .dialogCaption = QObject::tr("Форми"),
        .optionName = QObject::tr("Міжформений"),
        .filterOption = "MF",
        .narrowing = {{2, 1}, {4, 4, 5}, {5, 18}, {6, 18}},
        .perTable = {.widths = {{3, 30}, {5, 30}}, .caps = {{3, 26, 36}, {5, 76, 123}}},
        .gridPrefix = "cmf",
    };
}

// The four fields with a whenEmpty text must be filled before the dialog accepts the rule. GRMIN,
// GRMAX, PRIZI and SP have no protocolEdge and so stay out of the syntax protocol. PRIZI has no
// editName either, so the dialog makes no edit for it.
RuleKindInfo betweenYears()
{
    return {
        .table = "WCONMG",
        .name = QObject::tr("Міжрічний"),
        .genitiveName = QObject::tr("МІЖРІЧНОГО"),
        .fields = {{.name = "CHISLIT",
                    .caption = QObject::tr("Чисельник"),
                    .inCapitals = true,
                    .editName = "ChislitEdit",
                    .whenEmpty = QObject::tr("Потрібно заповнити поле Чисельник!"),
                    .width = 140,
                    .protocolEdge = 7000},
                   {.name = "ZNAMEN",
                    .caption = QObject::tr("Знаменник"),
                    .inCapitals = true,
                    .editName = "ZnamenEdit",
                    .whenEmpty = QObject::tr("Потрібно заповнити поле Знаменник!"),
                    .width = 140,
                    .protocolEdge = 10000},
                   {.name = "GRMIN",
                    .caption = QObject::tr("Мін. результат"),
                    .isNumber = true,
                    .editName = "dbeGrMin",
                    .whenEmpty = QObject::tr("Потрібно вибрати Мін. результат!"),
                    .width = 110},
                   {.name = "GRMAX",
                    .caption = QObject::tr("Макс. результат"),
                    .isNumber = true,
                    .editName = "dbeGrMax",
                    .whenEmpty = QObject::tr("Потрібно вибрати Макс. результат!"),
                    .width = 116},
                   {.name = "PRIZI", .caption = QObject::tr("Всі рядки"), .isNumber = true, .width = 76},
                   {.name = "SP", .caption = QObject::tr("Для рядків"), .editName = "SPEdit", .width = 101}},
        .dialogCaption = QObject::tr("Зентрав - Міжрічний контроль"),
        .narrowing = {{3, 6}, {4, 3}, {8, 18}, {9, 18}, {10, 18}},
        .perTable = {.caps = {{3, 35, 84}, {4, 35, 42}, {5, 10, 10}}},
        .gridPrefix = "cmg",
    };
}

} // namespace

QString RuleKindInfo::title() const
{
    return QObject::tr("%1 контроль").arg(name);
}

// The genitive is held in capitals, so it is lowered here to stand in the middle of a sentence.
QString RuleKindInfo::listTitle() const
{
    return QObject::tr("Довідник алгоритмів %1 контролю").arg(genitiveName.toLower());
}

const RuleKindInfo& describe(RuleKind kind)
{
    // Built once, at the first call, so the translated texts keep the language that was installed
    // then. A new kind needs its builder at the position of its enum value: BetweenForms is 3 and
    // takes the fourth entry.
    static const std::array kinds{horizontal(), vertical(), betweenTables(), betweenForms(), betweenYears()};
    // at() throws std::out_of_range for a number that is no kind. The reference stays valid until
    // the program ends.
    return kinds.at(static_cast<size_t>(kind));
}

} // namespace control
