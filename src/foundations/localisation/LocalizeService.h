#pragma once

#include "foundations/singletons/SingletonClass.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

/// Reads each language from a table of its own, and starts a new player in the device's language.
class LocalizeService : public IService {
public:
    std::vector<std::string> SupportedLanguage{"English",    "Arabic",  "Chinese",  "French",  "German",
                                               "Indonesian", "Italian", "Japanese", "Korean",  "Portuguese",
                                               "Russian",    "Spanish", "Thai",     "Turkish", "Vietnamese"};

    void Init() override;
    /// Nothing for a language that has no table.
    static std::optional<std::string> LoadFunction(std::string_view mode);
};

} // namespace velmora
