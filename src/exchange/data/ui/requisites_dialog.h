#pragma once

#include "core/ui/modal_window.h"

#include <array>

class QCheckBox;
class QLineEdit;
class QSpinBox;

namespace exchange {

/// Edits and stores the UserRequisites.
class TTrevaskExportProperties : public TDictionaryEditParent
{
    Q_OBJECT

public:
    explicit TTrevaskExportProperties(QWidget* parent = nullptr);

    void accept() override;

private:
    QWidget* makeCodesBox();

    std::array<QSpinBox*, 4> m_codes;
    std::array<QLineEdit*, 4> m_comments;
    QCheckBox* m_fromFile;
};

} // namespace exchange
