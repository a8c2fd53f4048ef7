#pragma once

#include "summaries/calculated/ui/calculated_form_window.h"

namespace summaries {

/// The window in which form 47 is formed.
class TF47 : public CalculatedFormWindow
{
    Q_OBJECT

public:
    explicit TF47(QWidget* parent = nullptr);

private:
    std::unique_ptr<CalculatedRun> makeRun(RunControl& control) override;
};

} // namespace summaries
