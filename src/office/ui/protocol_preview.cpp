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
    QFontDialog dialog(m_text->defaultFont(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    RE->setFont(dialog.selectedFont());
    m_text->setDefaultFont(dialog.selectedFont());
    renderText();
}

void TPrintPreviewReport::renderText()
{
    preview().setContent(std::make_unique<TextPrintLayout>(*m_text));
}

void printProtocol(QWidget* parent, const QTextDocument& text)
{
    TextPrintLayout pages(text);
    printWithDialog(pages, protocolPage(), parent);
}

} // namespace office
