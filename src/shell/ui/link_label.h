#pragma once

#include <QLabel>
#include <functional>

namespace shell {

/// A link that is underlined under the mouse and can be followed by keyboard. What its handler throws goes to
/// MyExcept.
class LinkLabel : public QLabel
{
public:
    LinkLabel(const QString& name, const QString& caption, std::function<void()> handler);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void setUnderlined(bool underlined);

    QString m_caption;
};

} // namespace shell
