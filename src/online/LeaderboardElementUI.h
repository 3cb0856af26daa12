#pragma once

#include "engine/ui/RecyclingList.h"
#include "online/LeaderboardController.h"

namespace velmora {

class Image;
class Text;

/// One row of the leaderboard: rank, avatar, flag, name and points. It is also a cell of the recycling list, so it
/// may show another player by the time a picture arrives: the picture then goes nowhere.
class LeaderboardElementUI : public RecyclingCell {
public:
    Ref<Text> displayNameText;
    Ref<Text> pointText;
    Ref<Text> rankingText;
    Ref<Image> avatarImage;
    Ref<Image> countryFlagImage;

    /// Fills the texts at once and the pictures once they have come. Players' names are shown as they are, never as
    /// markup.
    void Init(const LeaderboardElement& leaderboardElement);
    /// Which row it shows; changes at every `Init`.
    int Shown() const { return shown; }

private:
    static Routine Fill(Ref<LeaderboardElementUI> row, int shown, std::string avatarUrl, std::string countryCode);

    int shown = 0;
};

} // namespace velmora
