/*
 * Tests the arithmetic beneath the formulas: reading an expression, computing with values supplied
 * beside it, and rounding and printing numbers. Results are compared as text, so each check covers
 * the number format too. Faults do not stop a calculation: it returns what it has and writes one
 * message.
 */
#include "control/formula/calculator.h"
#include "control/protocol/protocol.h"
#include "support/printers.h"

#include <gtest/gtest.h>

#include <random>

using namespace control;

// Each step is rounded to 15 digits. That makes 0.1+0.2 equal 0.3, but 1/3*3 becomes
// 0.333333333333333*3 = 0.999999999999999. Division by zero gives 0 without a message. A minus may
// open an expression or follow a comparison, but after `*` it is a fault, and `5*-3` leaves -3.
TEST(Expression, ComputesAndReports)
{
    const struct
    {
        const char* text;
        const char* result;
        bool reported = false;
    } cases[] = {
        {"1+2*3-8/4/2", "6"},
        {"5/0", "0"},
        {"int(7.9)*2", "14"},
        {"INT(-7.9)", "-7"},
        {"-(2+3)", "-5"},
        {"1 2+1", "13"},
        {"0.1+0.2=0.3", "true"},
        {"1/3", "0.333333333333333"},
        {"1/3*3", "0.999999999999999"},
        {"1/100000", "1E-5"},
        {"1/100000*100000", "1"},
        {"1000000*1000000000", "1E15"},
        {"3>2 AND 1>2", "false"},
        {"1>2 AND 1>2 OR 2>=2", "true"},
        {"2>-1", "true"},
        {"5>&0", "true"},
        {"0>&0", "false"},
        {"(0<&2)", "true"},
        {"1+2>&3-3", "true"},
        {"1+[2]", "0"},
        {"", "0"},
        {"5*-3", "-3", true},
        {"5+", "5", true},
        {"1,5+1", "1", true},
        {"1<>2", "false", true},
        {"(1>0)+1", "1", true},
        {")(*", "0", true},
    };
    for (const auto& [text, result, reported] : cases) {
        QStringList messages;
        TSlProtocol protocol(messages);
        EXPECT_EQ(TArithmeticCalculator(&protocol).CalcPostfix(text).text(), result) << text;
        const QString message = QString("***** Невірне числове значення. Вираз %1. Позиція 0.").arg(text);
        EXPECT_EQ(messages, reported ? QStringList{message} : QStringList()) << text;
    }
}

TEST(Expression, SuppliedValuesNeverPassThroughText)
{
    TArithmeticCalculator calculator;
    const QString subtraction = Expression::operand + QString("-") + Expression::operand;
    // Pasted in as text, -4 would put two minus signs in a row. Supplied as a value it simply
    // gives 10-(-4) = 14.
    EXPECT_EQ(calculator.CalcPostfix(subtraction, std::array{Value(10), Value(-4)}).text(), "14");
    EXPECT_EQ(calculator.CalcPostfix(subtraction, std::array{Value(3e-5), Value(1e-5)}).text(), "2E-5");

    // Two supplied values and their operator are evaluated by themselves; their faults are still reported.
    QStringList messages;
    TSlProtocol protocol(messages);
    TArithmeticCalculator reporting(&protocol);
    const QString missing = Expression::operand;
    // An overflowing product gives 0 and is reported, while a division by zero stays silent. With
    // one value for two places, the message shows the placeholder that was not filled.
    const struct
    {
        QString operation;
        std::vector<Value> operands;
        QString result;
        QString reported;
    } cases[] = {
        {"*", {Value(1e300), Value(1e300)}, "0", "1E300*1E300"},
        {">", {Value::truth(true), Value(-1)}, "true", "TRUE>-1"},
        {"/", {Value(1), Value(0)}, "0", ""},
        {">", {Value(1)}, "true", "1>" + missing},
    };
    for (const auto& [operation, operands, result, reported] : cases) {
        // The protocol is shared by all cases here, so the list is emptied before each.
        messages.clear();
        EXPECT_EQ(reporting.CalcPostfix(missing + operation + missing, operands).text(), result) << operation;
        const QString message = QString("***** Невірне числове значення. Вираз %1. Позиція 0.").arg(reported);
        EXPECT_EQ(messages, reported.isEmpty() ? QStringList() : QStringList{message}) << operation;
    }
}

TEST(Value, RoundsAsFifteenPrintedDigitsDo)
{
    // A fixed seed gives the same numbers on each run.
    std::mt19937 random(1);
    std::uniform_real_distribution<double> mantissa(-1, 1);
    for (int i = 0; i < 20000; ++i) {
        // The powers of ten run from -6 to 17.
        const double number = mantissa(random) * std::pow(10, i % 24 - 6);
        // One digit before the point and 14 after it make the 15 digits.
        ASSERT_EQ(roundTo15Digits(number), QString::number(number, 'e', 14).toDouble()) << number;
    }
    // The double nearest to 1.005 lies slightly below it, so plain rounding to two places would
    // give 1.00. Halves go away from zero, a result of zero loses its minus, and trailing zeros
    // are dropped.
    EXPECT_EQ(decimalText(1.005, 2), "1.01");
    EXPECT_EQ(decimalText(-2.5, 0), "-3");
    EXPECT_EQ(decimalText(-0.0001, 3), "0");
    EXPECT_EQ(decimalText(1200000.5, 3), "1200000.5");
}

TEST(Value, WholeNumbersReadAsTheGeneralNotationWritesThem)
{
    const auto general = [](double number) {
        const QString text = QString::number(number, 'G', 15);
        const auto mark = text.indexOf(u'E');
        // Qt writes the exponent with a sign, as in 1E+15. Reading it as an int and printing it
        // again gives 1E15.
        return mark < 0 ? text : text.left(mark + 1) + QString::number(QStringView(text).mid(mark + 1).toInt());
    };
    // Goes past 15 digits, where the notation changes to an exponent, and tests the neighbours of
    // each power as well.
    for (int digits = 0; digits <= 17; ++digits) {
        const double power = std::pow(10, digits);
        for (const double number : {power, power - 1, power + 1, -power, 1 - power, 7 * power})
            EXPECT_EQ(numberText(number), number == 0 ? "0" : general(number)) << number;
    }
    EXPECT_EQ(numberText(-300), "-300");
    EXPECT_EQ(numberText(1e15), "1E15");
    EXPECT_EQ(numberText(2.5), "2.5");
}
