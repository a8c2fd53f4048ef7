/*
 * Words the question about records already present at the target, and remembers an answer that is
 * meant for all later conflicts. The caller passes resolve() a function that builds the question,
 * and the resolver puts it through the AskConflict it was made with.
 */
#include "exchange/common/conflict.h"

#include <QObject>

namespace exchange {

namespace {

// Multi-argument arg() fills the places in one pass, so a "%1" inside a file name is left alone.
// The singular verb suits the heading of one table or row, the plural one the records.
ConflictQuestion compose(const QString& holder, const QString& name, ConflictQuestion::Subject subject,
                         const QString& line, const QString& singularVerb, const QString& pluralVerb)
{
    const QString heading =
        subject == ConflictQuestion::Subject::Table ? QObject::tr("Таблиця, що %1:") : QObject::tr("Рядок, що %1:");
    return {QObject::tr("%1 \"%2\" вже містить записи, ключові реквізити яких,\nспівпадають з даними, що %3!")
                .arg(holder, name, pluralVerb),
            heading.arg(singularVerb), line, QObject::tr("Замінити існуючі записи даними, що %1?").arg(pluralVerb)};
}

} // namespace

ConflictQuestion ConflictQuestion::onExport(const QString& fileName, Subject subject, const QString& line)
{
    return compose(QObject::tr("Файл"), fileName, subject, line, QObject::tr("експортується"),
                   QObject::tr("експортуються"));
}

ConflictQuestion ConflictQuestion::onImport(const QString& table, Subject subject, const QString& line)
{
    return compose(QObject::tr("Таблиця"), table, subject, line, QObject::tr("імпортується"),
                   QObject::tr("імпортуються"));
}

ConflictResolver::ConflictResolver(AskConflict ask)
    : m_ask(std::move(ask))
{
}

ConflictAnswer ConflictResolver::resolve(const std::function<ConflictQuestion()>& describe)
{
    if (m_answerForAll)
        return *m_answerForAll;

    const ConflictAnswer answer = m_ask(describe());
    // An answer for all is kept in its plain form: ReplaceAll is stored and returned as Replace,
    // so callers never have to handle it. Cancel is not remembered, and a later call would ask
    // again.
    if (answer == ConflictAnswer::ReplaceAll)
        m_answerForAll = ConflictAnswer::Replace;
    else if (answer == ConflictAnswer::SkipAll)
        m_answerForAll = ConflictAnswer::Skip;
    return m_answerForAll.value_or(answer);
}

} // namespace exchange
