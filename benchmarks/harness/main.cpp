/*
 * Runs one case as a program of its own: it sets up a temporary folder, a display, a copy of the
 * set and the connection, then times floor() and work() in turn and compares their medians with
 * the budget of the case. A failed require() or another standard exception ends the run through
 * the catch in main(). The exit code is 0 only when the peak of memory is within its limit and the
 * ratio is too, or was measured in a single round.
 */
#include "core/database/connection.h"
#include "core/database/db_properties.h"
#include "core/folders.h"
#include "core/settings.h"
#include "core/user_channel.h"
#include "harness/bench_case.h"
#include "support/private_server.h"
#include "support/virtual_display.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <sys/resource.h>

namespace {

constexpr long PeakBudgetMib = 200;

int facilities = 0;

/// Nobody is there to answer, and a sound run asks nothing.
class AbsentUser : public UserChannel
{
public:
    QStringList boxes;

private:
    Answer showMessage(const MessageRequest& request) override
    {
        // Kept for measure(), which fails the case with these texts; the refusal lets the code
        // under test go on until then.
        boxes << request.text;
        return request.refusal();
    }
    std::optional<QString> askText(const TextRequest&) override { return {}; }
    std::optional<QString> askPath(const PathRequest&) override { return {}; }
    bool open(const QUrl&) override { return true; }
};

// Takes the step as a pointer to a member, which still calls the override of the case. prepare()
// stays outside the clock, and an exception from either passes through to main().
double secondsOf(BenchCase& bench, void (BenchCase::*step)())
{
    bench.prepare();
    QElapsedTimer timer;
    timer.start();
    (bench.*step)();
    return double(timer.nsecsElapsed()) / 1e9;
}

// Sorts its own copy. Of three values it returns the second and of one the value itself, so one
// slow round in three does not count: 0.30, 0.33 and 0.90 give 0.33. The list must not be empty.
double median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

// Linux gives ru_maxrss in KiB, as the highest point since the process began, so the preparation,
// the floor and the checks count towards it as well as the work.
long peakMib()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

bool measure(const QString& name, bool throughServer, int rounds)
{
    AbsentUser user;
    const auto bench = makeBenchCase();
    std::vector<double> floors;
    std::vector<double> works;
    for (int round = 0; round < rounds; ++round) {
        floors.push_back(secondsOf(*bench, &BenchCase::floor));
        works.push_back(secondsOf(*bench, &BenchCase::work));
        require(user.boxes.isEmpty(), "no message box, but got: " + user.boxes.join("; "));
        bench->check();
    }

    const double ratio = median(works) / median(floors);
    const bool ratioWithin = ratio <= bench->budget();
    const bool peakWithin = peakMib() < PeakBudgetMib;
    std::printf("%s%s ratio=%.1f budget=%g seconds=%.3f floor_seconds=%.3f peak_mib=%ld%s%s\n", qPrintable(name),
                throughServer ? " --server" : "", ratio, bench->budget(), median(works), median(floors), peakMib(),
                ratioWithin ? "" : "  [ratio over budget]",
                peakWithin ? "" : qPrintable(QString("  [peak over %1 MiB]").arg(PeakBudgetMib)));
    // A single round is too noisy for its ratio to fail the case; its results and its peak do not depend on the load.
    return peakWithin && (ratioWithin || rounds == 1);
}

} // namespace

int facilityCount()
{
    return facilities;
}

void require(bool condition, const QString& expectation)
{
    if (!condition)
        throw std::runtime_error("expected " + expectation.toStdString());
}

int main(int argc, char* argv[])
{
    // The file name after its first hyphen: bench-map-load gives map-load, and the test for map-
    // below relies on this.
    const QString name = QFileInfo(argv[0]).fileName().section(u'-', 1);
    try {
        require(argc >= 2, "the national set as the first argument");
        bool throughServer = false;
        int rounds = 3;
        for (int argument = 2; argument < argc; ++argument) {
            const QByteArray option = argv[argument];
            require(option == "--server" || option == "--once",
                    "the national set as the first argument, and at most --server and --once after it");
            throughServer = throughServer || option == "--server";
            rounds = option == "--once" ? 1 : rounds;
        }
        // Declared before the display, the application and the server, so the folder is deleted
        // only after they are gone.
        const QTemporaryDir folder;
        qputenv("LC_ALL", "C.UTF-8");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.path()));
        // The map draws with OpenGL.
        if (name.startsWith("map-"))
            qputenv("ZENTRAV_TEST_OPENGL", "1");
        const VirtualDisplay display;
        QApplication application(argc, argv);
        setAppDir(folder.path());

        const QString database = t_program_settings::programDatabasePath();
        require(QFile::copy(QFile::decodeName(argv[1]), database), "room for a copy of the national set");
        // Through a server of its own on the loopback, every statement is a round trip, as in an office.
        std::optional<PrivateServer> server;
        if (throughServer) {
            t_program_settings& settings = get_program_settings();
            server.emplace(settings.AdminPassword);
            settings.UseProgramDBPath = false;
            settings.DBPath = server->nameOf(database);
            connectDatabase(settings.DBPath, administratorCredentials());
        } else {
            connectDatabase(database, administratorCredentials());
        }
        // Read before measure() makes the case, so that facilityCount() already holds in its
        // constructor.
        facilities = GetReadTransaction().value("select count(*) from SLPU").toInt();
        const bool withinBudget = measure(name, throughServer, rounds);
        disconnectDatabase();
        return withinBudget ? 0 : 1;
    } catch (const std::exception& failure) {
        std::printf("%s failed: %s\n", qPrintable(name), failure.what());
        return 1;
    }
}
