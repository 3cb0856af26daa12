/*
 * Turns the JSON chapter list into StoryElement records and keeps the shipped list for the rest of
 * the run. ReadDataStory parses any text given to it and passes each entry through ReadChapter,
 * which refuses incomplete ones. ShippedDataStory feeds it the asset on first use. Text that
 * cannot be parsed, or an absent asset, gives an empty table and a log entry.
 */
#include "story/DataStoryUI.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Json.h"
#include "platform/Log.h"

namespace velmora {
namespace {

std::optional<StoryElement> ReadChapter(const Json& json)
{
    StoryElement chapter{
        .realID = json["realID"].AsInt(),
        .showID = json["showID"].AsInt(),
        .title = json["title"].AsString(),
        .content = json["content"].AsString(),
        .pieceCount = json["pieceCount"].AsInt(),
        .defaultJigsawNeed = json["defaultJigsawNeed"].AsInt(),
        .jigsawNeed = json["jigsawNeed"].AsInt(),
        .totalPrice = json["totalPrice"].AsInt(),
        .demo = json["demo"].AsString(),
        .demoDone = json["demoDone"].AsString(),
        .doneCircle = json["doneCircle"].AsString(),
        .icon = json["icon"].AsString(),
    };
    // The description and doneCircle are not tested, so a chapter with either of them empty is
    // kept.
    const bool whole = chapter.showID > 0 && !chapter.title.empty() && !chapter.demo.empty() &&
                       !chapter.demoDone.empty() && !chapter.icon.empty() && chapter.defaultJigsawNeed >= 0;
    if (!whole) {
        Log::Error("A story chapter without its number, title or pictures was left out");
        return std::nullopt;
    }
    return chapter;
}

} // namespace

DataStoryUI ReadDataStory(std::string_view text)
{
    DataStoryUI read;
    const auto json = Json::Parse(text);
    if (!json) {
        Log::Error("The story's chapter list cannot be read");
        return read;
    }
    for (const auto& item : (*json)["chapters"].Items()) {
        if (auto chapter = ReadChapter(item)) {
            read.storyElements.push_back(std::move(*chapter));
        }
    }
    // The christmas chapter stays unset both when it is absent and when ReadChapter refuses it.
    if ((*json)["christmas"].IsObject()) {
        read.christmas = ReadChapter((*json)["christmas"]);
    }
    return read;
}

const DataStoryUI& ShippedDataStory()
{
    // A local static is initialised on the first call and then reused. The empty table from a
    // failed read is kept too, so the asset is not tried again.
    static const DataStoryUI chapters = [] {
        try {
            return ReadDataStory(Assets::ReadFile("story/chapters.json"));
        } catch (const AssetError& error) {
            Log::Error("The story's chapter list is missing: {}", error.what());
            return DataStoryUI{};
        }
    }();
    return chapters;
}

} // namespace velmora
