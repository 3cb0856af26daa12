#pragma once

/// The store page, the privacy policy and the terms of use. Each opens the address that the settings give, or, where
/// the operator has named none, the game's own short page.
namespace velmora::Links {

inline constexpr char StorePage[] = "store.html";
inline constexpr char PolicyPage[] = "policy.html";
inline constexpr char TermsPage[] = "terms.html";

bool OpenStore();
bool OpenPolicy();
bool OpenTerms();

} // namespace velmora::Links
