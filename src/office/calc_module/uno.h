#pragma once

#include "platform/workbook/sheet.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/lang/DisposedException.hpp>
#include <com/sun/star/uno/Reference.hxx>
#include <stdexcept>

/// Short forms of what every call into the suite needs.
namespace office::uno {

using css::uno::Any;
using css::uno::Reference;
using css::uno::Sequence;

inline rtl::OUString toUno(const QString& text)
{
    return {reinterpret_cast<const sal_Unicode*>(text.utf16()), sal_Int32(text.size())};
}

inline QString fromUno(const rtl::OUString& text)
{
    return QStringView(text.getStr(), text.getLength()).toString();
}

inline QString fileUrl(const QString& path)
{
    return QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
}

/// Another interface of the same object; throws when it has none.
template <typename Interface, typename Object>
Reference<Interface> as(const Object& object)
{
    return Reference<Interface>(object, css::uno::UNO_QUERY_THROW);
}

template <typename Value>
css::beans::PropertyValue argument(const char* name, const Value& value)
{
    return {toUno(name), 0, Any(value), css::beans::PropertyState_DIRECT_VALUE};
}

inline Sequence<css::beans::PropertyValue> arguments(std::initializer_list<css::beans::PropertyValue> list)
{
    return {list.begin(), sal_Int32(list.size())};
}

/// The properties of an object.
class Properties
{
public:
    template <typename Object>
    explicit Properties(const Object& object)
        : m_set(as<css::beans::XPropertySet>(object))
    {
    }

    template <typename Value>
    Value get(const char* name) const
    {
        return m_set->getPropertyValue(toUno(name)).get<Value>();
    }

    template <typename Value>
    void set(const char* name, const Value& value) const
    {
        m_set->setPropertyValue(toUno(name), Any(value));
    }

private:
    Reference<css::beans::XPropertySet> m_set;
};

/// Runs `work` and turns the suite's exceptions, which the program does not know, into standard ones.
template <typename Work>
auto translated(const Work& work)
{
    try {
        return work();
    } catch (const css::lang::DisposedException&) {
        // The pipe has broken: the suite has ended or crashed, and every later call on this document would say so.
        throw WorkbookError(QObject::tr("LibreOffice не відповідає."));
    } catch (const css::uno::Exception& error) {
        throw std::runtime_error("LibreOffice: " + fromUno(error.Message).toStdString());
    }
}

} // namespace office::uno
