#pragma once

#include "engine/widgets/Basics.h"

namespace velmora::ui {

struct BadgeParts {
    SceneObject& root;
    Ref<Text> text;
};
/// A red dot with a count or a "!", on its parent's top right corner.
BadgeParts Badge(SceneObject& parent, std::string name, std::string text = "!", std::string textName = "Text");
/// A green tick on its parent's top right corner.
SceneObject& DoneBadge(SceneObject& parent, std::string name);

struct CounterParts {
    SceneObject& root;
    Ref<Image> icon;
    Ref<Text> text;
};
/// A pill with an icon on a disc at its left end, and a number.
CounterParts Counter(SceneObject& parent, std::string name, std::string_view icon, std::string textName = "Text",
                     float width = 280);

struct ProgressParts {
    SceneObject& root;
    /// Its fill amount is the progress, 0 at first.
    Ref<Image> fill;
};
/// `endIcon`, if given, sits on its right end.
ProgressParts ProgressBar(SceneObject& parent, std::string name, std::string fillName = "Fill", Vec2 size = {500, 60},
                          std::string_view endIcon = {});

/// Turns for as long as it is active, whatever the time scale.
SceneObject& Spinner(SceneObject& parent, std::string name, float size = 120, Color color = theme::Teal);
/// Slowly turning rays, for behind a reward.
SceneObject& Rays(SceneObject& parent, std::string name, float size, Color color = theme::Gold);

} // namespace velmora::ui
