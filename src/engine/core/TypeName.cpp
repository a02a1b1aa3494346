/*
 * Turns a mangled type name into the bare class name by demangling it and cutting everything up to
 * the last "::" outside template arguments.
 */
#include "engine/core/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace engine {

std::string ShortTypeNameFromMangled(const char* mangled) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so free has to release it.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string full = (status == 0 && demangled) ? demangled.get() : mangled;
    // Strip the namespaces of the outermost name, leaving template arguments as they are.
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < full.size(); ++i) {
        const char c = full[i];
        if (c == '<') ++depth;
        else if (c == '>') --depth;
        else if (depth == 0 && c == ':' && i + 1 < full.size() && full[i + 1] == ':') {
            // "infield::Foo<a::B>" gives start 9 and so "Foo<a::B>"; the inner "::" sits at depth
            // 1.
            start = i + 2;
            ++i;
        }
    }
    return full.substr(start);
}

} // namespace engine
