#pragma once

#include "core/trees/node_style.h"

#include <QString>

#include <vector>

struct Section
{
    int roz = 0;
    QString name = {};
    /// As the trees show it: the name, with the number when the settings ask for that.
    QString caption = {};
};

/// The sections of one form.
struct FormSections
{
    /// Always the "F" code: an indicator form shares the sections of its report form.
    QString shifr;
    QString caption = {};
    std::vector<Section> sections = {};

    /// The section that is ticked at first: number 0, or else the one with the least number.
    int firstSection() const;
};

/// Sorts the forms and the sections of each.
void sortSections(std::vector<FormSections>& forms, TreeOrder order);
