#pragma once

namespace velmora {

class SceneObject;

// Each fills one page of the gallery.

void BuildControlsPage(SceneObject& page);
void BuildIconsPage(SceneObject& page);
void BuildListsPage(SceneObject& page);

} // namespace velmora
