/*
 * Times an echo to a configured address in a repeating routine, stores the result in the static
 * PingMs and writes it to a text when there is one. CorvelErrorCodes::GetErrorCode reads PingMs,
 * so it is kept up to date even without a text. Only the first panel survives scene changes.
 */
#include "online/gameserver/PingPanel.h"

#include "core/config/Config.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "online/gameserver/VSocket.h"
#include "platform/Device.h"
#include "platform/Ping.h"
#include "services/Settings.h"

#include <fmt/format.h>

namespace velmora {

std::string PingPanel::Line(int milliseconds) const
{
    return fmt::format("{} ms-{}{}.{}", milliseconds, _osName, _version, segment_id);
}

void PingPanel::OnCreate()
{
    if (_instance && _instance.Get() != this) {
        // A second panel removes itself and leaves _instance as it was.
        Object().DestroyNow();
        return;
    }
    _instance = this;
    Object().KeepAcrossScenes();
}

void PingPanel::Start()
{
    _version = Config::versionCode;
    _osName = "A.";
    VSocket::OnLoginSuccess.AsStream().Subscribe({this, [this](const Unit&) { LoginSuccessEvent(); }});
    if (!_routine.IsRunning()) {
        _routine = StartRoutine(Pinging());
    }
}

void PingPanel::LoginSuccessEvent()
{
    // Stopping first keeps two loops from writing PingMs; the restart also revives a loop that
    // ended when the network went.
    _routine.Stop();
    _routine = StartRoutine(Pinging());
}

Routine PingPanel::Pinging()
{
    co_await WaitSeconds(Interval);
    while (true) {
        newPing = StartPing(Settings::Current().pingAddress);
        while (!newPing->IsDone()) {
            PingMs = -1;
            if (!Device::Current().IsNetworkReachable()) {
                if (infoText) {
                    infoText->SetText(Line(-1));
                }
                co_return;
            }
            co_await NextFrame();
        }
        // A failed echo counts as no answer, as a lost network does.
        PingMs = newPing->Milliseconds().value_or(-1);
        if (infoText) {
            infoText->SetText(Line(PingMs));
        }
        co_await WaitSeconds(Interval);
    }
}

} // namespace velmora
