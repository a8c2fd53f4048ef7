/*
 * Hands out StartCase as it stands, with no step changed.
 */
#include "start_case.h"

std::unique_ptr<BenchCase> makeBenchCase()
{
    return std::make_unique<StartCase>();
}
