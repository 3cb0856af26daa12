/*
 * Creates both materials in the initializer of a function-local static, which runs once even with
 * several threads.
 */
#include "picture/GameAssets.h"

namespace velmora {

GameAssets& GameAssets::Instance()
{
    static GameAssets assets = [] {
        GameAssets made;
        made.colorChange = Material::Create("StrongTint");
        made.shaderChange = Material::Create("FullAlphaDissolve");
        return made;
    }();
    return assets;
}

} // namespace velmora
