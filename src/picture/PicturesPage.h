#pragma once

#include "core/home/HomeTabPage.h"

#include <vector>

namespace velmora {

class BtnSelectCollections;
class ScrollController;
class SelectLevelBox;

/// The pictures tab of the home screen: the two lists of levels and the level's panel.
class PicturesPage : public HomeTabPage {
public:
    Ref<ScrollController> scrollController;
    Ref<ScrollController> scrollControllerEditorChoice;
    std::vector<Ref<BtnSelectCollections>> collections;
    Ref<SelectLevelBox> selectLevelBox;

    void InitPage(HomeScene& home) override;
};

/// Registers the page's template with the home screen.
void RegisterPicturesPage();

} // namespace velmora
