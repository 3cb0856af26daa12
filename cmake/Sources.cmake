# Sets `result` to every .cpp file below the given folders.
function(velmora_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${patterns})
    set(${result} ${files} PARENT_SCOPE)
endfunction()

# A static library of the given folders. A file called Main.cpp belongs to a program, and is left out.
function(velmora_library name)
    velmora_sources(files ${ARGN})
    list(FILTER files EXCLUDE REGEX "/Main\\.cpp$")
    add_library(${name} STATIC ${files})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
endfunction()
