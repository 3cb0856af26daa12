#include "core/links/Links.h"

#include "core/effects/MoneyEffectController.h"
#include "engine/jobs/Jobs.h"
#include "foundations/localisation/Localization.h"
#include "platform/Device.h"
#include "services/Settings.h"

#include <string>

namespace velmora::Links {
namespace {

void SayNotOpened(Vec2 at)
{
    // The long form of the floating text: a browser that gives up does so a second or so after the tap, when the
    // player may already be looking elsewhere.
    if (MoneyEffectController::Instance) {
        MoneyEffectController::Instance->SpawnEffectText_FlyUp(at, Localization::Get(NotOpenedText), Color::White(),
                                                               false, false, nullptr);
    }
}

/// What the browser's watcher calls, on its own thread, when the browser gives up.
std::function<void()> SayLaterNotOpened(Vec2 at)
{
    const Action<> say(Owner::WholeRun(), [at] { SayNotOpened(at); });
    return [say] { Jobs::OnMainThread(say); };
}

bool Opened(bool opened, Vec2 at)
{
    if (!opened) {
        SayNotOpened(at);
    }
    return opened;
}

bool OpenAddressOrPage(const std::string& address, const char* page, Vec2 at)
{
    auto& device = Device::Current();
    return Opened(address.empty() ? device.OpenPage(page, SayLaterNotOpened(at))
                                  : device.OpenLink(address, SayLaterNotOpened(at)),
                  at);
}

} // namespace

bool OpenStore(Vec2 noticeAt)
{
    return OpenAddressOrPage(Settings::Current().storeLink, StorePage, noticeAt);
}

bool OpenPolicy(Vec2 noticeAt)
{
    return OpenAddressOrPage(Settings::Current().policyLink, PolicyPage, noticeAt);
}

bool OpenTerms(Vec2 noticeAt)
{
    return OpenAddressOrPage(Settings::Current().termsLink, TermsPage, noticeAt);
}

bool OpenCrossPromotion(Vec2 noticeAt)
{
    const auto& link = Settings::Current().crossPromotionLink;
    return (!link.empty() && Device::Current().OpenLink(link, SayLaterNotOpened(noticeAt))) || OpenStore(noticeAt);
}

} // namespace velmora::Links
