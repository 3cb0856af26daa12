#pragma once

#include "core/boxes/BaseBox.h"

namespace velmora {

class Button;
class SkeletonView;

/// The shuffle gift that a picture level hands out: it opens for one shuffle, or two after an advert.
class GiftPopUpControl : public BaseBox {
public:
    static constexpr double OpenWait = 1.5;
    static constexpr float CloseTime = 0.5f;

    static inline Ref<GiftPopUpControl> instance;
    Ref<Button> closeBtn;
    Ref<Button> watchAds;
    Ref<SkeletonView> giftSkeleton;

    static Ref<GiftPopUpControl> Setup(bool isSaveBox = false, Action<> actionOpenBoxSave = nullptr);
    void Init();

protected:
    void OnCreate() override;
    void DoClose() override;

private:
    Routine OpenGift(int shuffles);
};

void RegisterGiftPopup();

} // namespace velmora
