#include "foundations/helpers/TypeNames.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace velmora {

std::string FullTypeName(const std::type_info& type)
{
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                           &std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

std::string ShortTypeName(const std::type_info& type)
{
    auto name = FullTypeName(type);
    // Only the scope before the type's own name goes; the arguments of a template keep theirs.
    const auto end = name.find('<');
    if (const auto colons = name.rfind("::", end); colons != std::string::npos) {
        name.erase(0, colons + 2);
    }
    return name;
}

} // namespace velmora
