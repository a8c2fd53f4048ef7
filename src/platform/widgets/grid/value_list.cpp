/*
 * Shows a pop-up list under a rectangle and reports the chosen line through a callback.
 * showValueList() measures the texts, places the window and gives it the focus; from then on the
 * list handles its own mouse and keys. Click and Enter both end in choose(), while Esc or a press
 * outside closes the list without calling back.
 */
#include "platform/widgets/grid/value_list.h"

#include <QKeyEvent>
#include <QListView>
#include <QScreen>
#include <QScrollBar>
#include <QStringListModel>

#include <algorithm>

namespace {

constexpr int mostShownLines = 15;

class ValueList : public QListView
{
public:
    ValueList(QWidget* parent, const QStringList& texts, std::function<void(int)> chosen)
        : QListView(parent)
        , m_chosen(std::move(chosen))
    {
        setObjectName("valueList");
        setWindowFlags(Qt::Popup);
        setAttribute(Qt::WA_DeleteOnClose);
        setAttribute(Qt::WA_NoMouseReplay);
        setModel(new QStringListModel(texts, this));
        setUniformItemSizes(true);
        setEditTriggers(NoEditTriggers);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setMouseTracking(true);
        connect(this, &QListView::entered, this, &QListView::setCurrentIndex);
        connect(this, &QListView::clicked, this, &ValueList::choose);
    }

protected:
    bool event(QEvent* event) override
    {
        // A scroll area leaves the clicks on its frame alone, and those outside a pop-up arrive as such.
        if (event->type() == QEvent::MouseButtonPress) {
            // QWidget's handler closes a pop-up when the press lies outside it.
            QWidget::mousePressEvent(static_cast<QMouseEvent*>(event));
            return true;
        }
        if (event->type() == QEvent::ShortcutOverride) {
            // Claims each key for the list, so that Esc or Enter does not set off a shortcut of
            // the window beneath.
            event->accept();
            return true;
        }
        return QListView::event(event);
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Escape)
            close();
        else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            choose(currentIndex());
        else
            QListView::keyPressEvent(event);
    }

private:
    void choose(const QModelIndex& index)
    {
        // The list is gone from the screen before the callback runs. Deletion on close is
        // deferred, so m_chosen can still be called.
        close();
        if (index.isValid())
            m_chosen(index.row());
    }

    std::function<void(int)> m_chosen;
};

} // namespace

void showValueList(QWidget* parent, const QRect& under, const QStringList& texts, int current,
                   std::function<void(int)> chosen)
{
    auto* list = new ValueList(parent, texts, std::move(chosen));
    list->setFont(parent->font());
    int widest = 0;
    // Measuring stops after 1000 texts to keep opening quick; a wider text further down does not
    // count.
    for (const QString& text : texts.mid(0, 1000))
        widest = std::max(widest, list->fontMetrics().horizontalAdvance(text));

    const QRect screen = parent->screen()->availableGeometry();
    const int width =
        std::max(under.width(), std::min(widest + list->verticalScrollBar()->sizeHint().width() + 16, 600));
    const int height = std::min(int(texts.size()), mostShownLines) * list->sizeHintForRow(0) + 2 * list->frameWidth();
    const int left = std::max(screen.left(), std::min(under.left(), screen.right() - width));
    // Opens above the rectangle where there is no room below.
    const int top = under.bottom() + height > screen.bottom() ? under.top() - height : under.bottom() + 1;
    list->setGeometry(left, top, width, height);
    // A negative index, for no current text, starts on the first line.
    list->setCurrentIndex(list->model()->index(std::max(current, 0), 0));
    list->show();
    list->setFocus();
}
