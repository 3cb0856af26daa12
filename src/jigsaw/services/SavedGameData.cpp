#include "jigsaw/services/SavedGameData.h"

#include "engine/assets/Json.h"

#include <algorithm>
#include <set>

namespace velmora {
namespace {

Json WritePiece(const PuzzlePieceSaveData& piece)
{
    return Json::Object{
        {"position", Json::Object{{"x", double(piece.position.x)}, {"y", double(piece.position.y)}}},
        {"boardLocation", Json::Object{{"x", piece.boardLocation.x}, {"y", piece.boardLocation.y}}},
        {"state", int(piece.state)},
        {"direction", int(piece.direction)},
        {"clusterId", piece.clusterId},
    };
}

PuzzlePieceSaveData ReadPiece(const Json& json)
{
    const int direction = json["direction"].AsInt();
    return {
        .position = {json["position"]["x"].AsFloat(), json["position"]["y"].AsFloat()},
        .boardLocation = {json["boardLocation"]["x"].AsInt(-1), json["boardLocation"]["y"].AsInt(-1)},
        .state = PuzzlePieceState(json["state"].AsInt()),
        .direction = PuzzlePieceDirection(direction >= 0 && direction < Polygon::EdgeCount ? direction : 0),
        .clusterId = std::max(json["clusterId"].AsInt(PuzzlePieceSaveData::NoCluster), PuzzlePieceSaveData::NoCluster),
    };
}

bool IsOffTray(const PuzzlePieceSaveData& piece)
{
    return piece.state == PuzzlePieceState::Overlay || piece.state == PuzzlePieceState::Board;
}

} // namespace

std::string SavedGameData::ToJson() const
{
    Json::Array pieces;
    for (const PuzzlePieceSaveData& piece : data) {
        if (IsOffTray(piece)) {
            pieces.push_back(WritePiece(piece));
        }
    }
    return Json(Json::Object{{"puzzleId", puzzleId}, {"settingsId", settingsId}, {"data", std::move(pieces)}}).Dump();
}

std::optional<SavedGameData> SavedGameData::FromJson(std::string_view text)
{
    const Json json = Json::Parse(text).value_or(Json());
    if (!json["puzzleId"].IsString() || !json["settingsId"].IsString() || !json["data"].IsArray()) {
        return std::nullopt;
    }
    SavedGameData game{json["puzzleId"].AsString(), json["settingsId"].AsString()};
    std::set<std::pair<int, int>> cells;
    for (const Json& item : json["data"].Items()) {
        const PuzzlePieceSaveData piece = ReadPiece(item);
        const Vec2i cell = piece.boardLocation;
        if (IsOffTray(piece) && cell.x >= 0 && cell.y >= 0 && cells.emplace(cell.x, cell.y).second) {
            game.data.push_back(piece);
        }
    }
    return game;
}

} // namespace velmora
