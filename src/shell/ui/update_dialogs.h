#pragma once

#include "core/ui/modal_window.h"

#include <functional>

class QLineEdit;
class QPushButton;

namespace shell {

/// Where an update comes from: a package or an installer that the user picks, or the maker's site. "Продовжити" is
/// enabled only while the field names an existing file.
class TUpdateFileDialog : public TfrmModal
{
    Q_OBJECT

public:
    enum Kind { Package, Installer };

    /// `searchSite` runs the internet check of the same kind; without one the site button stays disabled.
    TUpdateFileDialog(Kind kind, std::function<void()> searchSite, QWidget* parent = nullptr);

    QString fileName() const;

    /// The chosen file when the dialog closes with "Продовжити", otherwise an empty text.
    static QString select_package(const std::function<void()>& searchSite = {});
    static QString select_exec(const std::function<void()>& searchSite = {});

private:
    void FileCmbEdtButtonClick();
    void updateOk();

    Kind m_kind;
    QLineEdit* FileCmbEdt;
    QPushButton* OkBtn;
};

} // namespace shell
