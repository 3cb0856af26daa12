#include "story/StoryElement.h"

#include "engine/assets/Sprites.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundations/localisation/Localization.h"

namespace velmora {

void StoryElement::Show(State state)
{
    shown = state;
    const bool done = state == State::Done;
    picture->SetSprite(Sprites::Get(done ? chapter.demoDone : chapter.demo));
    picture->SetMaterial(state == State::Locked ? Material::Grey() : nullptr);
    playBtn->Object().SetActive(state == State::Current);
    lockedMark->SetActive(state == State::Locked);
    doneMark->SetActive(done);
    const char* key = done ? "lb_chapter_done" : state == State::Current ? "lb_chapter_current" : "lb_chapter_locked";
    statusText->SetText(Localization::Get(key));
}

std::string StoryElement::ChapterCaption() const
{
    auto text = Localization::Get("lb_chapter");
    if (const auto at = text.find("{0}"); at != std::string::npos) {
        text.replace(at, 3, std::to_string(showID));
    }
    return text;
}

} // namespace velmora
