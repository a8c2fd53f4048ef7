#pragma once

#include "core/ui/modal_window.h"
#include "entry/protocol_settings.h"

class QGroupBox;
class QSpinBox;

namespace entry {

/// "Налаштування протоколу": the widths of the text protocol's columns, with presets for the two page orientations,
/// and what the protocol tells.
class TColWidForTextControlProt : public TDictionaryEditParent
{
    Q_OBJECT

public:
    /// Changes the settings, and gives true, only when the user confirms.
    static bool show_control_protocol_settings(ProtocolSettings& settings, QWidget* parent);

private:
    TColWidForTextControlProt(const ProtocolSettings& settings, QWidget* parent);

    /// The captions are those of the columns from `firstColumn` on. `fixedWidth` is the rest of the protocol's line.
    QGroupBox* makeWidthGroup(const QString& title, size_t firstColumn, const QStringList& captions,
                              std::optional<int> fixedWidth);
    QWidget* makeFlagBox(const QString& caption, bool& flag);
    QLayout* makePresets();

    ProtocolSettings m_settings;
    std::array<QSpinBox*, protocolColumns.size()> m_widths{};
};

} // namespace entry
