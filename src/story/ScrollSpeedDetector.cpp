#include "story/ScrollSpeedDetector.h"

#include "engine/Time.h"
#include "engine/ui/ScrollView.h"

namespace velmora {

void ScrollSpeedDetector::OnEnable()
{
    if (!scrollView) {
        scrollView = Object().Get<ScrollView>();
    }
    lastOffset = scrollView ? scrollView->Offset() : Vec2{};
    speed = 0;
}

void ScrollSpeedDetector::Update()
{
    const float delta = Time::UnscaledDelta();
    if (!scrollView || delta <= 0) {
        return;
    }
    const Vec2 offset = scrollView->Offset();
    speed = Length(offset - lastOffset) / delta;
    lastOffset = offset;
    if (const bool nowFast = speed >= FastSpeed; nowFast != fast) {
        fast = nowFast;
        onFastChanged(fast);
    }
}

} // namespace velmora
