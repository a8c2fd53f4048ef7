#pragma once

#include "exchange/directories/codes/form_deletion.h"

class FormsTree;

namespace exchange {

/// A form of a check tree that is checked, wholly or in part.
struct CheckedForm
{
    QString form;
    /// Its checked tables.
    QStringList tables;
    bool isWhole;

    FormChoice choice() const { return {form, isWhole ? QStringList() : tables}; }
};

QList<CheckedForm> checkedFormsOf(const FormsTree& tree);

/// Shows all described forms of the tree's kind, unchecked, with the root open and current. Throws DatabaseError.
void showDescribedForms(FormsTree& tree);

} // namespace exchange
