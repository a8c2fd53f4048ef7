#pragma once

#include <QString>

namespace shell {

class DirectoryChecks;
class TableChecks;

/// The findings of the last checks as plain text: a section for each list that has rows, each row on a line with
/// its fields after their labels. Empty when nothing was found.
QString checkProtocol(const DirectoryChecks& directories, TableChecks& tables);

} // namespace shell
