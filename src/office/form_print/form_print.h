#pragma once

#include "office/form_print/form_filler.h"

#include <memory>

class FormDocument;

/// What a print run needs from its window.
struct FormPrintHooks
{
    /// A hidden document made from a .dot template in the word processor. Null when there is none, after the user
    /// has been told; throws when the template does not open.
    std::function<std::unique_ptr<FormDocument>(const QString& path)> openInWordProcessor;
    /// Shows the filled .dotx to the user.
    std::function<void(const QString& path)> show;
    std::function<void(const QString& message)> warn;
    std::function<void(const QString& message)> showError;
};

/// Prints a form into its template in the folder Templates: a .dotx is filled by the program and saved into tmp under
/// its own name, a .dot is filled in the word processor and shown unsaved. Writes the protocol from its first line to
/// its last, and its file "FormPrint".
RunResult printForm(const FormFillRequest& request, ProtocolModel& protocol, RunControl& control,
                    const FormPrintHooks& hooks);
