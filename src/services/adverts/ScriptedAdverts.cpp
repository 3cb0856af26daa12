#include "services/adverts/ScriptedAdverts.h"

namespace velmora {

void ScriptedAdverts::Initialise(const std::string& /*key*/, Action<> done)
{
    done();
}

void ScriptedAdverts::Load(AdFormat format, const std::string& /*unitId*/)
{
    On().loaded(format);
}

bool ScriptedAdverts::IsReady(AdFormat /*format*/) const
{
    return true;
}

void ScriptedAdverts::Show(AdFormat format, const std::string& /*placement*/)
{
    On().displayed(format);
    On().paid(format, 0, "USD");
    if (format == AdFormat::Banner || format == AdFormat::CollapsibleBanner) {
        // It draws nothing, but stands for a network whose banner lies on the strip.
        SetBannerShown(format, true);
        return;
    }
    if (format == AdFormat::Rewarded) {
        On().rewardEarned();
    }
    On().hidden(format);
}

void ScriptedAdverts::Hide(AdFormat format)
{
    SetBannerShown(format, false);
}

NativeAdContent ScriptedAdverts::Native() const
{
    return {.headline = "Jigsaws", .body = "Ten hand-drawn jigsaws", .callToAction = "Play"};
}

} // namespace velmora
