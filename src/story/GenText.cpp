/*
 * Runs the story's dialogues as a small state machine driven by presses. StartShowText slides the
 * box in and sets the list, then ShowText decides on each call whether to type the next line,
 * finish the one being typed or close the box. Typing is a tween that reveals a growing prefix of
 * the line, and the line index moves on when that tween completes. Closing slides the box out and
 * only then resets the index and tells GamePlayStoryCtrl that the dialogue has ended.
 */
#include "story/GenText.h"

#include "core/profile/UseProfile.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "story/GamePlayStoryCtrl.h"
#include "story/StoryGameScene.h"

#include <algorithm>

namespace velmora {
namespace {

/// The first `count` characters of UTF-8 text, never cutting one in half.
std::string FirstCharacters(const std::string& text, std::size_t count)
{
    std::size_t at = 0;
    for (std::size_t seen = 0; at < text.size() && seen < count; ++seen) {
        ++at;
        // Bytes of the form 10xxxxxx continue a character, so they are taken along with its first
        // byte. For "né", three bytes long, a count of 2 ends at byte 3, not in the middle of the
        // é.
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0U) == 0x80U) {
            ++at;
        }
    }
    return text.substr(0, at);
}

std::size_t CharacterCount(const std::string& text)
{
    return static_cast<std::size_t>(
        std::ranges::count_if(text, [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U; }));
}

} // namespace

void GenText::OnCreate()
{
    skipTextBtn->onClick.Add(this, &GenText::ShowText);
}

void GenText::StartShowText(int indexList)
{
    Object().SetActive(true);
    ++openings;
    rect->SetActive(true);
    TweenScale(*botBlackRect, Vec2{1, 1}, BarTime);
    TweenScale(*topBlackRect, Vec2{1, 1}, BarTime);
    Sequence(this)
        .Append(TweenAnchoredX(*rect, Overshoot, SlideTime).Eased(Ease::OutCirc))
        .Append(TweenAnchoredX(*rect, 0, SettleTime).Eased(Ease::InCirc))
        .AppendCallback({this, [this, indexList] {
                             continueTextObj->SetActive(true);
                             skipTextBtn->Object().SetActive(true);
                             textObject->Object().SetActive(true);
                             // The list is chosen only once the box has settled, just before its
                             // first line is typed.
                             curList = indexList;
                             ShowText();
                         }});
}

void GenText::ShowText()
{
    if (curList < 0 || curList >= std::ssize(textLists)) {
        return;
    }
    const auto& lines = textLists[curList].strings;
    if (curText >= std::ssize(lines)) {
        // While the last line is still being typed, curText still points at it, so a press
        // completes that line and the next press closes the box.
        DisableText();
    } else if (isGenningText) {
        CompleteCurrentText();
    } else {
        DoTextGen(lines[curText]);
    }
}

void GenText::DoTextGen(const std::string& text)
{
    isGenningText = true;
    // The tween's callbacks outlive this call, so they read the member copy and not the parameter.
    typing = text;
    textObject->SetText("");
    const auto count = CharacterCount(text);
    // The floor of one character a second keeps a zero or negative speed from breaking the
    // division. At a speed of 20, a line of 40 characters takes 2 seconds, and a progress of 0.5
    // shows 20 of them.
    const float seconds = static_cast<float>(count) / std::max(typeSpeed, 1.0f);
    textGen =
        TweenProgress(this, seconds,
                      [this, count](float progress) {
                          textObject->SetText(FirstCharacters(typing, static_cast<std::size_t>(progress * count)));
                      })
            .Eased(Ease::Linear)
            .OnComplete(this, [this] {
                isGenningText = false;
                ++curText;
                textObject->SetText(typing);
            });
}

void GenText::CompleteCurrentText()
{
    textObject->Object().SetActive(true);
    textGen.Complete();
    isGenningText = false;
}

void GenText::DisableText()
{
    const auto story = GamePlayStoryCtrl::Instance();
    if (isDirectLifeChance) {
        isDirectLifeChance = false;
        if (story && story->hand) {
            story->hand->SetActive(false);
        }
        if (story && story->storyGameScene->chatBox && story->storyGameScene->UIBot) {
            story->storyGameScene->chatBox->SetParent(*story->storyGameScene->UIBot);
        }
    }
    textGen.Kill();
    textObject->Object().SetActive(false);
    continueTextObj->SetActive(false);
    TweenScale(*botBlackRect, Vec2{1, 0}, BarTime);
    TweenScale(*topBlackRect, Vec2{1, 0}, BarTime);
    // Both values are copied now because another dialogue may change the members before the slide
    // ends.
    const int finished = curList;
    const int opening = openings;
    TweenAnchoredX(*rect, OffScreen, SlideTime).Eased(Ease::OutCirc).OnComplete(this, [this, finished, opening] {
        // Out of sight however wide the screen is, unless another dialogue has begun meanwhile.
        if (opening == openings) {
            rect->SetActive(false);
        }
        const auto story = GamePlayStoryCtrl::Instance();
        if (story && finished == 0) {
            story->PointHandAtFirstStep();
        } else if (story && story->hand) {
            story->hand->SetActive(false);
        }
        skipTextBtn->Object().SetActive(false);
        curText = 0;
        if (story) {
            story->isFinishGenTextStory = true;
        }
    });
}

void TurtorialCtrl::Update()
{
    // This runs on every update, so in the first level a hand shown by other code is hidden again
    // as long as isLoopHint is false.
    if (UseProfile::IsInFirtLevel() && !isLoopHint && hand) {
        hand->SetActive(false);
    }
}

} // namespace velmora
