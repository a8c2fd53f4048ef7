/*
 * Reads .ts files into a flat list of messages and runs the script that brings such files up to
 * date. The reader goes through the XML once: a message element adds an entry, and the elements
 * inside it fill the last entry.
 */
#include "translations/translation_file.h"

#include <QFile>
#include <QProcess>
#include <QXmlStreamReader>
#include <stdexcept>

namespace {

/// The text of the element at hand, whose control characters stand as <byte value="xd"/>.
QString elementText(QXmlStreamReader& xml)
{
    QString text;
    // The reader stands on the start tag, hence depth 1; the loop ends at the matching end tag,
    // with nested elements consumed.
    for (int depth = 1; depth > 0 && !xml.atEnd();) {
        switch (xml.readNext()) {
        case QXmlStreamReader::Characters:
            text += xml.text();
            break;
        case QXmlStreamReader::StartElement: {
            ++depth;
            // A leading x means hexadecimal: "xd" gives 13, a carriage return, as "13" would.
            const QStringView value = xml.attributes().value("value");
            if (xml.name() == u"byte")
                text += QChar(value.startsWith(u'x') ? value.sliced(1).toInt(nullptr, 16) : value.toInt());
            break;
        }
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    return text;
}

} // namespace

QList<TranslatedMessage> readTranslationFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    QXmlStreamReader xml(&file);
    QList<TranslatedMessage> messages;
    QString context;
    bool plural = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            // The context's name precedes its messages, so it holds until the next name is read.
            messages.append({.context = context});
            plural = xml.attributes().value("numerus") == u"yes";
        } else if (xml.name() == u"source") {
            messages.last().source = elementText(xml);
        } else if (xml.name() == u"comment") {
            messages.last().comment = elementText(xml);
        } else if (xml.name() == u"translation") {
            // A finished translation carries no type attribute.
            messages.last().finished = xml.attributes().value("type").isEmpty();
            // The forms of a plural message are child elements. Reading the text here would
            // swallow them and join them into one, so they are left to the numerusform branch.
            if (!plural)
                messages.last().translations << elementText(xml);
        } else if (xml.name() == u"numerusform") {
            messages.last().translations << elementText(xml);
        }
    }
    // Malformed XML also ends the loop, so without this check a broken file would pass for a short
    // one.
    if (xml.hasError())
        throw std::runtime_error(path.toStdString() + ": " + xml.errorString().toStdString());
    return messages;
}

void updateTranslations(const QString& folder, const QStringList& languages)
{
    QProcess update;
    // lupdate warns of classes without Q_OBJECT whose texts it files under the class all the same.
    update.setProcessChannelMode(QProcess::ForwardedOutputChannel);
    update.start(sourceFolder() + "/scripts/update-translations", QStringList{"--folder", folder} + languages);
    // The wait also fails when the script cannot be started, or runs longer than two minutes.
    if (!update.waitForFinished(120'000) || update.exitStatus() != QProcess::NormalExit || update.exitCode() != 0)
        throw std::runtime_error("the update of the translations failed: "
                                 + update.readAllStandardError().toStdString());
}

QString sourceFolder()
{
    return QStringLiteral(ZENTRAV_SOURCE_DIR);
}
