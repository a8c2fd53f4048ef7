/*
 * Builds a pane around a read-only text box whose document other code fills through document().
 * The tool bar's actions work on that same document: saving and opening in a word processor both
 * write RTF through saveText, while printing and previewing go through the protocol preview code.
 * Only a successful save changes the heading.
 */
#include "office/ui/rich_protocol_pane.h"

#include "core/folders.h"
#include "core/log.h"
#include "core/messages.h"
#include "core/ui/actions.h"
#include "core/ui/run_guard.h"
#include "office/ui/protocol_preview.h"
#include "platform/files/file_io.h"
#include "platform/files/rtf_writer.h"

#include <QBoxLayout>
#include <QDir>
#include <QLabel>
#include <QScrollBar>
#include <QTextEdit>
#include <QToolBar>

namespace office {

namespace {

QDir protocolFolder()
{
    return workingFolder("Protocol");
}

// A FileError ends here: it is logged and shown to the user, and false tells the caller merely to
// stop.
bool saveText(const QTextDocument& text, const QString& path)
{
    try {
        saveRtf(text, path);
        return true;
    } catch (const FileError& failure) {
        LogStr(failure.what());
        ShowErr(QObject::tr("Невдається зберегти файл: \n%1").arg(path));
        return false;
    }
}

} // namespace

RichProtocolPane::RichProtocolPane(const QString& heading, const QString& printText, const QString& previewText)
    : m_heading(new QLabel(heading))
    , m_text(new QTextEdit)
{
    m_heading->setObjectName("protocolHeading");
    m_heading->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_text->setObjectName("protocolText");
    m_text->setReadOnly(true);
    // Without an undo history, the text that is added or cleared is not kept a second time in
    // memory.
    m_text->setUndoRedoEnabled(false);
    m_text->setFont(QFont("Courier New", font().pointSize()));
    keepEnabledDuringRun(m_text);

    const ActionList actions = {
        makeAction(this, {"SaveRep", tr("Зберегти"), "document-save"}, [this] { save(); }),
        makeAction(this, {"PrintRep", printText, "document-print"},
                   [this] { printProtocol(this, *m_text->document()); }),
        makeAction(this, {"FontRep", tr("Шрифт"), "preferences-desktop-font"}, [this] { chooseFont(); }),
        makeAction(this, {"PreviewRep", previewText, "document-print-preview"}, [this] { preview(); }),
        makeAction(this, {"RepToW", tr("&Word"), "x-office-document"}, [this] { openInWordProcessor(); }),
        makeAction(this, {"CleanRep", tr("Очистити"), "edit-clear"}, [this] { m_text->clear(); }),
    };

    QToolBar* tools = makeToolBar(this, actions);
    tools->setIconSize({16, 16});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(2);
    layout->addWidget(m_heading);
    layout->addWidget(tools);
    layout->addWidget(m_text, 1);
}

QTextDocument& RichProtocolPane::document() const
{
    return *m_text->document();
}

void RichProtocolPane::followEnd()
{
    QScrollBar* scroll = m_text->verticalScrollBar();
    // The range changes after the new text has been laid out, so the handler gets the true last
    // position. A reader who has scrolled up is taken back to the end when the text next grows.
    // Each call adds another connection, so one call per pane is enough.
    connect(scroll, &QScrollBar::rangeChanged, scroll, [scroll](int, int last) { scroll->setValue(last); });
}

void RichProtocolPane::save()
{
    const QDir folder = protocolFolder();
    const auto path = chooseFileToSave(tr("Зберегти"), folder.filePath("Protokol.rtf"), "*.rtf (*.rtf)", "rtf");
    // A cancelled dialog and a failed write both leave the heading as it was.
    if (!path || !saveText(*m_text->document(), *path))
        return;
    const QFileInfo file(*path);
    // A file in the protocol folder is named briefly, as "Протокол контролю (Protokol.rtf)"; one
    // saved elsewhere appears with its whole path. Letter case is ignored when the folders are
    // compared.
    const bool inFolder = file.absolutePath().compare(folder.absolutePath(), Qt::CaseInsensitive) == 0;
    m_heading->setText(tr("Протокол контролю (%1)").arg(inFolder ? file.fileName() : *path));
}

void RichProtocolPane::chooseFont()
{
    if (const std::optional<QFont> font = askForFont(this, m_text->font()))
        m_text->setFont(*font);
}

void RichProtocolPane::preview()
{
    TPrintPreviewReport window(this);
    // The window keeps a bare pointer to the box, which is sound because exec() returns before the
    // pane can go on.
    window.SetCurrentRE(m_text);
    window.exec();
}

void RichProtocolPane::openInWordProcessor()
{
    // The name is fixed, so each opening overwrites the previous copy. If the file cannot be
    // written, for instance because it is still locked, saveText reports it and nothing is opened.
    if (const QString path = protocolFolder().filePath("tmp.rtf"); saveText(*m_text->document(), path))
        openDocument(path);
}

} // namespace office
