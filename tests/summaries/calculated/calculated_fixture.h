/*
 * Gives the calculation tests a selection built in code and a way to read a run's notes back.
 * choose() turns table names, node keys and sections into the Selection that a run takes, and
 * notes() filters the protocol which that run has written.
 */
#pragma once

#include "core/protocol/protocol_model.h"
#include "core/trees/selection.h"
#include "core/trees/tree_readers.h"
#include "support/database_fixture.h"

#include <gmock/gmock.h>

/// The sample, for runs that are given their selection directly.
class CalculatedFixture : public SampleFixture
{
protected:
    static Selection choose(const QString& form, const QStringList& tables, const std::vector<NetworkKey>& places,
                            const std::vector<Section>& sections = {}, int year = 2026)
    {
        Selection selection{.year = year};
        SelectedForm& chosen = selection.forms.emplace_back();
        chosen.shifr = form;
        // An empty list marks the form as having no sections; asking for section 0 alone still
        // takes a one-element list.
        chosen.hasSections = !sections.empty();
        chosen.sections = sections;
        for (const QString& table : tables)
            chosen.tables.push_back({table});

        const Network network = readNetwork({});
        for (const NetworkKey& key : places)
            selection.nodes.push_back(network.place(network.GetLPZ_Node(key)));
        return selection;
    }

    /// The notes of the lines of one kind.
    static QStringList notes(const ProtocolModel& protocol, LineKind kind)
    {
        QStringList texts;
        for (const ProtocolLine& line : protocol.lines()) {
            // The note is the last cell; lines whose cell count differs from the column count are
            // skipped.
            if (line.kind == kind && line.cells.size() == protocol.columnCount())
                texts << line.cells.last();
        }
        return texts;
    }
};
