#pragma once

#include <QString>

#include <functional>
#include <utility>

namespace maintenance {

enum class ReplaceAnswer { Cancel = 2, Yes = 6, Skip = 7, YesToAll = 14 };

/// Asks whether the rows that a key already has may be replaced. Windows pass TConfirmSaveDlg::ask.
using AskToReplace = std::function<ReplaceAnswer(const QString& text)>;

/// That question for the length of one run: after "yes to all" it answers by itself.
class ReplaceQuestion
{
public:
    explicit ReplaceQuestion(AskToReplace ask)
        : m_ask(std::move(ask))
    {
    }

    bool isSettled() const { return m_answer == ReplaceAnswer::YesToAll; }

    ReplaceAnswer ask(const QString& text)
    {
        if (!isSettled())
            m_answer = m_ask(text);
        return m_answer;
    }

private:
    AskToReplace m_ask;
    ReplaceAnswer m_answer = ReplaceAnswer::Skip;
};

} // namespace maintenance
