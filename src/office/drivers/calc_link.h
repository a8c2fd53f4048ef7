#pragma once

#include "office/drivers/sheet_document.h"

#include <memory>

namespace office {

/// Where LibreOffice is, and the folder in which it keeps the settings of the instance that we start.
struct SuiteLocation
{
    QString executable;
    QString profile;
};

/// The one function that the module exports. The caller owns the result.
using OpenCalcDocument = CalcDocument*(const SuiteLocation& suite, const QString& path);

/// Whether LibreOffice is on this machine, and the module that talks to it can be loaded. Starts nothing.
bool isSuiteInstalled();

/// A new untitled document made from the file, with its macros off; an empty one for an empty path. Starts the suite
/// when it is not running. Throws std::runtime_error with a message that is fit to show.
std::unique_ptr<CalcDocument> openInSuite(const QString& path);

} // namespace office
