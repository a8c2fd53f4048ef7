/*
 * Compares the keys found in DBF files with those listed in a workbook sheet and reports which
 * side lacks what. Each record or sheet row is reduced to one text of seven comma-joined parts, so
 * the comparison is a set lookup. Those texts are split again into the fields of AbsenceRow for
 * the result. readAbsenceList() supplies the sheet rows that BuildAbsenceReport() expects.
 */
#include "exchange/data/absence_report.h"

#include "core/log.h"
#include "dbf/table.h"
#include "office/drivers/sheet_document.h"

#include <QFileInfo>
#include <QObject>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace exchange {

namespace {

/// The list's columns of the parts.
constexpr std::array<int, 7> listColumns{1, 2, 3, 5, 7, 9, 11};
// The files must begin with these fields in this order, because the key is read by position.
// NPODRAZD has to be there, but its value does not enter the key.
const QStringList subdivisionLayout{"OGOD", "ROZ", "OBL", "NGR", "TER", "NLPU", "NPODRAZD"};

/// Keys in order of first appearance, looked up without regard to case.
class KeyTexts
{
public:
    // The first spelling is the one kept: after "a.dbf", a later "A.DBF" adds nothing.
    void add(const QString& key)
    {
        if (!m_known.contains(key.toUpper())) {
            m_known.insert(key.toUpper());
            m_keys << key;
        }
    }
    bool contains(const QString& key) const { return m_known.contains(key.toUpper()); }
    const QStringList& keys() const { return m_keys; }

private:
    QStringList m_keys;
    QSet<QString> m_known;
};

// A whole number held as a double loses its fraction, so 12.0 gives "12" and equals the same code
// read as text. Without this, numeric cells of the two sides could differ in form alone.
QString text(const QVariant& value)
{
    if (value.typeId() == QMetaType::Double) {
        const double number = value.toDouble();
        if (number == std::floor(number))
            return QString::number(qlonglong(number));
    }
    return value.toString().trimmed();
}

// Empty text is not a number either, so a blank code throws.
int integer(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok)
        throw std::runtime_error(QObject::tr("\"%1\" не є цілим числом").arg(text).toStdString());
    return value;
}

} // namespace

QString AbsenceRow::statusText() const
{
    switch (status) {
    case Found:
        return QObject::tr("ОК");
    case MissingInFiles:
        return QObject::tr("Таблиця відсутня в DBF");
    case MissingInList:
        break;
    }
    return QObject::tr("Таблиця відсутня в XLS");
}

QString AbsenceRow::workbookStatusText() const
{
    return status == Found ? QStringLiteral("OK") : statusText();
}

ValueRows readAbsenceList(const office::SheetDocument& document)
{
    const int last = document.usedRowCount();
    if (last < 4)
        return {};
    // Read as one block and cut afterwards. Rows below the first blank one are dropped even if
    // they are filled.
    ValueRows rows = document.read({4, 1, last, listColumns.back()});
    const auto end = std::ranges::find_if(rows, [](const QVariantList& row) { return text(row.value(0)).isEmpty(); });
    rows.erase(end, rows.end());
    return rows;
}

std::vector<AbsenceRow> BuildAbsenceReport(const QStringList& files, const ValueRows& list, const AbsenceParts& parts,
                                           const std::function<void(const QString& message)>& failed)
{
    KeyTexts fileSide;
    for (const QString& path : files) {
        // Held in an optional so that the table opened inside the try block is still there after
        // it.
        std::optional<dbf::TDBaseTable> table;
        try {
            table.emplace(dbf::TDBaseTable::Open(path));
        } catch (const std::exception& failure) {
            LogStr(QString::fromUtf8(failure.what()));
            failed(QObject::tr("Помилка при відкритті: ") + path);
            return {};
        }
        if (table->GetFieldNames().mid(0, subdivisionLayout.size()) != subdivisionLayout) {
            failed(QObject::tr("Не правильна структура : ") + path);
            return {};
        }
        const QString fileName = QFileInfo(path).fileName();
        for (; !table->Eof(); table->Next()) {
            QStringList key{parts.counted[0] ? fileName : QStringLiteral("0")};
            // Part 0 is the file name, so part n is field n - 1: part 1 reads OGOD, part 6 reads
            // NLPU. A part that is not counted becomes "0" here and on the list's side, and so
            // cannot make two keys differ.
            for (int part = 1; part < 7; ++part)
                key << (parts.counted[part] ? text(table->value(part - 1)) : QStringLiteral("0"));
            fileSide.add(key.join(u','));
        }
    }

    KeyTexts listSide;
    for (const QVariantList& row : list) {
        QStringList key;
        // Not being counted outweighs a constant, and a constant outweighs the cell. Sheet columns
        // count from 1 and row values from 0: part 3 is column 5, hence value 4.
        for (int part = 0; part < 7; ++part) {
            if (!parts.counted[part])
                key << QStringLiteral("0");
            else if (parts.constants[part])
                key << *parts.constants[part];
            else
                key << (part == 0 ? text(row.value(0)).toUpper() : text(row.value(listColumns[part] - 1)));
        }
        listSide.add(key.join(u','));
    }

    std::vector<AbsenceRow> rows;
    // Turns a key such as "A.DBF,2020,1,5,0,0,12" back into fields. Pieces 2 to 6 must be
    // integers, or integer() throws and no report is returned.
    const auto append = [&](const QString& key, AbsenceRow::Status status) {
        QStringList pieces = key.split(u',');
        for (QString& piece : pieces)
            piece = piece.trimmed();
        rows.push_back({pieces.value(0), pieces.value(1), integer(pieces.value(2)), integer(pieces.value(3)),
                        integer(pieces.value(4)), integer(pieces.value(5)), integer(pieces.value(6)), status});
    };
    for (const QString& key : listSide.keys())
        append(key, fileSide.contains(key) ? AbsenceRow::Found : AbsenceRow::MissingInFiles);
    // Keys on both sides were already reported as found by the loop above, in the list's spelling.
    for (const QString& key : fileSide.keys()) {
        if (!listSide.contains(key))
            append(key, AbsenceRow::MissingInList);
    }
    // Sorted as the list's fields are, names and years as text.
    std::ranges::stable_sort(rows, [](const AbsenceRow& a, const AbsenceRow& b) {
        // The codes compare as numbers, so 2 comes before 10. On a tie the stable sort keeps the
        // list's rows ahead of those from the files.
        return std::tie(a.fileName, a.year, a.roz, a.obl, a.ngr, a.ter, a.nlpu)
               < std::tie(b.fileName, b.year, b.roz, b.obl, b.ngr, b.ter, b.nlpu);
    });
    return rows;
}

} // namespace exchange
