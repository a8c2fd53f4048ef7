/*
 * Keeps a choice of tables, form sections and network nodes in an ini file between uses. Lists are
 * joined by commas and the parts of one item by "|", and load() takes apart what save() puts
 * together.
 */
#include "exchange/data/saved_selection.h"

#include "core/folders.h"
#include "platform/files/ini_file.h"

namespace exchange {

namespace {

const QString section = QStringLiteral("main");

IniFile selectionFile()
{
    return IniFile(GetFormStorageIniFileName("CheckedTablesForExport"));
}

QList<int> numbersOf(const QStringList& pieces)
{
    QList<int> numbers;
    for (const QString& piece : pieces) {
        bool isNumber = false;
        if (const int number = piece.toInt(&isNumber); isNumber)
            numbers << number;
    }
    return numbers;
}

// A form "F20" with sections 1 and 3 gives "F20|1|3"; a node has no leading piece and gives
// numbers only.
QString joined(QStringList pieces, const QList<int>& numbers)
{
    for (const int number : numbers)
        pieces << QString::number(number);
    return pieces.join(u'|');
}

} // namespace

SavedSelection SavedSelection::load()
{
    const IniFile ini = selectionFile();
    const auto items = [&](const char* key) { return ini.readString(section, key).split(u',', Qt::SkipEmptyParts); };

    SavedSelection saved{items("Tables")};
    for (const QString& item : items("Raz")) {
        const QStringList pieces = item.split(u'|');
        saved.sections.push_back({pieces.first(), numbersOf(pieces.mid(1))});
    }
    for (const QString& item : items("LPU")) {
        // An item without exactly five numbers is skipped: "1|2|x|4|5" leaves four. The codes are
        // taken by position, so save() must keep writing them in this order.
        if (const auto codes = numbersOf(item.split(u'|')); codes.size() == 5)
            saved.nodes.push_back({codes[0], codes[1], codes[2], codes[3], codes[4]});
    }
    return saved;
}

// The separators are not escaped, so table names and form codes must not contain a comma, nor form
// codes a "|".
void SavedSelection::save() const
{
    QStringList sectionItems;
    for (const FormSections& entry : sections)
        sectionItems << joined({entry.form}, entry.sections);
    QStringList nodeItems;
    for (const NetworkKey& key : nodes)
        nodeItems << joined({}, {key.obl, key.ngr, key.ter, key.nlpu, key.podr});

    IniFile ini = selectionFile();
    ini.writeString(section, "Tables", tables.join(u','));
    ini.writeString(section, "Raz", sectionItems.join(u','));
    ini.writeString(section, "LPU", nodeItems.join(u','));
    ini.save();
}

} // namespace exchange
