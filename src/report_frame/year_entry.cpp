#include "report_frame/year_entry.h"

#include <QObject>
#include <QStringList>

#include <algorithm>

namespace report_frame {
namespace {

constexpr int firstYear = 1899;
constexpr int lastYear = 2999;

enum class YearFault { None, Short, Wrong };

YearFault readYear(const QString& text, int& year)
{
    const QString trimmed = text.trimmed();
    bool isNumber = false;
    year = trimmed.toInt(&isNumber);
    if (!isNumber || trimmed.startsWith(u'+') || trimmed.startsWith(u'-'))
        return YearFault::Wrong;
    if (trimmed.size() <= 2)
        return YearFault::Short;
    return year < firstYear || year > lastYear ? YearFault::Wrong : YearFault::None;
}

} // namespace

YearList ParseYearList(const QString& text)
{
    YearList list;
    const auto fail = [&list](YearFault fault) {
        list.years.clear();
        list.error = fault == YearFault::Short ? QObject::tr("Рік слід вводити чотирма цифрами!")
                                               : QObject::tr("Невірно задано значення звітного року!");
        return list;
    };
    const QStringList items = text.split(u',');
    for (const QString& item : items) {
        const QStringList bounds = item.split(u'-');
        if (bounds.size() > 2)
            return fail(YearFault::Wrong);
        int from = 0;
        int to = 0;
        if (const YearFault fault = readYear(bounds.front(), from); fault != YearFault::None)
            return fail(fault);
        to = from;
        if (bounds.size() == 2) {
            if (const YearFault fault = readYear(bounds.back(), to); fault != YearFault::None)
                return fail(fault);
            if (to < from)
                return fail(YearFault::Wrong);
        }
        for (int year = from; year <= to; ++year)
            list.years.push_back(year);
    }
    std::ranges::sort(list.years);
    const auto [first, last] = std::ranges::unique(list.years);
    list.years.erase(first, last);
    return list;
}

QString settledYear(const QString& typed, const QString& previous)
{
    const QString trimmed = typed.trimmed();
    bool isNumber = false;
    const int value = trimmed.toInt(&isNumber);
    if (!isNumber || value < 0 || trimmed.size() == 3)
        return previous;
    if (trimmed.size() <= 2)
        return QString::number(2000 + value);
    if (value > lastYear)
        return QString::number(lastYear);
    if (value < firstYear)
        return previous;
    return QString::number(value);
}

} // namespace report_frame
