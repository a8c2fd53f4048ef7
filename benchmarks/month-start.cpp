#include "start_case.h"

namespace {

/// The first start of a month: the same start, while the month's archive of the whole file is packed beside it. The
/// archive is waited for and tested outside the time.
class MonthStartCase : public StartCase
{
public:
    void prepare() override
    {
        StartCase::prepare();
        get_program_settings().LastDBBackup = QDate::currentDate().addMonths(-1);
        QFile::remove(archive());
    }

    void check() override
    {
        StartCase::check();
        require(window().monthlyArchive().wait(), "the month's archive made");
        requireWholeArchive();
    }
};

} // namespace

std::unique_ptr<BenchCase> makeBenchCase()
{
    return std::make_unique<MonthStartCase>();
}
