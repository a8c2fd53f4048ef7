#pragma once

#include "core/ui/modal_window.h"

#include <QList>

class Grid;
class MemTable;
class QCheckBox;

/// A list of facility or sub-division types to tick. Use it through TSelectLPUType and TSelectPodrType, whose
/// functions throw DatabaseError when the types cannot be read.
class TypeChooser : public TfrmModal
{
    Q_OBJECT

protected:
    /// The query gives the id and the name of each type.
    TypeChooser(const QString& caption, const QString& query, const QString& checkAllName, QWidget* parent);

    /// The ticked ids in ascending order; none when the user cancels.
    QList<int> choose();
    /// Starts from a comma list of ids and gives the new one, or the old one when the user cancels. A leading "#"
    /// stays.
    QString edit(const QString& list);

private:
    QList<int> tickedIds() const;
    void toggleRow(int row);
    void tickAll(bool ticked);

    MemTable* m_types;
    Grid* m_grid;
    QCheckBox* m_checkAll;
};

class TSelectLPUType : public TypeChooser
{
    Q_OBJECT

public:
    static QList<int> show_for_select(QWidget* parent) { return TSelectLPUType(parent).choose(); }
    static QString selectTypes(const QString& list, QWidget* parent) { return TSelectLPUType(parent).edit(list); }

private:
    explicit TSelectLPUType(QWidget* parent);
};

class TSelectPodrType : public TypeChooser
{
    Q_OBJECT

public:
    static QList<int> show_for_select(QWidget* parent) { return TSelectPodrType(parent).choose(); }
    static QString selectTypes(const QString& list, QWidget* parent) { return TSelectPodrType(parent).edit(list); }

private:
    explicit TSelectPodrType(QWidget* parent);
};
