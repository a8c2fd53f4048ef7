#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace exchange {

enum class ConflictAnswer { Cancel = 2, Replace = 6, Skip = 7, SkipAll = 13, ReplaceAll = 14 };

/// The texts of the question about records whose key is already present at the target.
struct ConflictQuestion
{
    /// What the shown line stands for.
    enum class Subject { Table, Row };

    static ConflictQuestion onExport(const QString& fileName, Subject subject, const QString& line);
    static ConflictQuestion onImport(const QString& table, Subject subject, const QString& line);

    QString info;
    QString lineHeading;
    QString line;
    QString question;
    bool offersAnswerForAll = true;
};

using AskConflict = std::function<ConflictAnswer(const ConflictQuestion&)>;

/// Puts conflicts to the user until an answer is given for all of them. Make a new one to forget that answer.
class ConflictResolver
{
public:
    explicit ConflictResolver(AskConflict ask);

    /// Replace, Skip or Cancel. `describe` is called only when the user is really asked.
    ConflictAnswer resolve(const std::function<ConflictQuestion()>& describe);
    /// Whether the user has told to replace everything in the way, so that nothing more is asked.
    bool replacesAll() const { return m_answerForAll == ConflictAnswer::Replace; }

private:
    AskConflict m_ask;
    std::optional<ConflictAnswer> m_answerForAll;
};

} // namespace exchange
