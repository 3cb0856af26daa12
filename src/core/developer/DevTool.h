#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class Button;
class TextField;

/// The developer's panel: jump to a level, add hints, reload the level catalogue, forget the advert unlocks and
/// delete the downloaded content that nothing needs. Only a run started with `--developer` can reach it.
class DevTool : public Component {
public:
    static constexpr int CheatHints = 10;

    Ref<TextField> inputLv;
    Ref<Button> testLv;
    int level = 0;
    Ref<Button> cheatCoin;
    Ref<Button> reloadConfig;
    Ref<Button> clearUnlockLevel;
    Ref<Button> clearStaticData;

    /// Makes the level in `inputLv` the current and the highest one, and reopens the home screen. A text that is no
    /// level of the catalogue changes nothing.
    void TestLevel();
    void CheatCoin();
    void ReloadConfig();
    void ClearUnlockLevel();
    /// Deletes every cached file that is neither pinned nor in use.
    void ClearStaticData();
    /// Deletes the folder "level" of the data folder with all in it, and opens the home screen again. Without the
    /// folder, or when it cannot be deleted, it stays where it is. No button of the panel calls it.
    void DeleteLocalData();

protected:
    void Start() override;
};

} // namespace velmora
