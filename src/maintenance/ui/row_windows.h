#pragma once

#include "maintenance/key_set_rows.h"
#include "maintenance/ui/key_set_window.h"

namespace maintenance {

/// What the windows that copy, recode and delete the rows of key sets share: a run for the current table and one for
/// each ticked table of the current form, the protocol that notes them, and the refresh of what they changed.
class KeySetRowsWindow : public KeySetWindow
{
    Q_OBJECT

protected:
    KeySetRowsWindow(Command command, KeySetJob job, const QList<KeySetSpec>& keySets, const QString& protocolName,
                     QWidget* parent, std::set<RefreshMessage> unheard = {});

    void FormClose() override;
    void choiceChanged() override {}

    /// The key sets of a run: the first, and the second where the job has one.
    virtual TTablInfo from() const { return keySet(0); }
    TTablInfo to() const;
    /// For the action that runs on the current table.
    virtual QStringList currentTables() const;
    void runOn(const QStringList& tables);

    QAction* m_runCurrent = nullptr;
    QAction* m_runTicked = nullptr;

private:
    void makeActions();

    KeySetJob m_job;
    QString m_protocolName;
    QAction* m_cancel = nullptr;
};

/// "Копіювання таблиць": the rows of key set 1 replace those of key set 2.
class TCopyTabl : public KeySetRowsWindow
{
    Q_OBJECT

public:
    explicit TCopyTabl(QWidget* parent = nullptr);
};

/// "Видалення таблиць": the rows of a key set go.
class TDeleteTabl : public KeySetRowsWindow
{
    Q_OBJECT

public:
    explicit TDeleteTabl(QWidget* parent = nullptr);
};

/// "Перекодування таблиць": the rows of the old key set move to the new one. In the one-record mode that the
/// existing-data page sets, the old key set is FTableParams and only its table is recoded.
class TRecodeTabl : public KeySetRowsWindow
{
    Q_OBJECT

public:
    explicit TRecodeTabl(QWidget* parent = nullptr);

    /// Set before the window is shown, and cleared after.
    void setOneRecord(const QString& form, const QString& table, const TTablInfo& keys);
    void clearOneRecord();
    bool isOneRecord() const { return m_oneRecord; }

protected:
    void FormShow() override;
    TTablInfo from() const override;
    QStringList currentTables() const override;

private:
    TTablInfo FTableParams;
    QString m_form;
    QString m_table;
    bool m_oneRecord = false;
};

} // namespace maintenance
