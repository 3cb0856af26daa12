#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/SceneObject.h"

#include <string>
#include <vector>

namespace velmora {

class Button;
class Image;
class Text;

struct TextList {
    std::vector<std::string> strings;
};

/// The dialogue box: it slides in between two black bars and types each line, which a press completes or follows.
class GenText : public Component {
public:
    static constexpr float BarTime = 0.5f;
    static constexpr float SlideTime = 0.5f;
    static constexpr float SettleTime = 0.1f;
    static constexpr float Overshoot = 100;
    static constexpr float OffScreen = -1200;

    Ref<SceneObject> rect;
    /// Characters a second.
    float typeSpeed = 20;
    Ref<Text> textObject;
    std::vector<TextList> textLists;
    Ref<SceneObject> botBlackRect, topBlackRect;
    bool isGenningText = false;
    bool isDirectLifeChance = false;
    Ref<Button> skipTextBtn;
    Ref<SceneObject> continueTextObj;
    int curText = 0;
    int curList = 0;

    void StartShowText(int indexList);
    /// Types the next line, completes the one being typed, or closes the dialogue after its last line.
    void ShowText();
    void DoTextGen(const std::string& text);
    void CompleteCurrentText();
    void DisableText();

protected:
    void OnCreate() override;

private:
    Tween textGen;
    std::string typing;
    /// Counts the dialogues begun, so that the end of one does not hide the next.
    int openings = 0;
};

/// The first chapter's pointing hand, which goes away while the chapter does not want it.
class TurtorialCtrl : public Component {
public:
    Ref<SceneObject> hand;
    bool isLoopHint = true;
    bool isHandBusy = false;

protected:
    void OnCreate() override
    {
        isLoopHint = true;
        isHandBusy = false;
    }
    void Update() override;
};

} // namespace velmora
