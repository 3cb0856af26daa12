#pragma once

#include "engine/Maths.h"

#include <string_view>

/// The constants of the jigsaw mode.
namespace velmora::JigsawSettings {

namespace PuzzleSettings {
inline constexpr int PointsPerEdge = 30;
/// The margin around each cell in the mask layout, in cells. No tab may reach further.
inline constexpr float PuzzlePiecePaddingSize = 0.35f;
inline constexpr int PuzzlePiecePixelResolution = 512;
inline constexpr Vec2i MaxMaskTextureSize{4096, 4096};
/// One cell on the board, in canvas units.
inline constexpr float PuzzlePieceBoardSize = 150;
/// Neighbours join between these two distances, in piece sizes.
inline constexpr float PieceSnapPieceMinDistance = 0.8f;
inline constexpr float PieceSnapPieceMaxDistance = 1.5f;
/// The largest ratio of the minor to the major offset at which they still join.
inline constexpr float PieceSnapMaxDirectionDeviation = 0.3f;
/// A tap is shorter than this many seconds, and moves less than this many screen pixels.
inline constexpr float PuzzlePieceClickTimeThreshold = 0.2f;
inline constexpr float PuzzlePieceClickDistanceThreshold = 10;
/// 0 or less turns the blur off.
inline constexpr float BlurMaskSize = 0.003f;
} // namespace PuzzleSettings

namespace GameData {
inline constexpr std::string_view SaveFolderPath = "SavedGames";
} // namespace GameData

namespace InternalAppSettings {
inline constexpr int TargetFramerate = 120;
inline constexpr int HomeTabRandomPuzzleCount = 6;
} // namespace InternalAppSettings

namespace AppSettings::DefaultSettings {
inline constexpr bool FreeSnap = true;
inline constexpr bool Rotation = true;
inline constexpr bool ShufflePieces = false;
} // namespace AppSettings::DefaultSettings

} // namespace velmora::JigsawSettings
