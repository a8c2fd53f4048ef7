#pragma once

#include "office/ui/preview_window.h"

#include <optional>

class QPlainTextEdit;
class QTextDocument;
class QTextEdit;

namespace office {

/// The print preview of a protocol's text box. Bind the box, then exec(). A font chosen here becomes the box's too.
class TPrintPreviewReport : public PreviewWindow
{
    Q_OBJECT

public:
    explicit TPrintPreviewReport(QWidget* parent = nullptr);

    /// The box is not owned, and may be hidden.
    void SetCurrentRE(QTextEdit* re);
    void SetCurrentRE(QPlainTextEdit* re);

protected:
    void FormShow() override;

private:
    void chooseFont();
    void renderText();

    QWidget* RE = nullptr;
    QTextDocument* m_text = nullptr;
};

/// The font dialog, starting from the font that is really shown. Nothing when it is cancelled.
std::optional<QFont> askForFont(QWidget* parent, QFont current);

/// Asks for the printer and prints the text on the pages that the preview would show. Throws when that fails.
void printProtocol(QWidget* parent, const QTextDocument& text);

} // namespace office
