#pragma once

#include "platform/workbook/page_fit.h"

#include <QStringList>

#include <array>
#include <vector>

namespace control {

/// In the order in which a run goes through them; the value is the page of the rule directory.
enum class RuleKind { Horizontal, Vertical, BetweenTables, BetweenForms, BetweenYears };

inline constexpr std::array allRuleKinds{RuleKind::Horizontal, RuleKind::Vertical, RuleKind::BetweenTables,
                                         RuleKind::BetweenForms, RuleKind::BetweenYears};

struct RuleField
{
    QString name;
    QString caption;
    bool isNumber = false;
    /// Whether protocols quote it in capitals.
    bool inCapitals = false;
    /// The object name of its edit in the dialog; a field without one is kept, but neither edited nor listed there.
    QString editName = {};
    /// Its label in the dialog, when that is not the caption.
    QString label = {};
    /// The warning when it is left empty; none when it may be.
    QString whenEmpty = {};
    /// In pixels, and on paper in tenths of a millimetre.
    int width = 0;
    int printWidth = 0;
    /// The right edge of its column in the syntax protocol, in twips; 0 leaves it out.
    int protocolEdge = 0;
    /// Its title there, when that is not the caption.
    QString protocolTitle = {};
};

/// How the rules of the ticked tables lie on their sheet. Columns count from 1.
struct PerTableSheet
{
    struct Cap
    {
        int column;
        double portrait;
        double landscape;
    };

    /// Widths by column. Without any, the columns are fitted to their contents and the title ends with a full stop.
    std::vector<std::pair<int, double>> widths = {};
    std::vector<Cap> caps = {};
};

/// The one description of a kind of rule.
struct RuleKindInfo
{
    /// The directory that holds the rules.
    QString table;
    /// "Горизонтальний"
    QString name;
    /// "ГОРИЗОНТАЛЬНОГО"
    QString genitiveName;
    /// The fields that state the rule, in the order of the directory and of the rule's key text. SHIFR
    /// and TABL come before them, the two type lists and COMMENT after them.
    std::vector<RuleField> fields;
    /// Whether the directory has SHIFR.
    bool hasForm = true;
    /// What follows "where" in the query for the rules of the table :tabl.
    QString selection = QStringLiteral("tabl = :tabl");

    /// The dialog's caption and the box of the syntax check, where they are not title() and the name.
    QString dialogCaption = {};
    QString optionName = {};
    /// The prefix of its options in the section FilterOpt; only rules with a right side have any.
    QString filterOption = {};
    /// How the sheet of its list is narrowed to the page.
    std::vector<PageFit::Step> narrowing = {};
    PerTableSheet perTable = {};
    /// "cg" for the grids "cggrid" and "cg_f_grid", under whose names the widths are stored.
    QString gridPrefix = {};

    /// "Горизонтальний контроль"
    QString title() const;
    /// "Довідник алгоритмів горизонтального контролю"
    QString listTitle() const;
};

const RuleKindInfo& describe(RuleKind kind);

} // namespace control
