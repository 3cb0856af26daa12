/*
 * Holds resource names as compile-time text, in two forms. Those under `UI/` are complete, while
 * the others become names only once a number is appended.
 */
#pragma once

/// The names of built-in resources. Those of levels are prefixes, which the level's number follows.
namespace velmora::PathTemplates {

inline constexpr char CONFIRM_POPUP[] = "UI/Popups/ConfirmBox";
inline constexpr char WAITING_BOX[] = "UI/Popups/WaitingBox";
inline constexpr char WIN_BOX[] = "UI/Popups/WinBox";
inline constexpr char RATE_GAME_BOX[] = "UI/Popups/RateGameBox";
inline constexpr char SETTING_BOX[] = "UI/Popups/SettingBox";
inline constexpr char LOSE_BOX[] = "UI/Popups/LoseBox";
// One letter apart from `SETTING_BOX`, in the constant as in the text, and yet a different name: a
// slip between the two still compiles.
inline constexpr char SETTINGS_BOX[] = "UI/Popups/SettingsBox";
inline constexpr char GIFT_BOX[] = "UI/Popups/GiftBox";
inline constexpr char FAIL_CONNECTION_BOX[] = "UI/Popups/FailConnectionBox";
inline constexpr char SELECT_LEVEL_BOX[] = "UI/Popups/SelectLevelPopups";
inline constexpr char REWARD_CONGRATULATION_BOX[] = "UI/Popups/RewardCongratulationBox";
inline constexpr char CONGRATULATION_BOX[] = "UI/Popups/CongratulationBox";
inline constexpr char POPUP_DAILY_REWARD[] = "UI/Popups/PopupDailyReward";
// From here on the folder cannot be inferred from the constant: `POPUP_RENAME` lies in
// `UI/Popups/`, but `POPUP_SUGGEST_STORY` directly in `UI/`.
inline constexpr char JIGSAW_EVENT_UI[] = "UI/JigsawEventUI";
inline constexpr char INVITE_JIGSAW_EVENT_UI[] = "UI/Popups/PopupInviteJigsaw";
inline constexpr char BLOCK_EVENT_UI[] = "UI/Popups/PopupBlockEvent";
inline constexpr char PIG_BANK_UI[] = "UI/PigBankUI";
inline constexpr char FREE_COIN_UI[] = "UI/FreeCoinUI";
inline constexpr char COIN_EFFECT_MOVE[] = "UI/CoinEffectMove";
inline constexpr char COIN_TEMPLATE[] = "UI/CoinTemplate";
inline constexpr char RewardDailyQuestBox[] = "UI/RewardDailyQuestBox";
inline constexpr char TRACKING_BOX[] = "UI/TrackingBox";
inline constexpr char NO_INTERNET_BOX[] = "UI/NoInternetBox";
inline constexpr char AD_BREAK_BOX[] = "UI/AdBreakBox";
inline constexpr char CHECK_INTERNET_POP_UP[] = "UI/Popups/CheckInternetPopUp";
inline constexpr char POPUP_RENAME[] = "UI/Popups/PopupRename";
inline constexpr char POPUP_SUGGEST_STORY[] = "UI/PopupSuggestStory";
// The trailing underscore belongs to the prefix, so the number 7 gives
// `NewGamePlayLevel/NewGamePlayLevel_7`.
inline constexpr char NEW_GAMEPLAY_LEVEL[] = "NewGamePlayLevel/NewGamePlayLevel_";
inline constexpr char MINI_STORY_LEVEL[] = "MiniStoryLevel/MiniLevel_";
inline constexpr char POPUP_COMPLETE_STORY[] = "UI/PopupCompleteStory";
// There is no underscore in this prefix or the next: the number 7 gives `JigsawLevel/Level7` and
// `JigsawLevelTexture/Level7`.
inline constexpr char JIGSAW_LEVEL[] = "JigsawLevel/Level";
inline constexpr char JIGSAW_LEVEL_TEXTURE[] = "JigsawLevelTexture/Level";

} // namespace velmora::PathTemplates
