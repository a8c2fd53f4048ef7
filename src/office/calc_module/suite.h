#pragma once

#include "office/calc_module/uno.h"
#include "office/drivers/calc_link.h"

#include <com/sun/star/frame/XDesktop2.hpp>
#include <com/sun/star/uno/XComponentContext.hpp>

namespace office::uno {

/// The connection to our instance of LibreOffice, over a named pipe.
class Suite
{
public:
    /// Connects, starting the instance when it is not running. Throws when it does not answer in time. The instance
    /// is ended with the program, unless it still shows a document.
    static Suite& at(const SuiteLocation& location);

    /// A hidden, untitled document made from the file or the factory at the URL, with its macros off.
    Reference<css::lang::XComponent> load(const QString& url) const;
    const Reference<css::uno::XComponentContext>& context() const { return m_context; }

private:
    void connect(const SuiteLocation& location);
    bool isAlive() const;
    void release();

    QString m_profile;
    Reference<css::uno::XComponentContext> m_context;
    Reference<css::frame::XDesktop2> m_desktop;
};

} // namespace office::uno
