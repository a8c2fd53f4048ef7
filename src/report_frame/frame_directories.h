#pragma once

#include <QString>

#include <vector>

namespace report_frame {

/// A table of the chosen form as STABLES describes it, with what the scan found of its data table.
struct FrameTable
{
    QString tabl;
    QString name;
    int kgraf = 0;
    int len = 0;
    int kzpt = 0;
    QString nrastr;
    bool prkodir = false;
    bool missing = false;
    bool empty = false;
};

/// A form of the form combo.
struct FrameForm
{
    QString shifr;
    QString name;

    /// "Форма " and the code for a form without a name.
    QString caption() const;
};

/// The forms of SFORMS in code order: report forms (F), indicator forms (P) or both. Throws DatabaseError.
std::vector<FrameForm> readFrameForms(bool forms, bool indicators);
/// The tables of a form in code order. Throws DatabaseError.
std::vector<FrameTable> readFrameTables(const QString& shifr);

} // namespace report_frame
