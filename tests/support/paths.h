#pragma once

#include <QString>

/// Where the build put what the tests need. Tests copy the databases and never open them in place.
namespace paths {

/// The folder of the executables.
QString binaries();
QString deliveredDatabase();
QString sampleDatabase();
/// The map geometry of the sample's regions and territories.
QString sampleMap();
/// The folder of the documents of the help menu, made by the build.
QString helpDocuments();
/// The compiled translations that the build made, as a program folder has them in translations/.
QString translations();

} // namespace paths
