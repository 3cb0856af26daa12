/*
 * Measures how fast the story list moves between change events and folds or unfolds the help
 * widget to match. OnScrolled handles a moving list, while Update catches one that has stopped and
 * so sends no events.
 */
#include "story/ScrollSpeedDetector.h"

#include "engine/Time.h"
#include "engine/ui/ScrollView.h"
#include "story/HelpStory.h"

namespace velmora {

void ScrollSpeedDetector::OnEnable()
{
    if (!scrollView) {
        scrollView = Object().Get<ScrollView>();
    }
    if (!scrollView) {
        return;
    }
    // Measured afresh on enabling, so time spent disabled does not count towards the first speed.
    previousPosition = ContentPosition();
    previousTime = Time::RealNow();
    speed = 0;
    listener = scrollView->onValueChanged.Add(this, [this](Vec2) { OnScrolled(); });
}

void ScrollSpeedDetector::OnDisable()
{
    if (scrollView) {
        scrollView->onValueChanged.Remove(listener);
    }
}

void ScrollSpeedDetector::Update()
{
    // previousTime moves only with the list once enabled, so it tells how long the list has stood
    // still.
    if (helpStory && helpStory->IsFolded() && Time::RealNow() - previousTime > StillTime) {
        speed = 0;
        helpStory->OpenAnim();
    }
}

Vec2 ScrollSpeedDetector::ContentPosition() const
{
    return scrollView->content ? scrollView->content->LocalPosition() : scrollView->Offset();
}

void ScrollSpeedDetector::OnScrolled()
{
    const double now = Time::RealNow();
    // Moves within one instant are added up until time has passed, rather than read as an endless speed.
    if (now <= previousTime) {
        return;
    }
    const Vec2 position = ContentPosition();
    const float distance = Length(position - previousPosition);
    speed = distance / static_cast<float>(now - previousTime);
    if (helpStory) {
        // A move of 200 pixels in 0.1 seconds folds the widget; 50 in the same time is fast but
        // too short. Speeds from 4 to 30 change nothing.
        if (speed > FoldSpeed && distance > FoldDistance) {
            helpStory->CloseAnim();
        } else if (speed < UnfoldSpeed) {
            helpStory->OpenAnim();
        }
    }
    previousPosition = position;
    previousTime = now;
}

} // namespace velmora
