#pragma once

#include "platform/widgets/print/print_layout.h"

#include <memory>

class QTextDocument;

/// The pages of a copy of a plain or rich text. Long lines wrap; a table wider than the page shrinks everything.
class TextPrintLayout : public PrintLayout
{
public:
    explicit TextPrintLayout(const QTextDocument& text);
    ~TextPrintLayout() override;

    int paginate(QSizeF room) override;
    void paintPage(QPainter& painter, int page) const override;

private:
    std::unique_ptr<QTextDocument> m_text;
    double m_scale = 1;
};
