#pragma once

#include "core/trees/report_forms.h"
#include "core/trees/sections.h"
#include "platform/widgets/check_tree.h"

#include <optional>

/// Forms with their sections under the root "Розрізи". Form codes may be those of indicator forms throughout.
/// It has no check boxes until it is given a policy, usually ThreeStatePolicy.
class SectionsTree : public CheckTree
{
    Q_OBJECT

public:
    explicit SectionsTree(QWidget* parent = nullptr);

    const std::vector<FormSections>& forms() const { return m_forms; }

    /// Shows the sections that the master tree has for these forms, in the order of the settings. Forms that stay
    /// keep their ticks; the first section of a new form is ticked and becomes current.
    void SetStateTvRoz(const ReportForms& forms);
    /// Selects the form's section 0, or else its first one.
    void positionOnFirstSection(const QString& form);
    /// Ticks the sections ("cuts") numbered 0 and no others.
    void SetZeroCutChecked();

    /// The node of a section, or without one that of the form; None when the tree lacks it.
    int find(const QString& form, std::optional<int> section = {}) const;
    /// The form of a form node or of a section node; otherwise null.
    const FormSections* formAt(int node) const;
    /// Null unless the node is a section.
    const Section* sectionAt(int node) const;

    /// The form's ticked sections, or without boxes the current one if it is the form's.
    std::vector<Section> chosenSections(const QString& form) const;

private:
    void setForms(std::vector<FormSections> forms);

    std::vector<FormSections> m_forms;
};
