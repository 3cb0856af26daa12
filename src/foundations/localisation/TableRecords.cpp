#include "foundations/localisation/TableRecords.h"

namespace velmora::Localization {

namespace {

bool Take(std::string_view& text, std::string_view prefix)
{
    const bool found = text.starts_with(prefix);
    text.remove_prefix(found ? prefix.size() : 0);
    return found;
}

bool TakeLineEnd(std::string_view& text)
{
    return Take(text, "\n") || Take(text, "\r");
}

char TakeCharacter(std::string_view& text)
{
    if (Take(text, "\\n") || TakeLineEnd(text)) {
        return '\n';
    }
    const char character = text.front();
    text.remove_prefix(1);
    return character;
}

std::string TakeQuoted(std::string_view& text)
{
    std::string field;
    while (!text.empty() && (!Take(text, "\"") || text.starts_with('"'))) {
        field += TakeCharacter(text);
    }
    return field;
}

} // namespace

std::vector<std::string> TakeRecord(std::string_view& text)
{
    while (!text.empty() && static_cast<unsigned char>(text.front()) < ' ') {
        text.remove_prefix(1);
    }
    std::vector<std::string> fields;
    std::string field;
    while (!text.empty() && !TakeLineEnd(text)) {
        if (Take(text, "\"")) {
            fields.push_back(TakeQuoted(text));
            field.clear();
            Take(text, ",");
        } else if (Take(text, ",")) {
            fields.push_back(field);
            field.clear();
        } else {
            field += TakeCharacter(text);
        }
    }
    if (!field.empty()) {
        fields.push_back(field);
    }
    return fields;
}

} // namespace velmora::Localization
