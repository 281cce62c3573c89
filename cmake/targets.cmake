# What nearly every file includes.
set(COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <mutex> <optional> <set>
    <span> <string> <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

function(glob_sources result directory)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${directory}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# A library of everything under src/<name>. HOT layers are optimised in debug builds too.
function(add_layer name)
    cmake_parse_arguments(LAYER "HOT" "" "PUBLIC;PRIVATE" ${ARGN})
    glob_sources(sources src/${name})
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC src)
    target_link_libraries(${name} PUBLIC ${LAYER_PUBLIC} PRIVATE ${LAYER_PRIVATE})
    target_precompile_headers(${name} PRIVATE ${COMMON_HEADERS})
    if(LAYER_HOT)
        target_compile_options(${name} PRIVATE ${SHOWROOM_HOT_FLAGS})
    endif()
endfunction()

# The program tools/<name>/main.cpp, over a library <name>_lib of the rest of that folder.
function(add_tool name)
    glob_sources(sources tools/${name})
    add_library(${name}_lib STATIC ${sources})
    target_include_directories(${name}_lib PUBLIC tools)
    target_link_libraries(${name}_lib PUBLIC ${ARGN})
    target_precompile_headers(${name}_lib PRIVATE ${COMMON_HEADERS})
    add_executable(${name} tools/${name}/main.cpp)
    # Whole, because a tool's files may only add themselves to a list as the program starts.
    target_link_libraries(${name} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${name}_lib>")
endfunction()
