#pragma once

#include "engine/Maths.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

/// A text with its colour tags taken out. Whatever else looks like a tag stays as it was written.
struct RichText {
    struct Span {
        std::size_t begin;
        /// None where the text has its own colour again.
        std::optional<Color> color;
    };

    std::string plain;
    std::vector<Span> spans;

    static RichText Parse(std::string_view source);
    std::optional<Color> ColorAt(std::size_t byte) const;
};

} // namespace velmora
