#include "exchange/data/user_requisites.h"

#include "core/folders.h"
#include "core/messages.h"
#include "platform/files/file_io.h"
#include "platform/files/ini_file.h"

#include <QObject>
#include <QRegularExpression>

#include <algorithm>

namespace exchange {

namespace {

constexpr std::array levelKeys = {"Obl", "Gr", "Ter", "LPU"};

IniFile requisitesFile()
{
    return IniFile(GetFormStorageIniFileName("TrevaskExportProperties"));
}

/// The new codes end with the facility's; the sub-division stays.
DataFile::Codes recoded(const ReportKey& key, const QList<double>& target)
{
    DataFile::Codes codes = DataFile::codesOf(key);
    std::ranges::copy_backward(target, codes.end() - 1);
    return codes;
}

std::optional<Recoding> askWithFixedCodes(const UserRequisites& requisites, const Confirm& confirm)
{
    QString text =
        QObject::tr("По даній команді, наявні реквізити експортованих таблиць, будуть замінені на наступні:") + u'\n';
    QList<double> target;
    for (const auto& level : requisites.levels) {
        text +=
            QString("\n%1   %2   %3")
                .arg(UserRequisites::captions()[target.size()], QString::number(level.code, 'g', 15), level.comment);
        target << level.code;
    }
    if (!confirm(text))
        return {};
    return [target](const ReportKey& key) { return recoded(key, target); };
}

} // namespace

UserRequisites UserRequisites::load()
{
    const IniFile ini = requisitesFile();
    UserRequisites requisites{.FromFile = ini.readBool("Prop", "FromFile")};
    for (size_t i = 0; i < levelKeys.size(); ++i)
        requisites.levels[i] = {ini.readFloat("Prop", levelKeys[i]), ini.readString("Com", levelKeys[i])};
    return requisites;
}

void UserRequisites::save() const
{
    IniFile ini = requisitesFile();
    for (size_t i = 0; i < levelKeys.size(); ++i) {
        ini.writeString("Prop", levelKeys[i], QString::number(levels[i].code, 'g', 15));
        ini.writeString("Com", levelKeys[i], levels[i].comment);
    }
    ini.writeBool("Prop", "FromFile", FromFile);
    ini.save();
}

std::array<QString, 4> UserRequisites::captions()
{
    return {QObject::tr("Область:"), QObject::tr("Група:"), QObject::tr("Територія:"), QObject::tr("ЛПЗ:")};
}

QString RecodeList::fileName()
{
    return GetAppDir() + "ReCodeLPZ.txt";
}

RecodeList::RecodeList(const QStringList& lines)
{
    static const QRegularExpression rule(
        R"(^(?|((?:\d+,){3}\d+)-((?:\d+,){3}\d+)|((?:\d+,){4}\d+)-((?:\d+,){4}\d+))$)");
    for (const QString& line : lines) {
        const QString text = line.simplified().remove(u' ');
        if (text.isEmpty() || text.startsWith(u'#'))
            continue;

        const auto match = rule.match(text);
        if (!match.hasMatch()) {
            m_erroneous << line;
        } else if (auto& target = m_targets[match.captured(1)]; target.isEmpty()) {
            for (const QString& code : match.captured(2).split(u','))
                target << code.toDouble();
        }
    }
}

DataFile::Codes RecodeList::codesFor(const ReportKey& key) const
{
    const QString facility = QString("%1,%2,%3,%4").arg(key.obl).arg(key.ngr).arg(key.ter).arg(key.nlpu);
    return recoded(key, m_targets.value(QString::number(key.roz) + u',' + facility, m_targets.value(facility)));
}

RecodingDialogue::RecodingDialogue(Confirm confirm)
    : m_confirm(std::move(confirm))
{
}

std::optional<Recoding> RecodingDialogue::askForTable()
{
    if (m_givenUp)
        return &DataFile::codesOf;
    const auto requisites = UserRequisites::load();
    return requisites.FromFile ? askWithList() : askWithFixedCodes(requisites, m_confirm);
}

std::optional<Recoding> RecodingDialogue::askWithList()
{
    const QString path = RecodeList::fileName();
    if (!fileExists(path)) {
        m_givenUp =
            m_confirm(QObject::tr("Файл:\n%1\nвідсутній!\nЕкспорт пройде без перекодування. Продовжити?").arg(path));
        return m_givenUp ? askForTable() : std::nullopt;
    }

    const RecodeList list(readLines(path));
    if (!list.erroneousLines().isEmpty())
        Msg_Dlg(QObject::tr("У файлі з налаштуваннями перекодування (ReCodeLPZ.txt) містяться помилкові рядки:")
                    + "\n\n" + list.erroneousLines().join(u'\n') + u'\n',
                MessageKind::Question, {Answer::Ok}, Answer::Ok);
    return [list](const ReportKey& key) { return list.codesFor(key); };
}

} // namespace exchange
