#pragma once

#include "core/run_control.h"
#include "exchange/data/data_file.h"

#include <QHash>
#include <QStringList>

#include <functional>

namespace exchange {

/// The codes under which the user wants figures delivered, as Ini/TrevaskExportProperties.ini keeps them.
struct UserRequisites
{
    struct Requisite
    {
        double code = 0;
        QString comment;
    };

    static UserRequisites load();
    /// Throws FileError.
    void save() const;

    /// "Область:", "Група:", "Територія:", "ЛПЗ:".
    static std::array<QString, 4> captions();

    std::array<Requisite, 4> levels;
    /// ReCodeLPZ.txt is used in place of the fixed codes.
    bool FromFile = false;
};

/// The lines of ReCodeLPZ.txt: "region,group,territory,facility-" and four new codes, or five on each side with the
/// section first.
class RecodeList
{
public:
    static QString fileName();

    explicit RecodeList(const QStringList& lines);

    /// The lines that are neither a rule, a comment nor empty.
    const QStringList& erroneousLines() const { return m_erroneous; }
    /// A rule with the section goes before one without; a key that has none keeps its codes.
    DataFile::Codes codesFor(const ReportKey& key) const;

private:
    QHash<QString, QList<double>> m_targets;
    QStringList m_erroneous;
};

using Recoding = std::function<DataFile::Codes(const ReportKey&)>;

/// Settles with the user, table by table, which codes an export with user requisites writes. `confirm` is shown
/// the codes, or that ReCodeLPZ.txt is missing, and says whether to go on; a faulty line of the file is reported
/// through core/messages.h.
class RecodingDialogue
{
public:
    explicit RecodingDialogue(Confirm confirm);

    /// Nothing when the user passes the table over. Throws FileError.
    std::optional<Recoding> askForTable();

private:
    std::optional<Recoding> askWithList();

    Confirm m_confirm;
    bool m_givenUp = false;
};

} // namespace exchange
