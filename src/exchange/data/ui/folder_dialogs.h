#pragma once

#include "core/ui/modal_window.h"
#include "exchange/data/folder_import.h"

class QCheckBox;

namespace exchange {

/// Asks what to do with a file row whose keys and row code were met already during an import of a folder's files.
/// It opens on "Відмінити" with the box clear, whatever was answered before.
class TConfirmImpTablesFromDBFWarningDlg : public TfrmModal
{
    Q_OBJECT

public:
    static EqualKeyAnswer ask(const QString& fileName, const QString& line, QWidget* parent);

private:
    TConfirmImpTablesFromDBFWarningDlg(const QString& fileName, const QString& line, QWidget* parent);

    QCheckBox* m_toAll;
    EqualKeyAnswer m_answer = EqualKeyAnswer::Cancel;
};

/// Tells that a recoding would give files two row sets with one key, and asks whether to skip the file or stop.
class TDoubleRecDBFUserChoiceFrm : public TfrmModal
{
    Q_OBJECT

public:
    /// 1 to skip the file, 2 to stop, also when the window is closed.
    static int show_form(const QString& DoubleRecMsg, QWidget* parent = nullptr);

private:
    TDoubleRecDBFUserChoiceFrm(const QString& DoubleRecMsg, QWidget* parent);

    int m_choice = 2;
};

} // namespace exchange
