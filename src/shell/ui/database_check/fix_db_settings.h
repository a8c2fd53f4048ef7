#pragma once

#include "core/ui/modal_window.h"

class QCheckBox;
class QGroupBox;

namespace shell {

struct CheckChoices;

/// Which parts of the database check run. A tick changes the choices at once; they last for the run of the program.
class TFixDBSettings : public TfrmModal
{
    Q_OBJECT

public:
    TFixDBSettings(CheckChoices& choices, QWidget* parent = nullptr);

protected:
    void FormShow() override;

private:
    QGroupBox* makeGroup(const QString& title, const QString& name, const QList<int>& boxes, const QList<int>& options);

    CheckChoices& m_choices;
    QList<std::pair<int, QCheckBox*>> m_boxes;
};

} // namespace shell
