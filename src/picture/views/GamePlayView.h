#pragma once

namespace velmora {

class SceneObject;

/// The scene "GamePlay": the picture in the middle, the strip of pieces below it and the bar above.
void BuildGamePlay(SceneObject& stage);

} // namespace velmora
