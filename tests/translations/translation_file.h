#pragma once

#include <QList>
#include <QString>
#include <QStringList>

/// One message of a translation file as lupdate writes it.
struct TranslatedMessage
{
    QString context;
    QString source;
    QString comment;
    /// One form, or one for each plural form.
    QStringList translations;
    bool finished = false;
};

/// The messages of a .ts file. Throws when it cannot be read.
QList<TranslatedMessage> readTranslationFile(const QString& path);

/// Runs the project's update of the translation files over src/ on the files of that folder.
void updateTranslations(const QString& folder, const QStringList& languages);

/// The checkout, whose src/ and translations/ the tests read.
QString sourceFolder();
