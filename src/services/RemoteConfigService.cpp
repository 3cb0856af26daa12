#include "services/RemoteConfigService.h"

#include "engine/assets/Json.h"
#include "platform/BackgroundWork.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Web.h"
#include "services/ServiceAddress.h"

#include <algorithm>
#include <cctype>

namespace velmora {
namespace {

constexpr char FolderName[] = "remote-config";
constexpr char FetchedName[] = "fetched.json";
constexpr char ActiveName[] = "active.json";
constexpr char ConfigPath[] = "/api/remote-config";
constexpr int TooManyRequests = 429;
constexpr std::uint64_t MaxConfigBytes = std::uint64_t{1} << 20;

std::unique_ptr<RemoteConfigService>& TheService()
{
    static std::unique_ptr<RemoteConfigService> service;
    return service;
}

Files::Path FolderPath()
{
    return Device::Current().DataFolder() / FolderName;
}

DateTime UtcNow()
{
    return Device::Current().GetClock().UtcNow();
}

std::string TextOf(const Json& value)
{
    return value.IsString() ? value.AsString() : value.Dump();
}

} // namespace

std::optional<bool> ReadRemoteBool(std::string_view text)
{
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "true" || lower == "1" || lower == "yes" || lower == "on") {
        return true;
    }
    if (lower == "false" || lower == "0" || lower == "no" || lower == "off") {
        return false;
    }
    return std::nullopt;
}

RemoteConfigService& RemoteConfigService::Instance()
{
    auto& service = TheService();
    if (!service) {
        service.reset(new RemoteConfigService());
    }
    return *service;
}

void RemoteConfigService::Reset()
{
    TheService().reset();
}

void RemoteConfigService::Forget()
{
    Reset();
    for (const char* name : {FetchedName, ActiveName}) {
        if (const auto removed = Files::Remove(FolderPath() / name); !removed) {
            Log::Error("The remote configuration of another host cannot be removed: {}", removed.error);
        }
    }
}

RemoteConfigService::RemoteConfigService()
{
    Load();
}

void RemoteConfigService::Load()
{
    const auto read = [](const char* name) {
        Stored stored;
        const auto path = FolderPath() / name;
        const auto text = Files::Read(path);
        if (!text) {
            return stored;
        }
        const auto json = Json::Parse(*text);
        if (!json || !json->IsObject() || !(*json)["values"].IsObject()) {
            Log::Warning("The remote configuration kept in {} cannot be read; it is set aside", path.string());
            std::ignore = Files::SetAside(path);
            return stored;
        }
        for (const auto& [key, value] : (*json)["values"].Members()) {
            stored.values[key] = TextOf(value);
        }
        stored.fetchTime = DateTime::FromStoredText((*json)["fetchTime"].AsString()).value_or(DateTime());
        stored.present = true;
        return stored;
    };
    fetched = read(FetchedName);
    active = read(ActiveName);
    if (fetched.present) {
        info.status = FetchStatus::Success;
        info.fetchTime = fetched.fetchTime;
    }
}

bool RemoteConfigService::Persist(const std::string& name, const Stored& stored) const
{
    Json::Object values;
    for (const auto& [key, value] : stored.values) {
        values.emplace_back(key, value);
    }
    const Json document(Json::Object{{"fetchTime", stored.fetchTime.ToStoredText()}, {"values", std::move(values)}});
    if (const auto written = Files::Write(FolderPath() / name, document.Dump()); !written) {
        Log::Error("The remote configuration cannot be kept: {}", written.error);
        return false;
    }
    return true;
}

void RemoteConfigService::Fetch(TimeSpan cacheExpiration, std::function<void(Outcome)> done)
{
    enum class Way { Cached, Throttled, Request } way = Way::Request;
    {
        const std::scoped_lock guard(lock);
        const auto age = UtcNow() - fetched.fetchTime;
        if (fetched.present && age < cacheExpiration && age >= TimeSpan()) {
            info = {.status = FetchStatus::Success, .fetchTime = fetched.fetchTime};
            way = Way::Cached;
        } else if (info.reason == FailureReason::Throttled && UtcNow() < info.throttledEndTime) {
            info.status = FetchStatus::Failure;
            way = Way::Throttled;
        } else {
            info.status = FetchStatus::Pending;
        }
    }
    if (way == Way::Cached) {
        done({});
        return;
    }
    if (way == Way::Throttled) {
        done({.faulted = true, .error = "the host asked for a pause"});
        return;
    }
    const auto& address = ServiceAddress();
    if (address.empty()) {
        Receive(0, false, {}, "no service host is set", done);
        return;
    }
    HttpRequest request{
        .url = address + ConfigPath, .maxBytes = MaxConfigBytes, .timeout = RequestTimeout, .staysOnHost = true};
    // The transfer may finish before `Send` returns, so the callback reaches it through a slot that both threads
    // share. The slot is weak, since the transfer owns the callback.
    struct Slot {
        std::mutex lock;
        std::weak_ptr<WebTransfer> transfer;
    };
    auto slot = std::make_shared<Slot>();
    auto once = std::make_shared<std::once_flag>();
    // Counted as work until its answer has been handled, so that a virtual clock waits for the activation too.
    auto work = std::make_shared<std::optional<BackgroundWork>>(std::in_place);
    auto finish = [this, once, done, work](WebTransfer& sent) {
        std::call_once(*once, [&] {
            auto& response = sent.Response();
            Receive(response.status, response.Succeeded(), response.body, response.error, done);
            work->reset();
        });
    };
    auto sent = Device::Current().GetWeb().Send(std::move(request), [slot, finish] {
        std::unique_lock guard(slot->lock);
        const auto running = slot->transfer.lock();
        guard.unlock();
        if (running) {
            finish(*running);
        }
    });
    {
        const std::scoped_lock guard(slot->lock);
        slot->transfer = sent;
    }
    if (sent->IsDone()) {
        finish(*sent);
    }
}

void RemoteConfigService::Receive(int status, bool succeeded, const std::string& body, const std::string& error,
                                  const std::function<void(Outcome)>& done)
{
    Outcome outcome;
    {
        const std::scoped_lock guard(lock);
        const auto json = succeeded ? Json::Parse(body) : std::nullopt;
        if (json && json->IsObject()) {
            fetched = {.fetchTime = UtcNow(), .present = true};
            for (const auto& [key, value] : json->Members()) {
                fetched.values[key] = TextOf(value);
            }
            Persist(FetchedName, fetched);
            info = {.status = FetchStatus::Success, .fetchTime = fetched.fetchTime};
        } else {
            info.status = FetchStatus::Failure;
            info.reason = status == TooManyRequests ? FailureReason::Throttled : FailureReason::Error;
            info.throttledEndTime = UtcNow() + ThrottlePause;
            outcome = {.faulted = true,
                       .error = succeeded ? std::string("the remote configuration is not a JSON object") : error};
        }
    }
    done(outcome);
}

void RemoteConfigService::FetchAndActivate(std::function<void(bool activated, std::string error)> done)
{
    Fetch(DefaultCacheExpiration, [this, done](const Outcome& outcome) {
        if (outcome.faulted || outcome.cancelled) {
            done(false, outcome.error);
            return;
        }
        done(Activate(), {});
    });
}

bool RemoteConfigService::Activate()
{
    const std::scoped_lock guard(lock);
    if (!fetched.present ||
        (active.present && active.values == fetched.values && active.fetchTime == fetched.fetchTime)) {
        return false;
    }
    active = fetched;
    Persist(ActiveName, active);
    return true;
}

std::vector<std::string> RemoteConfigService::ActiveKeys() const
{
    const std::scoped_lock guard(lock);
    std::vector<std::string> keys;
    keys.reserve(active.values.size());
    for (const auto& [key, value] : active.values) {
        keys.push_back(key);
    }
    return keys;
}

std::optional<std::string> RemoteConfigService::GetValue(const std::string& key) const
{
    const std::scoped_lock guard(lock);
    const auto found = active.values.find(key);
    return found == active.values.end() ? std::nullopt : std::optional(found->second);
}

RemoteConfigService::FetchInfo RemoteConfigService::Info() const
{
    const std::scoped_lock guard(lock);
    return info;
}

} // namespace velmora
