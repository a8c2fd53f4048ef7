#pragma once

#include "exchange/data/absence_report.h"

#include <QWidget>

#include <array>

class Grid;
class MemTable;
class QCheckBox;
class QLineEdit;
class QSpinBox;

namespace exchange {

/// The page that compares the key sets of the ticked files with a list of expected ones in a workbook: which parts
/// count, the constants that stand for the list's values, and the result.
class AbsencePage : public QWidget
{
    Q_OBJECT

public:
    explicit AbsencePage(QWidget* parent = nullptr);

    /// The workbook of the list, as chosen; it cannot be typed.
    QString listFile() const;
    void setListFile(const QString& path);
    AbsenceParts parts() const;

    void show(const std::vector<AbsenceRow>& rows);
    void clear();
    const std::vector<AbsenceRow>& rows() const { return m_rows; }
    /// "Файл" to "ЛПЗ" as their parts count, and "Статус".
    std::array<bool, 8> visibleColumns() const;

    Grid& grid() const { return *m_grid; }
    QCheckBox& counted(int part) const { return *m_counted[part]; }
    QCheckBox& constant(int part) const { return *m_constant[part]; }
    QLineEdit& fileConstant() const { return *m_fileConstant; }
    QSpinBox& numberConstant(int part) const { return *m_numbers[part]; }

private:
    void chooseListFile();
    void countedClicked(int part);

    QLineEdit* m_listFile;
    std::array<QCheckBox*, 7> m_counted{};
    std::array<QCheckBox*, 7> m_constant{};
    QLineEdit* m_fileConstant;
    /// Year to facility; the first is unused.
    std::array<QSpinBox*, 7> m_numbers{};
    MemTable* m_list;
    Grid* m_grid;
    std::vector<AbsenceRow> m_rows;
};

} // namespace exchange
