#pragma once

#include "core/boxes/BaseBox.h"
#include "engine/assets/Sprite.h"

#include <vector>

namespace velmora {

class Button;
class Image;

/// Asks the platform for its in-app review. No such service is linked into this build, so it does nothing.
class ReviewInAppController : public Component {
public:
    /// A real review flow would run `actionErorr` when it fails.
    void ShowReview(const Action<>& actionErorr);
};

/// The five-star rating that follows some won picture levels until the player gives five stars. Five lead to the
/// store page; fewer get a thank-you.
class DialogueRate : public BaseBox {
public:
    static constexpr int MIN_API_LEVEL_REVIEW = 21;
    static constexpr int StarCount = 5;

    static inline Ref<DialogueRate> instance;

    /// Builds it the first time in a scene; opens it every time.
    static Ref<DialogueRate> Setup();

    Ref<ReviewInAppController> reviewInAppController;
    Ref<Button> btnClose;
    Ref<Button> btnConfirm;
    /// The empty star, then the filled one.
    std::vector<Sprite> lstSprStar;
    std::vector<Ref<Button>> lstBtnStar;
    std::vector<Ref<Image>> lstImgStar;
    int countStar = 0;

    void Init();
    /// `index` stars, 1 to 5.
    void ClickStar(int index);
    void InitState();
    void RateAction();
    void CloseAction();
    void ShowTextThankRate();
};

/// Registers the popup's template.
void RegisterRateGameBox();

} // namespace velmora
