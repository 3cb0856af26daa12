#pragma once

namespace velmora {

class AnimPointUI;
class SceneObject;
template <class T>
class Ref;

/// The scene "GamePlay": the picture in the middle, the strip of pieces below it and the bar above.
void BuildGamePlay(SceneObject& stage);
/// The win screen's points: the player's total, and beside it the level's own points, counted away as they fly into
/// the total. Made hidden; the panel is the returned component's object.
Ref<AnimPointUI> BuildPointsPanel(SceneObject& parent);

} // namespace velmora
