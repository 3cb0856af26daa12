if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "g++ 12 miscompiles coroutines. Build with clang-19: cmake --preset default")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wimplicit-fallthrough -Wnon-virtual-dtor)

set(VELMORA_SANITIZE "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")
if(VELMORA_SANITIZE)
    add_compile_options(-fsanitize=${VELMORA_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${VELMORA_SANITIZE})
    add_library(sanitizer_defaults STATIC ${CMAKE_CURRENT_LIST_DIR}/SanitizerDefaults.cpp)
    # The baker links it too, and has no sanitizer.
    target_compile_options(sanitizer_defaults PRIVATE -fno-sanitize=all)
    link_libraries($<LINK_LIBRARY:WHOLE_ARCHIVE,sanitizer_defaults>)
endif()
