#include "content/levels/ConfigController.h"
#include "content/levels/LevelPackRuntime.h"
#include "core/saves/SaveController.h"

#include <stdexcept>

/// A level pack and a level-completion document, as a server or a damaged disk may hand them over.
extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size)
{
    using namespace velmora;
    const std::string_view text(bytes, size);
    if (const auto json = Json::Parse(text)) {
        try {
            const auto pack = GameLevelPack::FromJson(*json);
            for (const auto& level : ConfigController::ToLevelList(pack, LevelType::Normal)) {
                (void)level.ToJson().Dump();
            }
        } catch (const std::invalid_argument&) {
            // Refused as a catalogue.
        }
        using Config = LevelConfigRuntime<LevelPackRuntimeAdditionalData, LevelConfigRuntimeAdditionalData>;
        try {
            (void)Config::FromJson(*json).ToString();
        } catch (const std::invalid_argument&) {
        }
    }
    if (const auto document = SaveController::SaveData::FromText(text)) {
        // What is read must write back as a document that reads the same.
        const auto again = SaveController::SaveData::FromText(document->ToText());
        if (!again || again->ToText() != document->ToText()) {
            __builtin_trap();
        }
    }
    return 0;
}
