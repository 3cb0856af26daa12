#pragma once

#include "content/cache/StaticController.h"
#include "content/levels/LevelPackRuntime.h"
#include "engine/scene/Routine.h"

#include <future>
#include <map>
#include <optional>
#include <string>

namespace velmora {

/// The level system's own loader: a configuration from the content cache, then every pack that it names, one at a
/// time, kept in memory by pack id. The game loads its catalogue through `ConfigController` instead. Main thread only.
template <class TLevelAD, class TLevelPackAD, class TLevelConfigAD>
    requires std::derived_from<TLevelAD, ILevelRuntimeAdditionalData> &&
             std::derived_from<TLevelPackAD, ILevelPackRuntimeAdditionalData> &&
             std::derived_from<TLevelConfigAD, ILevelConfigRuntimeAdditionalData>
class LevelSystemConnector {
public:
    using Config = LevelConfigRuntime<TLevelPackAD, TLevelConfigAD>;
    using Pack = LevelPackRuntime<TLevelAD, TLevelPackAD>;

    explicit LevelSystemConnector(std::string key) : _key(std::move(key)) {}

    /// Fails with the first load that fails; the packs fetched before it stay. A new call replaces what it fetches
    /// again, and keeps packs that a newer configuration no longer names. Ends with the connector.
    std::future<void> FetchAllConfig()
    {
        const auto done = std::make_shared<std::promise<void>>();
        StartRoutine(owner, FetchAll(done));
        return done->get_future();
    }

    /// Null for a pack that was not fetched.
    const Pack* GetLevelPack(const std::string& key) const
    {
        const auto found = _levelPacks.find(key);
        return found == _levelPacks.end() ? nullptr : &found->second;
    }

    const std::optional<Config>& LevelConfig() const { return _levelConfig; }

private:
    template <class T>
    static Routine Await(std::future<T> task, std::shared_ptr<std::optional<T>> result)
    {
        co_await WaitUntil([&task] { return task.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
        result->emplace(task.get());
    }

    Routine FetchLevelConfig()
    {
        const auto config = std::make_shared<std::optional<Config>>();
        co_await Await(StaticController::Instance()->template LoadJsonAsync<Config>(_key), config);
        _levelConfig = std::move(*config);
    }

    Routine FetchLevelPack(std::string key)
    {
        const auto pack = std::make_shared<std::optional<Pack>>();
        co_await Await(StaticController::Instance()->template LoadJsonAsync<Pack>(key), pack);
        _levelPacks.insert_or_assign(key, std::move(**pack));
    }

    Routine FetchAll(std::shared_ptr<std::promise<void>> done)
    {
        try {
            co_await FetchLevelConfig();
            if (_levelConfig && _levelConfig->Elements()) {
                for (const auto& [name, entry] : *_levelConfig->Elements()) {
                    co_await FetchLevelPack(entry.LevelPack.ToString());
                }
            }
            done->set_value();
        } catch (...) {
            done->set_exception(std::current_exception());
        }
    }

    std::string _key;
    std::optional<Config> _levelConfig;
    std::map<std::string, Pack> _levelPacks;
    Owner owner;
};

/// The level system's holder, which holds nothing but its own instance.
class LevelSystemController {
public:
    static LevelSystemController& Singleton()
    {
        static LevelSystemController instance;
        return instance;
    }
};

} // namespace velmora
