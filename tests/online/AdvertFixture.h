/*
 * Sets up the advert controller with two scripted networks, so that tests decide when an advert
 * loads, fails, earns its reward or closes. Callbacks handed to the controller add to counters in
 * the fixture, and the networks and the analytics record what was asked of them.
 */
#pragma once

#include "engine/scene/SceneObject.h"
#include "online/NativeAdsManager.h"
#include "online/NimbraAds.h"
#include "online/RecordingAnalytics.h"
#include "online/ScriptedAdNetwork.h"
#include "online/views/OnlineViews.h"
#include "picture/GamePlayController.h"
#include "support/EngineTest.h"

namespace velmora {

inline constexpr char LevelUnlockKey[] = "CURRENT_LEVEL_PLAY_1";

/// The advert controller on two scripted networks, both started.
class AdvertRules : public EngineTest {
protected:
    AdvertRules()
    {
        analytics = &RecordingAnalytics::Install();
        auto ownMediation = std::make_unique<ScriptedAdNetwork>();
        auto ownSecond = std::make_unique<ScriptedAdNetwork>();
        // Plain pointers are kept before ownership passes to AdvertNetworks, which must have both
        // networks before the controller starts.
        mediation = ownMediation.get();
        second = ownSecond.get();
        AdvertNetworks::Use(std::move(ownMediation), std::move(ownSecond));
        RegisterOnlineTemplates();
        caller = &Stage().AddChild("Caller");
        auto& root = Stage().AddChild("Root");
        ads = root.Add<NimbraAds>();
        root.Add<NativeAdsManager>();
        root.Wake();
        ads->Init();
        mediation->FinishInitialising();
        second->FinishInitialising();
    }

    // Releases both networks; the pointers to them must not be used after this.
    ~AdvertRules() override { AdvertNetworks::Use(nullptr, nullptr); }

    /// A picture-level controller that counts pieces and does nothing else.
    static GamePlayController& PictureLevel()
    {
        auto& object = Stage().AddChild("GamePlay");
        // The object is inactive before the controller is added, so the controller doesn't wake,
        // and the instance is set by hand instead.
        object.SetActive(false);
        GamePlayController::Instance = object.Add<GamePlayController>();
        return *GamePlayController::Instance;
    }

    // The action belongs to the caller object and does not run once that is gone. It refers to the
    // counter, which has to outlive it.
    Action<> Counting(int& count)
    {
        return {caller.Get(), [&count] { ++count; }};
    }

    /// Closes the interstitial on screen and lets the controller settle.
    void CloseInterstitial()
    {
        mediation->Closes(AdFormat::Interstitial);
        RunSeconds(1.1);
    }

    RecordingAnalytics* analytics = nullptr;
    ScriptedAdNetwork* mediation = nullptr;
    ScriptedAdNetwork* second = nullptr;
    Ref<SceneObject> caller;
    Ref<NimbraAds> ads;
    int rewards = 0;
    int closes = 0;
    int notLoaded = 0;
};

} // namespace velmora
