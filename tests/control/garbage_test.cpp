/*
 * Builds random texts from pieces of the formula language and hands each to the code that reads
 * formulas, lists and rules. Nothing is compared: a round passes when the calls return. `garbage`
 * makes a text, `feed` passes it to the parsers and the syntax check, and `runStored` saves it as
 * rules and runs the full checks. The calculators, the cached table facts and the database are
 * shared by all rounds, so a later text meets whatever state earlier ones left.
 */
#include "control/check/check_run.h"
#include "control/formula/calculator.h"
#include "control/protocol/protocol.h"
#include "control/protocol/workbook_protocol.h"
#include "control/rules/token_list.h"
#include "control/rules/type_list.h"
#include "control/small_tables.h"

#include <gtest/gtest.h>

#include <random>

using namespace control;

namespace {

/// No formula, list or rule, however malformed, may crash or hang; each gets its message and the
/// work goes on.
class Garbage : public SmallTables
{
protected:
    /// Everything that reads a formula, a list or a rule, given one text.
    void feed(const QString& text)
    {
        // Names the text if something fails; it is cut because a text can be repeated 2000 times.
        SCOPED_TRACE(text.left(200).toStdString());
        for (TCalculator* calculator : {&preFilter, &wholeSections, &syntax}) {
            // The two current rows fit the two ways of coding rows: 2 exists in F301000 and 5.0 in
            // F302000.
            calculator->Calc(key, Formula(text, "2"));
            calculator->Calc(key, Formula(text, "5.0"));
            calculator->HasData(key, text);
            calculator->CalcPostfix(text);
        }
        for (const TableFacts* table : {&plain, &recoded}) {
            const TRowList rows(text, *table);
            rows.Contains(RowCode(1));
            unfoldColumns(text, *table);
        }
        get_col_nums_list(text, 10);
        TypeList(text).isWellFormed();
        TypeList(text).accepts(3);
        getLevelsInfo(text, {});

        // The rule tables hold no more than this.
        const QString field = text.left(250);
        for (const RuleKind kind : allRuleKinds) {
            Rule rule{kind, {{"TABL", "F301000"}}};
            // Number fields get a valid 1, so the garbage reaches the fields that are parsed as
            // text.
            for (const RuleField& stated : describe(kind).fields)
                rule.fields[stated.name] = stated.isNumber ? QStringLiteral("1") : field;
            checkSyntax(GetReadTransaction(), "F301000", rule);
        }
        runStored(field);
        // The messages are not examined, and without this they would pile up over the rounds.
        messages.clear();
    }

    /// Stores a rule of each kind made of the text and runs the checks with every protocol.
    void runStored(const QString& field)
    {
        // Removes the rules of the previous round, so each run checks the current text alone.
        sql("delete from wcong");
        sql("delete from wconv");
        sql("delete from wconmt");
        sql("delete from wconmf");
        sql("delete from wconmg");
        // Bound as parameters, so quotes in the text cannot break the statement. The operator and
        // the row field get shorter pieces than the others.
        const Parameters text{{"t", field}, {"o", field.left(2)}, {"r", field.left(20)}};
        sql("insert into wcong (shifr, tabl, uslg, strok) values ('F30', 'F301000', :t, :t)", text);
        sql("insert into wconv (shifr, tabl, str, znsrav, uslv, graf) values ('F30', 'F301000', :r, :o, :t, :t)", text);
        sql("insert into wconmt (shifr, tabl, lvir, znsrav, pvir) values ('F30', 'F301000', :t, :o, :t)", text);
        sql("insert into wconmf (tabl, lvir, znsrav, pvir) values ('F302000', :t, :o, :t)", text);
        sql("insert into wconmg (shifr, tabl, chislit, znamen, grmin, grmax, prizi, sp) "
            "values ('F30', 'F301000', :t, :t, 0.5, 2, 1, :t)",
            text);

        NetworkPlace node;
        node.key = NetworkKey::of(key);
        SelectedForm form;
        form.shifr = "F30";
        form.tables = {{"F301000"}, {"F302000"}};
        TXlProtocol workbook;
        // The workbook and the detailed output are switched on so that the text also passes
        // through the code that writes it out.
        const CheckOptions options{.PrimaryProtocol = &protocol, .SecondaryProtocol = &workbook, .WriteDetails = true};
        runChecks(GetReadTransaction(), {2026, {form}, false, {node}}, {allRuleKinds.begin(), allRuleKinds.end()},
                  options);
    }

    QStringList messages;
    TSlProtocol protocol{messages};
    TCalculator preFilter{GetReadTransaction(), TCalculator::Mode::PreFilter, &protocol};
    TCalculator wholeSections{GetReadTransaction(), TCalculator::Mode::WholeSections, &protocol};
    TCalculator syntax{GetReadTransaction(), TCalculator::Mode::SyntaxCheck, &protocol};
    // Taken from the cache of `preFilter`, so these two must be declared after it. Clearing that
    // cache during a test could leave them pointing at dropped tables.
    const TableFacts& plain = preFilter.GetCachedTable("F301000").facts();
    const TableFacts& recoded = preFilter.GetCachedTable("F302000").facts();
};

/// Pieces of the language and of what it lacks, strung together at random.
QString garbage(std::mt19937& random)
{
    // Besides names, brackets and operators there are numbers beyond the integer range, line ends,
    // a null character and half of a surrogate pair, which is not valid text on its own.
    static const QStringList pieces =
        QStringList{
            "F301000", "F302000", "F303000",   "F1001R2", "PF301000", "F",    "P",   "PP",  "R",
            "RP",      "R1",      "R99999999", "[",       "]",        "[[",   "]]",  "(",   ")",
            ":",       ",",       "+",         "-",       "*",        "/",    "<",   ">",   "=",
            "#",       ">=",      "<&",        ">&",      "&",        "I",    "INT", "AND", "OR",
            "0",       "1",       "2",         "2.5",     "5.0",      "5.10", ".",   "..",  "9999999999999999999",
            "1E308",   "-0",      " ",         "\t",      "\r\n",     "'",    "\"",  "E",   "x",
            "ґ",
        }
        + QStringList{QChar(0), QChar(0xFFFC), QChar(0xD800)};
    // Well-formed samples of references, conditions and row lists, to be damaged below.
    static const QStringList sound{
        "F301000[1(1)]",
        "F301000[1:4(1)]+F301000[1(1):2]",
        "F302000[5.0:5.1(1)]",
        "F302000[[I+1](1)]",
        "F301000[1([I+1])]",
        "PF301000RP[1(1)]*2",
        "F1001R2R1[1(1)]",
        "INTF301000[1(1/3)]",
        "F301000[1(1)]>5ANDF301000[2(2)]<0",
        "P1+P2>=P3",
        "1:5,7",
        "#1,3",
        "2:4(1-2:3)",
        "1(3)>&F303000[1(2)]",
    };
    std::uniform_int_distribution<qsizetype> piece(0, pieces.size() - 1);
    std::uniform_int_distribution<int> length(1, 40);

    QString text;
    if (random() % 2 == 0) {
        // Sound texts with a few slips reach deeper than noise does.
        text = sound[random() % sound.size()];
        // Counts down to 0 inclusive, so there are one to four slips.
        for (int i = random() % 4; i >= 0; --i) {
            // May equal the length, which puts the piece at the end.
            const qsizetype at = random() % (text.size() + 1);
            // Replaces up to two characters. One time in three nothing is put in their place, so
            // the slip is a deletion or has no effect.
            text.replace(at, random() % 3, random() % 3 == 0 ? QString() : pieces[piece(random)]);
        }
    } else {
        for (int i = length(random); i > 0; --i)
            text += pieces[piece(random)];
    }
    // About one text in fifty becomes very long, to bring out deep nesting and slow parsing.
    if (random() % 50 == 0)
        text = text.repeated(2000);
    return text;
}

} // namespace

TEST_F(Garbage, GeneratedTextsNeitherCrashNorHang)
{
    // A longer round runs with ZENTRAV_GARBAGE_ROUNDS set, best under the sanitizer preset.
    const int rounds = qEnvironmentVariableIntValue("ZENTRAV_GARBAGE_ROUNDS");
    // Without a seed in the environment this is 7, so ordinary runs see the same texts and a
    // failure can be repeated.
    std::mt19937 random(qEnvironmentVariableIntValue("ZENTRAV_GARBAGE_SEED") + 7);
    for (int i = 0; i < (rounds > 0 ? rounds : 200); ++i) {
        const QString text = garbage(random);
        SCOPED_TRACE(text.left(200).toStdString());
        feed(text);
    }
}
