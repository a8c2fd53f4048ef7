#pragma once

#include "summaries/calculated/ui/calculated_form_window.h"

namespace summaries {

/// The window in which indicator tables are calculated.
class TPok : public CalculatedFormWindow
{
    Q_OBJECT

public:
    explicit TPok(QWidget* parent = nullptr);

private:
    bool canStart(const Selection& selection) override;
    std::unique_ptr<CalculatedRun> makeRun(RunControl& control) override;
    void FormClose() override;
};

} // namespace summaries
