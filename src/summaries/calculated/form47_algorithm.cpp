#include "summaries/calculated/form47_algorithm.h"

#include "platform/firebird/transaction.h"

#include <QObject>

namespace summaries {

std::vector<Form47Algorithm> readForm47Algorithms(Transaction& transaction, const QStringList& tables)
{
    std::vector<Form47Algorithm> algorithms;
    for (const Statement& row : transaction.query("select * from sum47 order by npp, str47, gr47")) {
        if (!tables.contains(row["tabl"].toString()))
            continue;
        const auto text = [&row](const char* field) { return row[field].toString().toUpper(); };
        // Upper case comes before the replacement, so ".or." in the database also becomes " OR ".
        algorithms.push_back({row["tabl"].toString(), text("str47"),
                              row["gr47"].isNull() ? std::nullopt : std::optional(row["gr47"].toInt()),
                              AlgorithmKind(row["przn"].toInt()),
                              text("usltyp").replace(".OR.", " OR ").replace(".AND.", " AND "), text("alg47")});
    }
    return algorithms;
}

std::vector<RowRange> parseRowList(const QString& list)
{
    QStringList items = list.split(u',');
    // Drops the empty item after a trailing comma, and the one of an empty list, which then gives
    // no ranges; "1,,3" still throws.
    if (items.last().isEmpty())
        items.removeLast();

    std::vector<RowRange> ranges;
    for (const QString& item : items) {
        const qsizetype colon = item.indexOf(u':');
        // Without a colon the index is -1 and sliced(0) takes the whole item: "5" gives 5 to 5.
        ranges.push_back({wholeNumber(colon < 0 ? item : item.first(colon)), wholeNumber(item.sliced(colon + 1))});
    }
    return ranges;
}

int wholeNumber(const QString& text)
{
    bool ok = false;
    const int number = text.toInt(&ok);
    if (!ok)
        throw std::invalid_argument(QObject::tr("Значення \"%1\" не є цілим числом.").arg(text).toStdString());
    return number;
}

} // namespace summaries
