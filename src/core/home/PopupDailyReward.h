#pragma once

#include "core/boxes/BaseBox.h"
#include "platform/DateTime.h"

namespace velmora {

class Button;

/// The free gift of the day: a hint and a shuffle, or two of each after a rewarded advert. It can be taken once per
/// calendar day of the trusted clock.
class PopupDailyReward : public BaseBox {
public:
    static inline Ref<PopupDailyReward> instance;

    /// Builds it the first time in a scene, or shows the one there is.
    static Ref<PopupDailyReward> Setup();
    /// Whether the gift may be taken at `now`, after one taken at `last`: on any later calendar day.
    static bool IsOffered(DateTime now, DateTime last);
    /// The same for the trusted clock and the stored date of the last gift.
    static bool IsOfferedToday();

    Ref<Button> btnClaimX1;
    Ref<Button> btnClaimX2;
    Ref<Button> close;

    void ClaimX1();
    void ClaimX2();
    void CloseScene();
    /// Grants `value` hints and shuffles, records the day and closes.
    void GetGift(int value);
    void ShowFail();

protected:
    void Start() override;
};

} // namespace velmora
