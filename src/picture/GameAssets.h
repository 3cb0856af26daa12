#pragma once

#include "engine/render/Material.h"

namespace velmora {

/// The two looks of a post's thumbnail: a white flash that all untaken posts share, and a shimmering dissolve that each
/// taken one gets a copy of.
class GameAssets {
public:
    static constexpr const char* TintProperty = "_StrongTintFade";
    static constexpr const char* DissolveProperty = "_FullAlphaDissolveFade";

    MaterialPtr colorChange;
    MaterialPtr shaderChange;

    /// Made on first use, for the run.
    static GameAssets& Instance();
};

} // namespace velmora
