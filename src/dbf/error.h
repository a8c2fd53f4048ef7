#pragma once

#include <QString>

#include <stdexcept>

namespace dbf {

/// Every failure of the engine. The message is fit for the user; those of a table begin with its file's name.
class Error : public std::runtime_error
{
public:
    explicit Error(const QString& message)
        : std::runtime_error(message.toStdString())
    {
    }
};

} // namespace dbf
