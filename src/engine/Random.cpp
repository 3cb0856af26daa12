#include "engine/Random.h"

#include <bit>
#include <random>

namespace velmora {

Random& Random::Shared()
{
    static Random shared(std::random_device{}());
    return shared;
}

void Random::Seed(std::uint64_t seed)
{
    state = 0;
    Next();
    state += seed;
    Next();
}

// PCG, XSH-RR. Saved jigsaws are cut again from their seeds, so this sequence must never change.
std::uint32_t Random::Next()
{
    const std::uint64_t old = state;
    state = old * 6364136223846793005ULL + 1442695040888963407ULL;
    return std::rotr(static_cast<std::uint32_t>(((old >> 18) ^ old) >> 27), static_cast<int>(old >> 59));
}

int Random::Range(int min, int max)
{
    if (max <= min) {
        return min;
    }
    const auto span = static_cast<std::uint32_t>(std::int64_t{max} - min);
    // Draws below this would make the low results likelier than the high ones.
    const std::uint32_t firstFair = (0u - span) % span;
    std::uint32_t draw = Next();
    while (draw < firstFair) {
        draw = Next();
    }
    return static_cast<int>(std::int64_t{min} + draw % span);
}

float Random::Range(float from, float to)
{
    return Lerp(from, to, Value());
}

float Random::Value()
{
    return static_cast<float>(Next() >> 8) / (1 << 24);
}

Vec2 Random::InsideUnitCircle()
{
    const float radius = std::sqrt(Value());
    const float angle = Value() * 2 * Pi;
    return Vec2{std::cos(angle), std::sin(angle)} * radius;
}

} // namespace velmora
