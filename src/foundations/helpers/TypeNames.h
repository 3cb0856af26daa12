#pragma once

#include <string>
#include <typeinfo>

namespace velmora {

/// A type's name as its source spells it, namespaces included: "velmora::SettingsBox".
std::string FullTypeName(const std::type_info& type);
/// The same without the namespaces: "SettingsBox".
std::string ShortTypeName(const std::type_info& type);

} // namespace velmora
