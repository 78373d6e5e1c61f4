# Every top folder of src/ is one library that sees only itself and the layers it names, so an include
# that points the wrong way does not build.

# Lets `target` include <folder/...>, and nothing else that lies beside that folder.
function(karn_expose target scope folder)
    cmake_path(GET folder FILENAME name)
    set(holder ${PROJECT_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${holder})
    file(CREATE_LINK ${folder} ${holder}/${name} SYMBOLIC)
    target_include_directories(${target} ${ARGN} ${scope} ${holder})
endfunction()

# Header-only system libraries. The web compiler must never see the rest of the system's headers.
function(karn_use_headers target scope)
    foreach(name ${ARGN})
        find_path(KARN_HEADERS_${name} ${name} PATHS /usr/include REQUIRED
            NO_CMAKE_FIND_ROOT_PATH NO_SYSTEM_ENVIRONMENT_PATH)
        karn_expose(${target} ${scope} ${KARN_HEADERS_${name}}/${name} SYSTEM)
    endforeach()
endfunction()

# Most of a file's compile time goes on headers. A build from nothing (CMAKE_UNITY_BUILD) therefore compiles
# each folder as one file, so private names must differ within a folder. The build for daily work keeps the
# files apart, and precompiles the standard headers and any that are named here.
function(karn_share_headers target)
    if(CMAKE_UNITY_BUILD)
        set_target_properties(${target} PROPERTIES UNITY_BUILD_MODE GROUP)
        get_target_property(sources ${target} SOURCES)
        foreach(source ${sources})
            cmake_path(ABSOLUTE_PATH source)
            cmake_path(GET source PARENT_PATH folder)
            cmake_path(RELATIVE_PATH folder BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
            string(MAKE_C_IDENTIFIER ${folder} group)
            set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group})
        endforeach()
    else()
        target_precompile_headers(${target} PRIVATE <algorithm> <array> <cmath> <coroutine> <functional> <map>
            <memory> <optional> <span> <stdexcept> <string> <unordered_map> <vector> <fmt/core.h> ${ARGN})
    endif()
endfunction()

# karn_layer(name [USES targets...]) makes karn_<name> from everything under src/<name>.
function(karn_layer name)
    cmake_parse_arguments(layer "" "" USES ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${name}/*.cpp)
    add_library(karn_${name} STATIC ${sources})
    karn_expose(karn_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src/${name})
    target_link_libraries(karn_${name} PUBLIC ${layer_USES})
    karn_share_headers(karn_${name})
endfunction()
