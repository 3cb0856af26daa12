/*
 * Fetches the remote configuration, activates it and answers typed reads from it. `FetchComplete`
 * judges a finished fetch by the service's status, and on success `FetchAndActivateAsync`
 * activates the values, replaces the key set and passes one switch to the main thread. The getters
 * that read the service go through `ValueOf`, which asks the key set first, and fall back to the
 * caller's default. The key set is never changed in place: a new one is built and its pointer
 * swapped atomically, so threads can read during a reload.
 */
#include "core/remote/RemoteConfigController.h"

#include "core/root/GameController.h"
#include "foundations/constants/QuentaConfig.h"
#include "foundations/threads/SubThreadController.h"
#include "services/RemoteConfigService.h"

#include <charconv>

namespace velmora {
namespace {

constexpr TimeSpan FetchCacheExpiration = TimeSpan::FromHours(6);

// Starts with an empty set and is only ever given real sets, so readers may use the loaded pointer
// without a null test. A reader's shared pointer also keeps its set alive when another thread
// swaps in a new one.
std::atomic<std::shared_ptr<const RemoteConfigController::KeySet>>& Keys()
{
    static std::atomic<std::shared_ptr<const RemoteConfigController::KeySet>> keys{
        std::make_shared<const RemoteConfigController::KeySet>()};
    return keys;
}

std::string_view Trim(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    // Text made only of blanks must leave here, since `substr` throws for a start of `npos`.
    if (first == std::string_view::npos) {
        return {};
    }
    // For "  42 " the first character kept is at 2 and the last at 3, which gives a length of 2.
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::string Describe(RemoteConfigService::FetchInfo info)
{
    return info.fetchTime.ToLocalTime().Format();
}

void FetchAndActivateAsync(const RemoteConfigService::Outcome& fetchTask)
{
    RemoteConfigService::Instance().FetchAndActivate([fetchTask](bool /*activated*/, const std::string& error) {
        if (!error.empty()) {
            Log::Error("Fetch and activate failed: {}", error);
            return;
        }
        // The way here depends on the service's status, not on this outcome, so a faulted or
        // cancelled outcome can still arrive. The key set then stays as it was.
        if (!fetchTask.faulted && !fetchTask.cancelled) {
            RemoteConfigController::ReloadQuentaKeys();
        }
        // Set after the reload, so a thread that sees the flag raised by this path also finds the
        // new key set.
        RemoteConfigController::isFetchDone = true;
        // Read after the reload so that a key that has just arrived counts. Only the resulting
        // value travels to the main thread, where the controller is changed.
        const bool checkInternet = RemoteConfigController::GetBoolConfig(QuentaConfig::CHECK_INTERNET, false);
        // A failure to queue the work is caught here so that it does not escape into the service's
        // callback. The key set and the flag are already in place by then.
        try {
            SubThreadController::RunOnMainThread({Owner::WholeRun(), [checkInternet] {
                                                      if (GameController::Instance) {
                                                          GameController::Instance->checkInternet = checkInternet;
                                                      }
                                                  }});
        } catch (const std::exception& error) {
            Log::Warning("The offline notice's switch cannot be set: {}", error.what());
        }
        Log::Info("Remote data loaded and ready (last fetch time {}).",
                  Describe(RemoteConfigService::Instance().Info()));
    });
}

// Reports the outcome, then acts on the service's status, and both steps can raise `isFetchDone`.
// For a good outcome with status `Success` it is left to the activation, because the new keys are
// not in use yet.
void FetchComplete(const RemoteConfigService::Outcome& fetchTask)
{
    if (fetchTask.cancelled) {
        Log::Info("Fetch canceled.");
        RemoteConfigController::isFetchDone = true;
    } else if (fetchTask.faulted) {
        Log::Info("Fetch encountered an error.");
        RemoteConfigController::isFetchDone = true;
    } else {
        Log::Info("Fetch completed successfully!");
    }
    const auto info = RemoteConfigService::Instance().Info();
    switch (info.status) {
    case RemoteConfigService::FetchStatus::Pending:
        Log::Info("Latest Fetch call still pending.");
        RemoteConfigController::isFetchDone = true;
        break;
    case RemoteConfigService::FetchStatus::Failure:
        if (info.reason == RemoteConfigService::FailureReason::Throttled) {
            Log::Info("Fetch throttled until {}", info.throttledEndTime.ToLocalTime().Format());
        } else if (info.reason == RemoteConfigService::FailureReason::Error) {
            Log::Info("Fetch failed for unknown reason");
        }
        RemoteConfigController::isFetchDone = true;
        break;
    case RemoteConfigService::FetchStatus::Success:
        FetchAndActivateAsync(fetchTask);
        break;
    case RemoteConfigService::FetchStatus::NoFetchYet:
        break;
    }
}

std::shared_future<void> Fetch(TimeSpan expiration)
{
    // The promise is shared with the callback, which may run after this function has returned.
    auto task = std::make_shared<std::promise<void>>();
    std::shared_future<void> future = task->get_future().share();
    RemoteConfigService::Instance().Fetch(expiration, [task](const RemoteConfigService::Outcome& outcome) {
        FetchComplete(outcome);
        // Fulfilled after `FetchComplete`, so a waiter finds the outcome handled. The service has
        // to call back just once, as a second `set_value` throws.
        task->set_value();
    });
    return future;
}

} // namespace

namespace RemoteText {

std::optional<int> ParseInt(std::string_view text)
{
    text = Trim(text);
    // `from_chars` does not accept a leading plus, so it is removed by hand. The second sign test
    // then refuses "+-5", which would otherwise read as -5.
    if (text.starts_with('+')) {
        text.remove_prefix(1);
        if (text.starts_with('-') || text.starts_with('+')) {
            return std::nullopt;
        }
    }
    int value = 0;
    const auto* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The number must use up the whole text: "12a" stops at the letter and gives nothing, as does
    // "3000000000", which does not fit a 32-bit `int`.
    return error == std::errc() && stop == end && !text.empty() ? std::optional(value) : std::nullopt;
}

std::optional<float> ParseFloat(std::string_view text)
{
    text = Trim(text);
    if (text.starts_with('+')) {
        text.remove_prefix(1);
    }
    float value = 0;
    const auto* end = text.data() + text.size();
    // The general format takes plain and exponent notation, so "+1.5e2" gives 150. "1,5" stops at
    // the comma and is refused.
    const auto [stop, error] = std::from_chars(text.data(), end, value, std::chars_format::general);
    return error == std::errc() && stop == end && !text.empty() ? std::optional(value) : std::nullopt;
}

} // namespace RemoteText

std::optional<std::string> RemoteConfigController::ValueOf(const std::string& key)
{
    // A key outside the set counts as absent without asking the service. A known key with empty
    // text still gives a value, so `GetStringConfig` returns the empty text and not the default.
    if (!Keys().load()->contains(key)) {
        return std::nullopt;
    }
    return RemoteConfigService::Instance().GetValue(key);
}

std::string RemoteConfigController::GetStringConfig(const std::string& key, const std::string& defaultValue)
{
    return ValueOf(key).value_or(defaultValue);
}

bool RemoteConfigController::GetBoolConfig(const std::string& key, bool defaultValue)
{
    const auto text = ValueOf(key);
    return text ? ReadRemoteBool(*text).value_or(defaultValue) : defaultValue;
}

float RemoteConfigController::GetFloatConfig(const std::string& key, float defaultValue)
{
    const auto text = ValueOf(key);
    return text ? RemoteText::ParseFloat(*text).value_or(defaultValue) : defaultValue;
}

int RemoteConfigController::GetIntConfig(const std::string& key, int defaultValue)
{
    const auto text = ValueOf(key);
    // The default covers both a missing key and unreadable text: " 7 " gives 7, while "7.5" gives
    // the default.
    return text ? RemoteText::ParseInt(*text).value_or(defaultValue) : defaultValue;
}

void RemoteConfigController::RemoteConfigQuentaInit()
{
    // `exchange` returns the old value, so only the first caller enters, even when several threads
    // arrive together.
    if (!isInit.exchange(true)) {
        InitSuccess = true;
        Log::Info("RemoteConfig configured and ready!");
    }
}

std::shared_future<void> RemoteConfigController::FetchData()
{
    Log::Info("Fetching data...");
    return Fetch(FetchCacheExpiration);
}

void RemoteConfigController::FetchDataNow()
{
    Log::Info("Fetching data Now...");
    // Dropping the future does not block, since it comes from a promise and not from `std::async`.
    std::ignore = Fetch(TimeSpan());
}

void RemoteConfigController::ReloadQuentaKeys()
{
    // Reads the active configuration, so it has to run after the activation to pick up new keys.
    const auto keys = RemoteConfigService::Instance().ActiveKeys();
    Keys().store(std::make_shared<const KeySet>(keys.begin(), keys.end()));
}

void RemoteConfigController::ForgetKeys()
{
    // Stores an empty set rather than a null pointer, because `ValueOf` uses the pointer untested.
    Keys().store(std::make_shared<const KeySet>());
}

void RemoteConfigController::DebugLog(const std::string& text)
{
    Log::Info("{}", text);
}

std::shared_ptr<const RemoteConfigController::KeySet> RemoteConfigController::QuentaRemoteKeys()
{
    // The caller gets a snapshot that later reloads do not change, and has to ask again to see new
    // keys.
    return Keys().load();
}

// The four `Tallix` getters here ignore the key and the key set, so a fetch never changes what
// they return.
std::string RemoteConfigController::TallixStringConfig(const std::string& /*key*/, const std::string& defaultValue)
{
    return defaultValue;
}

int RemoteConfigController::TallixIntConfig(const std::string& /*key*/, int defaultVal)
{
    return defaultVal;
}

float RemoteConfigController::TallixFloatConfig(const std::string& /*key*/, float defaultVal)
{
    return defaultVal;
}

bool RemoteConfigController::TallixBoolConfig(const std::string& /*key*/, bool defaultVal)
{
    return defaultVal;
}

} // namespace velmora
