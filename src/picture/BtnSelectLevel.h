#pragma once

#include "content/levels/LevelData.h"
#include "engine/scene/Component.h"

#include <optional>

namespace velmora {

class Button;
class Image;
class Text;
struct DownloadStatus;
struct Sprite;

/// One level of the pictures grid: its number and preview, whether it is open, how far the player got, and the button
/// that fetches its package or opens it.
class BtnSelectLevel : public Component {
public:
    static constexpr float PreviewRetryTime = 3;
    static constexpr float DownloadedFadeTime = 0.75f;

    std::optional<LevelData> bundle;
    int id = 0;
    int realID = 0;
    bool isUnlock = false;

    Ref<Text> idText;
    Ref<Text> titleText;
    Ref<Image> innerImage;
    Ref<Button> selectLevelButton;
    /// The advert badge.
    Ref<SceneObject> levelType;
    Ref<SceneObject> adsMore;
    Ref<Text> adsMoreText;
    Ref<SceneObject> lockImg;
    Ref<SceneObject> lockBg;
    Ref<Image> boder;
    Ref<SceneObject> process;
    Ref<Text> processText;
    Ref<SceneObject> passImg;
    Ref<SceneObject> btnContinue;
    Ref<Button> downloadBtn;
    Ref<Image> downloadIcon;
    Ref<SceneObject> vica;

    /// `shown` is its number in its list.
    void SetData(const LevelData& data, int shown);
    void SelectLevel();
    void UnlockImageHandle(bool isThisUnlock);
    void ChangeUIProcess();
    void OnStartDownload();
    void OnDownloadComplete(bool downloadStatus);
    void HandleCanClick();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void PreviewArrived(const Sprite& preview);
    void OpenUnlocked();
    void StartDownload();
    void HandleDownloadComplete(const DownloadStatus& status);
    void HandleStartDownload(const std::string& path);
    bool Shows(const LevelData& level) const;

    RoutineHandle retry;
};

} // namespace velmora
