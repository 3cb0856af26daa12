/*
 * Ties constants to the exact texts that remote values are looked up by. Only the key is recorded,
 * not the type or default of its value, so code that reads a value has to bring both. Some keys
 * are contained in others, as `enable_nimbra_banner` is in `enable_nimbra_banner_collap`, so
 * search for the whole text.
 */
#pragma once

/// The keys of the remote configuration. Servers match on these texts, so their spelling must stay.
namespace velmora::QuentaConfig {

inline constexpr char DELAY_SHOW_INTER_INGAME[] = "delay_show_inter_ingame";
// The text is not the constant's name in lower case: it ends in `initi_ads`, whereas the next key
// does end in `initstiall`. Copy such a text, never derive it from the constant.
inline constexpr char DELAY_SHOW_INITSTIALL[] = "delay_show_initi_ads";
inline constexpr char LEVEL_START_SHOW_INITSTIALL[] = "level_start_show_initstiall";
// The spelling `pices` is part of the key, and changing it would ask for a different one.
inline constexpr char COUNT_PICES_DONE_SHOW_INTER[] = "count_pices_done_show_inter";
inline constexpr char DELAY_SHOW_INTER_BUTTON_CLICK[] = "delay_show_inter_button_click";
inline constexpr char LEVEL_START_SHOW_RATE[] = "level_start_show_rate";
inline constexpr char DEFAULT_NUM_ADD_BRANCH[] = "default_num_add_branch";
inline constexpr char DEFAULT_NUM_REMOVE_BOMB[] = "default_num_remove_bomb";
inline constexpr char DEFAULT_NUM_REMOVE_EGG[] = "default_num_remove_egg";
inline constexpr char DEFAULT_NUM_REMOVE_JAIL[] = "default_num_remove_jail";
inline constexpr char DEFAULT_NUM_REMOVE_SLEEP[] = "default_num_remove_sleep";
inline constexpr char DEFAULT_NUM_REMOVE_CAGE[] = "default_num_remove_cage";
inline constexpr char DEFAULT_NUM_RETURN[] = "default_num_return";
inline constexpr char NUM_RETURN_CLAIM_VIDEO_REWARD[] = "num_return_claim_video_reward";
inline constexpr char LEVEL_START_TUT_RETURN[] = "level_start_tut_return";
inline constexpr char LEVEL_START_TUT_BUY_STAND[] = "level_start_tut_buy_stand";
inline constexpr char MAX_LEVEL_SHOW_RATE[] = "max_level_show_rate";
inline constexpr char TEST_LEVEL_CAGE_BOOM[] = "test_level_cage_boom";
inline constexpr char SHOW_INTER_PER_TIME[] = "show_inter_per_time";
inline constexpr char ON_OFF_ACCUMULATION_REWARD_LEVEL_START[] = "on_off_accumulation_reward_level_start";
inline constexpr char ACCUMULATION_REWARD_LEVEL_START[] = "accumulation_reward_level_start";
// A pattern, not a finished key: `{0}` has to be replaced before the lookup, so that 5 gives
// `accumulation_reward_end_level_5`.
inline constexpr char ACCUMULATION_REWARD_END_LEVEL[] = "accumulation_reward_end_level_{0}";
inline constexpr char ACCUMULATION_REWARD_TIME_SHOW_NEXT_BUTTON[] = "accumulation_reward_time_show_next_button";
// A key of its own with nothing to fill in. It has the shape of the pattern above, but a number
// put into that pattern can never produce it.
inline constexpr char ACCUMULATION_REWARD_END_LEVEL_RANDOM[] = "accumulation_reward_end_level_random";
inline constexpr char MAX_TURN_ACCUMULATION_REWARD_END_LEVEL_RANDOM[] = "max_turn_accumulation_reward_end_level_random";
inline constexpr char CONFIG_CONTROLLER[] = "config_controller";
inline constexpr char APP_OPEN_ADS_ENABLE[] = "app_open_ads_enable";
// The text starts with `new_`, which the constant's name does not show.
inline constexpr char LEVEL_NORMAL_CONFIG[] = "new_level_normal_config";
inline constexpr char FIRST_OPEN_STORY[] = "first_open_story";
inline constexpr char LEVEL_EDITOR_CONFIG[] = "level_editor_config";
inline constexpr char LEVEL_AB_TEST[] = "level_ab_test";
inline constexpr char TIME_EVENT_NOEL_END_IN[] = "time_event_noel_end_in";
inline constexpr char ENABLE_EVENT_NOEL[] = "enable_event_noel";
inline constexpr char ENABLE_GIFT_INPROGRESS[] = "enable_gift_inprogress";
inline constexpr char ENABLE_NIMBRA_BANNER[] = "enable_nimbra_banner";
inline constexpr char IS_SHOW_KAVEO[] = "is_show_kaveo";
inline constexpr char MINIMUM_TIME_SHOW_COLLAPSE[] = "minimum_time_show_collapse";
inline constexpr char COOLDOWN_NIMBRA_REFRESH[] = "cooldown_nimbra_refresh";
inline constexpr char COOLDOWN_INTER_IN_JIGSAW_GAME[] = "cooldown_inter_in_jigsaw_game";
inline constexpr char CHECK_INTERNET[] = "check_internet";
inline constexpr char RELOAD_BANNER_COLLAPSE_TIME[] = "reload_banner_collapse_time";
// Ends in `collap`, unlike `minimum_time_show_collapse` above.
inline constexpr char ENABLE_NIMBRA_BANNER_COLLAP[] = "enable_nimbra_banner_collap";

} // namespace velmora::QuentaConfig
