/*
 * Splits a command line into words and checks them as they are taken. Words holds a view of the
 * line, not a copy, so the line must outlive it. Between calls the view is empty or starts at a
 * word, since the constructor trims the end and every read skips the blanks that follow; AtEnd
 * relies on this.
 */
#include "drive/Words.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace velmora {
namespace {

constexpr std::string_view Blanks = " \t\r\n";

} // namespace

// For a blank line the search gives npos, and npos + 1 wraps to 0, which leaves nothing.
Words::Words(std::string_view line) : rest(line.substr(0, line.find_last_not_of(Blanks) + 1))
{
    SkipBlanks();
}

int Words::CountLeft() const
{
    int count = 0;
    // Counts on a copy, so nothing is consumed; an unclosed quote throws here just as it would in
    // Next.
    for (Words copy = *this; !copy.AtEnd(); copy.Next("a word")) {
        ++count;
    }
    return count;
}

void Words::ExpectEnd() const
{
    if (!AtEnd()) {
        throw CommandError(fmt::format("unexpected \"{}\"", rest));
    }
}

std::string Words::Next(std::string_view what)
{
    if (AtEnd()) {
        throw CommandError(fmt::format("expected {}", what));
    }
    std::string word;
    if (rest.front() != '"') {
        word = rest.substr(0, rest.find_first_of(Blanks));
        rest.remove_prefix(word.size());
    } else {
        std::size_t i = 1;
        for (; i < rest.size() && rest[i] != '"'; ++i) {
            // Steps over a backslash and takes the next character as it is, so an escaped quote
            // does not end the word.
            i += rest[i] == '\\' && i + 1 < rest.size() ? 1 : 0;
            word += rest[i];
        }
        if (i == rest.size()) {
            throw CommandError("a quote is not closed");
        }
        rest.remove_prefix(i + 1);
    }
    SkipBlanks();
    return word;
}

double Words::Number(std::string_view what, double min, double max)
{
    const std::string word = Next(what);
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // All of the word must be read, so "12x" fails. The range test is written as a negation so
    // that "nan" fails too.
    if (error != std::errc{} || end != word.data() + word.size() || !(value >= min && value <= max)) {
        throw CommandError(fmt::format("expected {} from {} to {}, not \"{}\"", what, min, max, word));
    }
    return value;
}

// The fallback is returned as it is, without a range check.
double Words::NumberOr(double fallback, std::string_view what, double min, double max)
{
    return AtEnd() ? fallback : Number(what, min, max);
}

int Words::Integer(std::string_view what, int min, int max)
{
    const double value = Number(what, min, max);
    if (value != std::floor(value)) {
        throw CommandError(fmt::format("expected {} as a whole number", what));
    }
    // The range check has already kept the value within int. "3.0" passes and "3.5" does not.
    return static_cast<int>(value);
}

// Must be the last word of a command, as anything after it throws.
bool Words::OnOrOff()
{
    const std::string word = Next("on or off");
    if (word != "on" && word != "off") {
        throw CommandError(fmt::format("expected on or off, not \"{}\"", word));
    }
    ExpectEnd();
    return word == "on";
}

std::string_view Words::TakeRest()
{
    return std::exchange(rest, {});
}

std::string Words::Quoted(std::string_view word)
{
    std::string quoted = "\"";
    for (const char letter : word) {
        if (letter == '"' || letter == '\\') {
            quoted += '\\';
        }
        quoted += letter;
    }
    return quoted + '"';
}

void Words::SkipBlanks()
{
    // With nothing left the search gives npos, which min brings down to the size.
    rest.remove_prefix(std::min(rest.find_first_not_of(Blanks), rest.size()));
}

} // namespace velmora
