#pragma once

#include <QString>
#include <QStringList>

/// The languages of the interface, Ukrainian first: it is the language of the sources, and needs no file.
const QStringList& interfaceLanguages();

/// The folder translations/ of the program folder, which holds zentrav_<language>.qm and Qt's qtbase_<language>.qm.
QString translationsFolder();

/// Makes the texts of the program and of Qt's own dialogs speak the language, before any window or setting that
/// holds a text is made. A language without the program's own file keeps the whole interface Ukrainian, Qt's dialogs
/// included, with no word to the user; Qt's dialogs without their file speak Ukrainian. Files that the program writes
/// in the ANSI code page are written as UTF-8 with a signature in a language that the code page cannot spell. True
/// when the program's own translation was loaded.
bool installTranslations(const QString& language);

/// Whether the text is the source, or its translation into any of the interface languages: for a text that the
/// program stored in the language of its time and reads back in another.
bool isTranslationOf(const QString& text, const char* context, const char* source,
                     const char* disambiguation = nullptr);
