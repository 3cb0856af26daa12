#pragma once

#include "engine/Maths.h"

/// The store page, the privacy policy and the terms of use. Each opens the address that the settings give, or, where
/// the operator has named none, the game's own short page. When the browser cannot be started, or gives up on the
/// page, a short notice says so, floating up from `noticeAt` (a world position).
namespace velmora::Links {

inline constexpr char StorePage[] = "store.html";
inline constexpr char PolicyPage[] = "policy.html";
inline constexpr char TermsPage[] = "terms.html";
/// The key of the notice's text in the interface's table.
inline constexpr char NotOpenedText[] = "lb_link_not_opened";

bool OpenStore(Vec2 noticeAt);
bool OpenPolicy(Vec2 noticeAt);
bool OpenTerms(Vec2 noticeAt);
/// The other game that the settings promote, or the store page when they name none or it cannot be opened.
bool OpenCrossPromotion(Vec2 noticeAt);

} // namespace velmora::Links
