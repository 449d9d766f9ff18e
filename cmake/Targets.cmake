# The two kinds of target that the project is made of: layers and test programs.

include(GoogleTest)
include_directories(${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/platform ${PROJECT_BINARY_DIR}/generated)

# Only outside headers are precompiled, so that no edit of ours recompiles everything.
set(VELMORA_STANDARD_HEADERS <algorithm> <array> <atomic> <chrono> <cmath> <cstdint> <cstring> <deque> <filesystem>
    <functional> <list> <map> <memory> <mutex> <optional> <set> <span> <string> <string_view> <thread> <unordered_map>
    <unordered_set> <utility> <variant> <vector>)

# velmora_layer(<target> [EXCLUDE <sub-folder or file>] [PUBLIC <targets>] [PRIVATE <targets>])
# A static library of every source below the current folder.
function(velmora_layer target)
    cmake_parse_arguments(ARG "" "EXCLUDE" "PUBLIC;PRIVATE" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp)
    if(ARG_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX "^${ARG_EXCLUDE}(/|$)")
    endif()
    add_library(${target} STATIC ${sources})
    target_link_libraries(${target} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
    target_precompile_headers(${target} PRIVATE ${VELMORA_STANDARD_HEADERS})
endfunction()

# velmora_test(<program> LABEL <label> [THREADED] [LINK <targets>] [APART <tests>])
# A test program of the sources in the current folder. Each test runs in its own process, without a display, and finds
# its label in VELMORA_TEST_LABEL. THREADED tests also run under the thread sanitizer.
# The program also runs whole, once, beside them, so that a test that leaves process-wide state behind fails another.
# APART names the tests that cannot share a process by their nature, each saying why in its fixture.
function(velmora_test program)
    cmake_parse_arguments(ARG "THREADED" "LABEL" "LINK;APART" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS *.cpp)
    add_executable(${program} ${sources})
    target_link_libraries(${program} PRIVATE velmora_test_main velmora_test_support ${ARG_LINK})
    target_precompile_headers(${program} REUSE_FROM velmora_test_main)
    # The precompiled header was made for a library, and clang insists on the same code model.
    target_compile_options(${program} PRIVATE -fPIC)
    set_target_properties(${program} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
    # At a fixed address, the sanitizers' many tables need no relocating each time that a test starts.
    target_link_options(${program} PRIVATE -no-pie)

    set(labels ${ARG_LABEL})
    if(ARG_THREADED)
        set(labels "${ARG_LABEL}+threads")
        add_dependencies(velmora_threaded_tests ${program})
    endif()
    gtest_discover_tests(${program} DISCOVERY_TIMEOUT 120 NO_PRETTY_VALUES
        PROPERTIES LABELS ${labels} TIMEOUT 600 ENVIRONMENT VELMORA_TEST_LABEL=${ARG_LABEL})

    set(apart)
    if(ARG_APART)
        list(JOIN ARG_APART ":" apart)
        set(apart "--gtest_filter=-${apart}")
    endif()
    # Not under the thread sanitizer, which runs the threaded tests alone. The longest runs start first.
    add_test(NAME ${program}.Whole COMMAND ${program} ${apart})
    set_tests_properties(${program}.Whole PROPERTIES
        LABELS "${ARG_LABEL}+whole" TIMEOUT 1800 COST 1000 ENVIRONMENT VELMORA_TEST_LABEL=${ARG_LABEL})
endfunction()
