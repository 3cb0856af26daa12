#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

class Shader;

/// A shader compiled for the present context. `rounded` adds the corners of a mask to it.
class Program {
public:
    Program(const Shader& shader, bool rounded);

    /// False when it did not compile.
    bool Use() const;
    /// -1 for one that it does not use.
    int Uniform(std::string_view wanted) const;
    /// Keeps one material's values from showing in the next one's drawing.
    void ZeroMaterialUniforms() const;
    /// Not left to a destructor, which might run when the context has gone.
    void Delete();

private:
    struct ActiveUniform {
        std::string name;
        int location;
        unsigned type;
    };

    void ListUniforms();

    unsigned name = 0;
    std::vector<ActiveUniform> uniforms;
};

} // namespace velmora
