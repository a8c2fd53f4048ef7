/*
 * Puts a view with one row for each line under a caption and a tool bar. The model holds the text;
 * others reach it through lines(), and the view measures and copies it but does not change it.
 * Printing and preview first turn the whole model into one text, while saving and the outside
 * editor both go through write(). A file that was saved or opened has its path put in the caption.
 * A change of the view's font, wherever it comes from, makes the view measure its rows and column
 * again.
 */
#include "entry/ui/control_protocol_panel.h"

#include "core/folders.h"
#include "core/log.h"
#include "core/messages.h"
#include "core/protocol/text_protocol_model.h"
#include "core/ui/actions.h"
#include "core/ui/run_guard.h"
#include "office/ui/protocol_preview.h"
#include "platform/files/file_io.h"

#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QFontDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTextDocument>
#include <QToolBar>

namespace entry {
namespace {

constexpr char textFiles[] = "*.txt (*.txt)";

// A function and not a constant, because tr() has to run after the translations are installed.
QString title()
{
    return ControlProtocolPanel::tr("Протокол контролю");
}

/// The lines as a text box shows them: one column as wide as the longest line, rows as high as the font's lines, and
/// Ctrl+C copies the selected lines.
class LinesView : public QTableView
{
public:
    explicit LinesView(TextProtocolModel* lines)
        : m_lines(lines)
    {
        setModel(lines);
        horizontalHeader()->hide();
        verticalHeader()->hide();
        verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        // The style's own minimum may be higher than a line of a small font and would then stretch
        // the rows.
        verticalHeader()->setMinimumSectionSize(1);
        fitHeight();
        setShowGrid(false);
        setWordWrap(false);
        setTextElideMode(Qt::ElideNone);
        setSelectionBehavior(SelectRows);
        setEditTriggers(NoEditTriggers);
        setHorizontalScrollMode(ScrollPerPixel);
        setTabKeyNavigation(false);
        connect(lines, &TextProtocolModel::rowsInserted, this, &LinesView::fitWidth);
        connect(lines, &TextProtocolModel::dataChanged, this, &LinesView::fitWidth);
        connect(lines, &TextProtocolModel::modelReset, this, &LinesView::fitWidth);
    }

    // The model names its longest line, so one line is measured however many there are. The column
    // is at least as wide as the viewport: with a viewport of 500, a text 300 wide asks for 308
    // and gets 500, while one 800 wide gets 808 and has to be scrolled. A negative row means there
    // is no line, and the viewport's width is used.
    void fitWidth()
    {
        const int row = m_lines->longestLineRow();
        const int text = row < 0 ? 0 : fontMetrics().horizontalAdvance(m_lines->line(row)) + 2 * margin;
        setColumnWidth(0, std::max(text, viewport()->width()));
    }

protected:
    // The table's own copy key would take the current cell alone, so that key is handled here and
    // the others are passed on.
    void keyPressEvent(QKeyEvent* event) override
    {
        if (!event->matches(QKeySequence::Copy))
            return QTableView::keyPressEvent(event);
        QModelIndexList rows = selectionModel()->selectedRows();
        // The selection lists rows in the order they were selected: row 7 and then row 2 must
        // still be copied as 2, 7.
        std::ranges::sort(rows, {}, &QModelIndex::row);
        QStringList text;
        for (const QModelIndex& row : rows)
            text << m_lines->line(row.row());
        QApplication::clipboard()->setText(text.join(u'\n'));
    }

    // Both sizes come from the font's metrics. The font dialog and the preview just call setFont()
    // and rely on this to fit the rows and the column.
    void changeEvent(QEvent* event) override
    {
        QTableView::changeEvent(event);
        if (event->type() == QEvent::FontChange) {
            fitHeight();
            fitWidth();
        }
    }

    void resizeEvent(QResizeEvent* event) override
    {
        QTableView::resizeEvent(event);
        fitWidth();
    }

private:
    static constexpr int margin = 4;

    // One default height serves all rows, so no row is measured by its content; a line spacing of
    // 14 gives rows of 15.
    void fitHeight() { verticalHeader()->setDefaultSectionSize(fontMetrics().lineSpacing() + 1); }

    TextProtocolModel* m_lines;
};

} // namespace

// The view is built on the model, so m_lines has to stay declared before m_text: members are
// initialised in the order of their declaration.
ControlProtocolPanel::ControlProtocolPanel(QWidget* parent)
    : QWidget(parent)
    , m_caption(new QLabel(title()))
    , m_lines(new TextProtocolModel(this))
    , m_text(new LinesView(m_lines))
{
    QFont font("Consolas", 9);
    // Where Consolas is not installed, this steers Qt to another monospaced font, without which
    // the columns of the text do not line up.
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    m_text->setObjectName("ControlProtocol");
    m_text->setFont(font);
    keepEnabledDuringRun(m_text);

    QToolBar* tools = makeToolBar(
        this,
        {makeAction(this, {"SaveProtocolAct", tr("Зберегти"), "document-save"}, [this] { save(); }),
         makeAction(this, {"OpenProtocolAct", tr("Відкрити"), "document-open"}, [this] { open(); }),
         makeAction(this, {"PrintProtocolAct", tr("Друк"), "document-print"},
                    [this] {
                        // The document starts with the application's font, so it needs the view's
                        // font to keep the columns.
                        QTextDocument text(m_lines->toPlainText());
                        text.setDefaultFont(m_text->font());
                        office::printProtocol(this, text);
                    }),
         makeAction(this, {"ProtocolFontAct", tr("Шрифт"), "dialog-text-and-font"}, [this] { chooseFont(); }),
         makeAction(this, {"PreviewProtocolAct", tr("Перегляд"), "document-print-preview"}, [this] { preview(); }),
         makeAction(this, {"NotepadAct", tr("Блокнот"), "document-edit"}, [this] { openInEditor(); }),
         makeAction(this, {"ClearProtocolAct", tr("Очистити"), "edit-clear-history"}, [this] { m_lines->clear(); })});
    tools->setIconSize({16, 16});
    // These actions are in no menu and have no keys.
    for (QAction* action : tools->actions())
        tools->widgetForAction(action)->setFocusPolicy(Qt::TabFocus);

    // A path may hold characters that a label would otherwise take for markup.
    m_caption->setTextFormat(Qt::PlainText);
    // A long path must not set the least width of the panel; what is cut off can be read in the
    // tool tip.
    m_caption->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_caption->setIndent(4);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(2);
    layout->addWidget(m_caption);
    layout->addWidget(tools);
    layout->addWidget(m_text, 1);
}

// The writer is the context of the connection, which therefore ends with it. It ends with the
// panel too, since the sending model is the panel's child.
void ControlProtocolPanel::followEnd(const QObject& writer)
{
    connect(m_lines, &TextProtocolModel::rowsInserted, &writer, [this] { m_text->scrollToBottom(); });
}

// A cancelled dialog gives no path and changes nothing. The caption comes after the writing, so a
// write that throws leaves the former name standing.
void ControlProtocolPanel::save()
{
    if (const auto path = chooseFileToSave(tr("Зберегти"), workingFolder("Protocol"), textFiles, "txt")) {
        write(*path);
        showFileName(*path);
    }
}

void ControlProtocolPanel::open()
{
    if (const auto path = chooseFileToOpen(tr("Відкрити"), workingFolder("Protocol"), textFiles)) {
        m_lines->setPlainText(readLines(*path, TextEncoding::Utf8).join(u'\n'));
        showFileName(*path);
    }
}

void ControlProtocolPanel::chooseFont()
{
    // For a family that is not installed the dialog would offer a proportional one, which breaks the columns.
    QFont shown = m_text->font();
    // font() answers with the family that was asked for, fontInfo() with the one really in use.
    shown.setFamily(m_text->fontInfo().family());
    shown.setStyleName(m_text->fontInfo().styleName());
    bool chosen = false;
    const QFont font = QFontDialog::getFont(&chosen, shown, this);
    // A cancelled dialog returns the font it was given, here the substitute, which must not
    // replace the family asked for.
    if (chosen)
        m_text->setFont(font);
}

void ControlProtocolPanel::preview()
{
    // The preview lays out a text box of its own, whose font it may change.
    QPlainTextEdit text(m_lines->toPlainText());
    text.setFont(m_text->font());
    // Declared after the text box it points to, so it is destroyed first.
    office::TPrintPreviewReport window(this);
    window.SetCurrentRE(&text);
    window.exec();
    m_text->setFont(text.font());
}

// Opens a copy: what is changed in the editor does not come back into the panel.
void ControlProtocolPanel::openInEditor()
{
    const QString path = GetProtocolTxtFileName("tmp");
    try {
        write(path);
    } catch (const FileError& error) {
        LogStr(QString::fromUtf8(error.what()));
        ShowErr(tr("Невдається відкрити файл: ") + "\r\n" + path);
        // A file that could not be written must not be opened, as an older one may lie under the
        // same path.
        return;
    }
    openDocument(path);
}

// Leaves the caption alone, so the temporary path of openInEditor() does not show up there.
void ControlProtocolPanel::write(const QString& path) const
{
    m_lines->save(path);
}

void ControlProtocolPanel::showFileName(const QString& path)
{
    m_caption->setText(title() + " (" + path + u')');
    m_caption->setToolTip(path);
}

} // namespace entry
