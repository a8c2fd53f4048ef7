/*
 * Puts TWordDocument behind the FormDocument interface, so that a template can be filled through
 * the same calls as other kinds of form document.
 */
#pragma once

#include "office/form_print/form_document.h"
#include "office/form_print/word_document.h"

/// A .dotx template as a document to fill.
class WordFormDocument : public FormDocument
{
public:
    explicit WordFormDocument(const QString& templatePath)
        : m_document(templatePath)
    {
    }

    TWordDocument& document() { return m_document; }

    QString takeLastParagraph() override { return m_document.LastParagraph(); }
    int tableCount() override { return m_document.TableCount(); }
    std::unique_ptr<FormTable> table(int index) override;
    bool contains(const QString& text) override { return m_document.Find(text); }
    void replace(const QString& search, const QString& replacement, bool all) override
    {
        m_document.ReplaceText(search, replacement, all);
    }
    void replaceFirst(const QHash<QString, QString>& replacements) override
    {
        // Replacing erases the entries it finds, so it works on a copy and the caller's hash stays
        // whole. Placeholders that were not found are not reported.
        auto pending = replacements;
        m_document.replaceFirstOccurrences(pending);
    }

private:
    TWordDocument m_document;
};
