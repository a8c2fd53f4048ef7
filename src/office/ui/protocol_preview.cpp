/*
 * Lays out the text of a protocol box on A4 pages, for a preview window or straight for the
 * printer. SetCurrentRE must bind a box before the window is shown, because FormShow reads m_text,
 * which is null until then. The preview and printProtocol share protocolPage() and
 * TextPrintLayout, so both work from the same page.
 */
#include "office/ui/protocol_preview.h"

#include "platform/widgets/print/print_preview.h"
#include "platform/widgets/print/text_layout.h"

#include <QFontDialog>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace office {

namespace {

QPageLayout protocolPage()
{
    return a4Page({20, 5, 15, 5});
}

} // namespace

TPrintPreviewReport::TPrintPreviewReport(QWidget* parent)
    : PreviewWindow("PrintPreviewReport", protocolPage(), parent)
{
    addToolBar({makeAction(this, {"FontAct", tr("Шрифт"), "preferences-desktop-font"}, [this] { chooseFont(); })});
}

void TPrintPreviewReport::SetCurrentRE(QTextEdit* re)
{
    RE = re;
    m_text = re->document();
}

void TPrintPreviewReport::SetCurrentRE(QPlainTextEdit* re)
{
    RE = re;
    m_text = re->document();
}

void TPrintPreviewReport::FormShow()
{
    renderText();
}

void TPrintPreviewReport::chooseFont()
{
    const std::optional<QFont> font = askForFont(this, m_text->defaultFont());
    if (!font)
        return;
    // The pages are laid out from the document alone, so it takes the font as well as the box, and
    // the layout is then built anew.
    RE->setFont(*font);
    m_text->setDefaultFont(*font);
    renderText();
}

void TPrintPreviewReport::renderText()
{
    preview().setContent(std::make_unique<TextPrintLayout>(*m_text));
}

std::optional<QFont> askForFont(QWidget* parent, QFont current)
{
    // For a family that is only substituted, the dialog would pick an unrelated one, in its first style.
    const QFontInfo shown(current);
    current.setFamily(shown.family());
    current.setStyleName(shown.styleName());
    QFontDialog dialog(current, parent);
    // Cancelling gives nullopt, on which the callers keep the font they had.
    return dialog.exec() == QDialog::Accepted ? std::optional(dialog.selectedFont()) : std::nullopt;
}

void printProtocol(QWidget* parent, const QTextDocument& text)
{
    TextPrintLayout pages(text);
    printWithDialog(pages, protocolPage(), parent);
}

} // namespace office
