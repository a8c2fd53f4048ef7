#include "platform/files/exception_trace.h"

#include <QFileInfo>
#include <array>
#include <cstdlib>
#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <memory>
#include <typeinfo>

namespace {

struct Trace
{
    const void* exception = nullptr;
    std::array<void*, 40> frames{};
    int depth = 0;
};

// Cleaning up after one exception may throw and catch others, so the last few are kept.
thread_local std::array<Trace, 8> traces;
thread_local size_t nextTrace = 0;

QString demangled(const char* name)
{
    const std::unique_ptr<char, decltype(&std::free)> plain(abi::__cxa_demangle(name, nullptr, nullptr, nullptr),
                                                            &std::free);
    return QString::fromUtf8(plain ? plain.get() : name);
}

QString describe(void* frame)
{
    Dl_info info{};
    if (!dladdr(frame, &info))
        return "?";
    const auto offset = static_cast<char*>(frame) - static_cast<char*>(info.dli_fbase);
    const QString place = QFileInfo(info.dli_fname).fileName() + "+0x" + QString::number(offset, 16);
    return info.dli_sname ? place + u' ' + demangled(info.dli_sname) : place;
}

} // namespace

// The stack is gone by the time a handler runs. This takes the place of the runtime's function behind every
// `throw`, notes the stack and passes the exception on.
void throwWithTrace(void* exception, void* type, void (*destroy)(void*)) asm("__cxa_throw");

void throwWithTrace(void* exception, void* type, void (*destroy)(void*))
{
    static const auto runtimeThrow = reinterpret_cast<decltype(&throwWithTrace)>(dlsym(RTLD_NEXT, "__cxa_throw"));
    for (Trace& earlier : traces) {
        if (earlier.exception == exception)
            earlier.exception = nullptr;
    }
    Trace& trace = traces[nextTrace++ % traces.size()];
    trace.exception = exception;
    trace.depth = backtrace(trace.frames.data(), int(trace.frames.size()));
    runtimeThrow(exception, type, destroy);
}

QString exceptionClassName(const std::exception& error)
{
    return demangled(typeid(error).name());
}

QStringList stackListOf(const std::exception& error)
{
    QStringList lines;
    for (const Trace& trace : traces) {
        if (trace.exception == dynamic_cast<const void*>(&error)) {
            for (int frame = 1; frame < trace.depth; ++frame)
                lines << describe(trace.frames[frame]);
        }
    }
    return lines;
}
