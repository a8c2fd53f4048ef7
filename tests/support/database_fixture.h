#pragma once

#include "core/database/connection.h"
#include "support/program_fixture.h"

/// A fresh installation whose connection is open, as SYSDBA, on its own copy of the delivered database.
class DatabaseFixture : public ProgramFixture
{
protected:
    DatabaseFixture();
    /// On a copy of another database.
    explicit DatabaseFixture(const QString& original);
    ~DatabaseFixture() override;

    /// The copy: Zentrav.gdb in the program folder.
    QString databaseFile() const;
    /// Connects as another user, who is granted the role first.
    void connectAs(const QString& userName, const QString& role = "POWERADMIN");

    /// Runs a statement and commits it; returns the rows changed.
    static int sql(const QString& statement, const Parameters& parameters = {});
    /// The first column of the first row; invalid for NULL or no row.
    static QVariant sqlValue(const QString& select, const Parameters& parameters = {});
    static int sqlInt(const QString& select, const Parameters& parameters = {});
    static QString sqlText(const QString& select, const Parameters& parameters = {});
    /// Each row as the texts of its fields joined by "|", such as "1|5.3|12.50|null".
    static QStringList sqlRows(const QString& select, const Parameters& parameters = {});
};

/// The same on a copy of the sample.
class SampleFixture : public DatabaseFixture
{
protected:
    SampleFixture();
};
