#include "entry/ui/control_protocol_panel.h"

#include "core/folders.h"
#include "core/log.h"
#include "core/messages.h"
#include "core/ui/actions.h"
#include "core/ui/run_guard.h"
#include "office/ui/protocol_preview.h"
#include "platform/files/file_io.h"

#include <QBoxLayout>
#include <QFontDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolBar>

namespace entry {
namespace {

constexpr char textFiles[] = "*.txt (*.txt)";

QString title()
{
    return ControlProtocolPanel::tr("Протокол контролю");
}

} // namespace

ControlProtocolPanel::ControlProtocolPanel(QWidget* parent)
    : QWidget(parent)
    , m_caption(new QLabel(title()))
    , m_text(new QPlainTextEdit)
{
    QFont font("Consolas", 9);
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    m_text->setObjectName("ControlProtocol");
    m_text->setFont(font);
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->setTabChangesFocus(true);
    keepEnabledDuringRun(m_text);

    QToolBar* tools = makeToolBar(
        this,
        {makeAction(this, {"SaveProtocolAct", tr("Зберегти"), "document-save"}, [this] { save(); }),
         makeAction(this, {"OpenProtocolAct", tr("Відкрити"), "document-open"}, [this] { open(); }),
         makeAction(this, {"PrintProtocolAct", tr("Друк"), "document-print"},
                    [this] { office::printProtocol(this, document()); }),
         makeAction(this, {"ProtocolFontAct", tr("Шрифт"), "dialog-text-and-font"}, [this] { chooseFont(); }),
         makeAction(this, {"PreviewProtocolAct", tr("Перегляд"), "document-print-preview"}, [this] { preview(); }),
         makeAction(this, {"NotepadAct", tr("Блокнот"), "document-edit"}, [this] { openInEditor(); }),
         makeAction(this, {"ClearProtocolAct", tr("Очистити"), "edit-clear-history"}, [this] { m_text->clear(); })});
    tools->setIconSize({16, 16});
    // These actions are in no menu and have no keys.
    for (QAction* action : tools->actions())
        tools->widgetForAction(action)->setFocusPolicy(Qt::TabFocus);

    m_caption->setTextFormat(Qt::PlainText);
    m_caption->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_caption->setIndent(4);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(2);
    layout->addWidget(m_caption);
    layout->addWidget(tools);
    layout->addWidget(m_text, 1);
}

QTextDocument& ControlProtocolPanel::document() const
{
    return *m_text->document();
}

void ControlProtocolPanel::followEnd(const QObject& writer)
{
    connect(m_text, &QPlainTextEdit::textChanged, &writer, [this] {
        m_text->moveCursor(QTextCursor::End);
        m_text->moveCursor(QTextCursor::StartOfBlock);
    });
}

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
        m_text->setPlainText(readLines(*path, TextEncoding::Utf8).join(u'\n'));
        showFileName(*path);
    }
}

void ControlProtocolPanel::chooseFont()
{
    // For a family that is not installed the dialog would offer a proportional one, which breaks the columns.
    QFont shown = m_text->font();
    shown.setFamily(m_text->fontInfo().family());
    shown.setStyleName(m_text->fontInfo().styleName());
    bool chosen = false;
    const QFont font = QFontDialog::getFont(&chosen, shown, this);
    if (chosen)
        m_text->setFont(font);
}

void ControlProtocolPanel::preview()
{
    office::TPrintPreviewReport window(this);
    window.SetCurrentRE(m_text);
    window.exec();
}

void ControlProtocolPanel::openInEditor()
{
    const QString path = GetProtocolTxtFileName("tmp");
    try {
        write(path);
    } catch (const FileError& error) {
        LogStr(QString::fromUtf8(error.what()));
        ShowErr(tr("Невдається відкрити файл: ") + "\r\n" + path);
        return;
    }
    openDocument(path);
}

void ControlProtocolPanel::write(const QString& path) const
{
    writeLines(path, {m_text->toPlainText()}, TextEncoding::Utf8);
}

void ControlProtocolPanel::showFileName(const QString& path)
{
    m_caption->setText(title() + " (" + path + u')');
    m_caption->setToolTip(path);
}

} // namespace entry
