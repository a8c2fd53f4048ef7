/*
 * Times an export that appends to a file already holding the same rows, written once by the
 * constructor; each row must still be there just once.
 */
#include "exchange_case.h"

namespace {

class ExportAppend : public ExchangeCase
{
public:
    ExportAppend() { exportTable(false); }

private:
    double budget() const override { return 4; }
    void floor() override { fetchRows(); }
    void work() override { exportTable(true); }
    void check() override { checkFile(); }
};

} // namespace

std::unique_ptr<BenchCase> makeBenchCase()
{
    return std::make_unique<ExportAppend>();
}
