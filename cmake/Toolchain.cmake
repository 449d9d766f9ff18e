# Language, warnings, sanitizers and the tools that keep builds quick.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

set(VELMORA_SANITIZE "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")
option(VELMORA_FUZZ "Link the fuzz targets with libFuzzer" OFF)
# Another python3 on PATH may not see Debian's modules.
set(VELMORA_PYTHON /usr/bin/python3 CACHE FILEPATH "The interpreter that runs the tools")

add_compile_options(-pthread -Wall -Wextra -Werror -Wno-missing-field-initializers)

if(CMAKE_CXX_COMPILER_ID MATCHES Clang)
    # A precompiled header without a time stamp can be served by ccache.
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

if(VELMORA_SANITIZE)
    add_compile_options(-fsanitize=${VELMORA_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${VELMORA_SANITIZE})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
