#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace velmora {

/// A command cannot be carried out. The message becomes the error answer.
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads a command line word by word. A word with blanks in it stands in double quotes, inside which a backslash
/// escapes the next character. Whatever is missing or malformed throws `CommandError`.
class Words {
public:
    explicit Words(std::string_view line);

    bool AtEnd() const { return rest.empty(); }
    int CountLeft() const;
    void ExpectEnd() const;

    std::string Next(std::string_view what);
    double Number(std::string_view what, double min, double max);
    double NumberOr(double fallback, std::string_view what, double min, double max);
    int Integer(std::string_view what, int min, int max);
    bool OnOrOff();
    /// All that is left, as it was written.
    std::string_view TakeRest();

    /// `word` as `Next` reads it back.
    static std::string Quoted(std::string_view word);

private:
    void SkipBlanks();

    std::string_view rest;
};

} // namespace velmora
