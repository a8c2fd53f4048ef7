#pragma once

#include "core/ui/actions.h"
#include "core/ui/modal_window.h"

class PrintPreview;
class QPageLayout;

namespace office {

/// What the previews of grids and of protocols share: the pages, and a tool bar to print, turn and zoom them.
class PreviewWindow : public TfrmModal
{
    Q_OBJECT

public:
    PrintPreview& preview() const { return *m_preview; }

protected:
    /// The name is that of the ini file and its section.
    PreviewWindow(const QString& name, const QPageLayout& page, QWidget* parent);

    /// Makes the tool bar, with these actions after "Друк".
    void addToolBar(const ActionList& ownActions);

private:
    QWidget* makeZoomList();

    PrintPreview* m_preview;
};

} // namespace office
