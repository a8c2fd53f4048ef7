#pragma once

namespace shell {

// What some windows cannot work without. When it is missing, or the query fails, a box says so and the result is
// false.

bool requireForm47();
bool requireFacilityTypes();

} // namespace shell
