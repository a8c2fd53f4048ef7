#pragma once

#include <QString>
#include <memory>

/// One case of ./bench. It is made after the program folder and the connection to a private copy of the national
/// set; a display is there for windows. The steps run three times, or once with --once, in the order prepare, floor,
/// prepare, work, check. Any message box or exception fails the case.
class BenchCase
{
public:
    virtual ~BenchCase() = default;

    /// How many times the floor the work may take.
    virtual double budget() const = 0;
    /// Not timed: restores the state that floor() and work() start from.
    virtual void prepare() {}
    /// The least that the database engine or the library needs for the same work.
    virtual void floor() = 0;
    /// The code that the windows call.
    virtual void work() = 0;
    /// Not timed: tests the result of work() with require().
    virtual void check() = 0;
};

/// Defined by the file of each case.
std::unique_ptr<BenchCase> makeBenchCase();

/// The facilities of the set that the case runs on: 4,000 in the national set.
int facilityCount();

/// Fails the case when the condition does not hold.
void require(bool condition, const QString& expectation);
