#pragma once

#include <QDate>

namespace shell {

/// The steps of the start sequence between the log-on and the enabled menu. What a step throws passes on, and leaves
/// the later ones undone.
void prepareForWork();

/// From March on, offers to move a reporting year that lies in the past to the present one. Despite its name it also
/// stores the answer: the new year, or the year not to ask again in, is written to the settings file.
void checkCurrentYear(QDate today = QDate::currentDate());

} // namespace shell
