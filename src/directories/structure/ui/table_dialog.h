/*
 * Declares the dialog whose constructor assembles two pages from the private builders, after which
 * eventFilter() watches focus changes and hands them to leave().
 */
#pragma once

#include "directories/frame/ui/record_dialog.h"

class QGroupBox;

namespace directories {

/// The record dialog of STABLES.
class TEditTables_Ed : public RecordDialog
{
    Q_OBJECT

public:
    TEditTables_Ed(const DirectoryTable& table, DirectoryRecord& record, QWidget* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* makeTablePage();
    QGroupBox* makeRequisites();
    // Each pair is a caption and the field it edits.
    QGroupBox* makeFields(const QString& title, std::initializer_list<std::pair<QString, const char*>> fields);
    QGroupBox* makeNamesSource(const QString& title, const char* field, const QString& name);
    QGroupBox* makeFlag(const QString& title, const char* field, const QString& text, const QString& explanation);
    QWidget* makePrintPage();
    QGroupBox* makeOrientation();
    QGroupBox* makeMargins();
    QGroupBox* makeFont();

    // Reacts to a control the user has really left; switching windows or opening a popup does not
    // get here.
    void leave(QWidget* control);
};

} // namespace directories
