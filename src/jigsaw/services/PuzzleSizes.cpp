#include "jigsaw/services/PuzzleSizes.h"

#include "engine/assets/Json.h"
#include "jigsaw/generation/JigsawSettings.h"
#include "jigsaw/generation/Outline.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace velmora {
namespace {

constexpr int MostCellsPerSide = 100;
constexpr float ShortestSegment = 0.001f;

void Require(bool holds, std::string_view kind, std::string_view name, std::string_view fault)
{
    if (!holds) {
        throw std::runtime_error(fmt::format("jigsaw {} \"{}\" {}", kind, name, fault));
    }
}

bool FitsPadding(const Edge& edge)
{
    using namespace JigsawSettings::PuzzleSettings;
    return std::ranges::all_of(Outline::SampleEdge(edge, PointsPerEdge),
                               [](Vec2 point) { return std::abs(point.y) < PuzzlePiecePaddingSize; });
}

Edge ReadPreset(const std::string& name, const Json& points)
{
    const auto require = [&](bool holds, std::string_view fault) { Require(holds, "edge preset", name, fault); };
    Edge edge;
    for (const Json& item : points.Items()) {
        const Json::Array& numbers = item.Items();
        require(numbers.size() == 4 && std::ranges::all_of(numbers, &Json::IsNumber),
                "has a point that is not four numbers");
        BezierPoint point{.position = {numbers[0].AsFloat(), numbers[1].AsFloat()},
                          .mode = BezierPointMode::Continuous};
        point.SetRightControlPoint({numbers[2].AsFloat(), numbers[3].AsFloat()});
        edge.points.push_back(point);
    }
    require(edge.points.size() >= 2, "is missing or has fewer than two points");
    require(edge.points.front().position == Vec2(0, 0) && edge.points.back().position == Vec2(1, 0),
            "does not run from 0,0 to 1,0");
    edge.UpdateLength();
    require(std::ranges::min(edge.segmentsLength) >= ShortestSegment, "has a segment without length");
    require(FitsPadding(edge), "reaches too far from its side");
    return edge;
}

PuzzleSettings ReadSize(const Json& json, const Json& presets)
{
    PuzzleSettings size{json["id"].AsString(), json["rows"].AsInt(), json["columns"].AsInt()};
    Require(!size.id.empty(), "size", size.id, "has no id");
    Require(std::min(size.rows, size.columns) > 0, "size", size.id, "has no rows or columns");
    Require(std::max(size.rows, size.columns) <= MostCellsPerSide, "size", size.id, "has too many rows or columns");
    for (const Json& option : json["edgeOptions"].Items()) {
        const std::string name = option.AsString();
        size.edgeOptions.push_back(ReadPreset(name, presets[name]));
    }
    return size;
}

} // namespace

std::vector<PuzzleSettings> ReadPuzzleSizes(std::string_view text)
{
    std::string error = "it lists no sizes";
    const Json json = Json::Parse(text, &error).value_or(Json());
    if (json["sizes"].Items().empty()) {
        throw std::runtime_error("the file of jigsaw sizes cannot be used: " + error);
    }
    std::vector<PuzzleSettings> sizes;
    for (const Json& item : json["sizes"].Items()) {
        PuzzleSettings size = ReadSize(item, json["edgePresets"]);
        Require(std::ranges::count(sizes, size.id, &PuzzleSettings::id) == 0, "size", size.id, "is listed twice");
        sizes.push_back(std::move(size));
    }
    return sizes;
}

} // namespace velmora
