#pragma once

#include "core/ui/modal_window.h"
#include "exchange/common/import_file_list.h"

#include <optional>

class QFileSystemModel;
class QTreeView;

namespace exchange {

/// Lets the user point at a folder, or at several files and folders in one.
class TImportSelectPathDial : public TfrmModal
{
    Q_OBJECT

public:
    /// Starts from an earlier choice, or from the program folder. Nothing when it is cancelled.
    static std::optional<PathChoice> choose(const PathChoice& earlier, QWidget* parent);
    /// "Вкладені папки: проглядати" or its opposite.
    static QString recursiveCaption(bool recursive);

    void showChoice(const PathChoice& choice);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit TImportSelectPathDial(QWidget* parent);

    void makeViews();
    void layOut();
    PathChoice choice() const;
    void openFolder(const QString& folder);
    void listCurrentFolder();
    void openOrConfirm();
    void updateActions();

    QFileSystemModel* m_folders;
    QFileSystemModel* m_files;
    QTreeView* m_tree;
    QTreeView* m_list;
    QAction* m_select;
    QAction* m_cancel;
    QAction* m_recursive;
};

} // namespace exchange
