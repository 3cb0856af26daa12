#include "online/AdBreakBox.h"

#include "engine/Time.h"
#include "engine/scene/Templates.h"
#include "foundations/constants/PathTemplates.h"

namespace velmora {

Ref<AdBreakBox> AdBreakBox::Setup()
{
    if (!instance) {
        instance = Templates::Instantiate<AdBreakBox>(PathTemplates::AD_BREAK_BOX);
    }
    instance->Object().SetActive(true);
    return instance;
}

void AdBreakBox::Show(Action<> showAds, Action<> abandoned)
{
    Object().SetActive(true);
    actionShowAds = std::move(showAds);
    actionAbandoned = std::move(abandoned);
    timer = 0;
    isCoolDownShowAds = true;
}

void AdBreakBox::Update()
{
    if (!isCoolDownShowAds) {
        return;
    }
    timer += Time::Delta();
    if (timer >= NoticeTime) {
        isCoolDownShowAds = false;
        actionAbandoned = nullptr;
        Close();
        std::exchange(actionShowAds, nullptr)();
    }
}

void AdBreakBox::Close()
{
    Object().SetActive(false);
}

void AdBreakBox::OnDestroy()
{
    if (isCoolDownShowAds) {
        isCoolDownShowAds = false;
        actionShowAds = nullptr;
        std::exchange(actionAbandoned, nullptr)();
    }
    if (instance.Get() == this) {
        instance = nullptr;
    }
}

} // namespace velmora
