#pragma once

#include "core/ui/modal_window.h"

/// Shows an explanation.
class TFHelp : public TfrmModal
{
    Q_OBJECT

public:
    /// Shows the text, plain or HTML, modally.
    static void ShowInstance(const QString& text);

private:
    TFHelp(const QString& text, QWidget* parent);
};
