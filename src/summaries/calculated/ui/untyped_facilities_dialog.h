#pragma once

#include "core/ui/modal_window.h"
#include "summaries/calculated/facility_list.h"

namespace summaries {

/// Lists the facilities whose codes tell no type. It is accepted when form 47 is to be formed all the same.
class TdlgErroneousOrgType : public TfrmModal
{
    Q_OBJECT

public:
    TdlgErroneousOrgType(const std::vector<FacilityRow>& facilities, QWidget* parent);
};

} // namespace summaries
