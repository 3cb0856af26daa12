# Writes OUTPUT, a source file that holds one digest of the files in SOURCES and of the text in LIBRARIES.
set(digests "${LIBRARIES}")
foreach(source IN LISTS SOURCES)
    file(SHA256 ${source} digest)
    string(APPEND digests ${digest})
endforeach()
string(SHA256 recipe "${digests}")
file(WRITE ${OUTPUT} "#include <string_view>
namespace velmora::bake { extern const std::string_view RecipeDigest = \"${recipe}\"; }
")
