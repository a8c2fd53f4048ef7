#pragma once

#include "core/report/shared_keys.h"
#include "core/trees/network.h"
#include "core/trees/report_forms.h"
#include "core/trees/sections.h"

#include <vector>

/// A form with only its chosen tables and sections, in the order of the trees.
struct SelectedForm : ReportForm
{
    /// Whether the form has sections at all, chosen or not.
    bool hasSections = false;
    std::vector<Section> sections = {};

    /// The sections that a run goes through: the chosen ones, or a nameless section 0 for a form that has none.
    std::vector<Section> sectionsToRun() const { return hasSections ? sections : std::vector<Section>(1); }
};

/// What the user has chosen in a report window, as plain values for a check, a summary or an export.
struct Selection
{
    int year = 0;
    /// The forms with at least one chosen table.
    std::vector<SelectedForm> forms = {};
    /// Every form of the tree has a chosen table.
    bool allForms = false;
    /// In tree order. Each node stands for its own rows, not for those of the nodes below it.
    std::vector<NetworkPlace> nodes = {};

    int tableCount() const
    {
        size_t count = 0;
        for (const SelectedForm& form : forms)
            count += form.tables.size();
        return static_cast<int>(count);
    }
};

/// The codes and captions of one key set of a run over a selection.
ReportKeys targetKeys(const ReportForm& form, const ReportTable& table, int year, const Section& section,
                      const NetworkPlace& place);
