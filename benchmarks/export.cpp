/*
 * Times an export that writes the F101000 file without appending, against a plain fetch of the
 * same year's rows.
 */
#include "exchange_case.h"

namespace {

class Export : public ExchangeCase
{
    double budget() const override { return 3; }
    void floor() override { fetchRows(); }
    void work() override { exportTable(false); }
    void check() override { checkFile(); }
};

} // namespace

std::unique_ptr<BenchCase> makeBenchCase()
{
    return std::make_unique<Export>();
}
