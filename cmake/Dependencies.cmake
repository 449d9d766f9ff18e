# Every outside library, as a target deps::<name>. All come from the packages in packages.txt.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

function(velmora_dependency name)
    pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${ARGN})
    # Feature macros that a library's own dependencies ask for would clash with the precompiled header.
    list(FILTER ${name}_CFLAGS_OTHER EXCLUDE REGEX "^-D_(XOPEN|DEFAULT)_SOURCE")
    set_target_properties(PkgConfig::${name} PROPERTIES INTERFACE_COMPILE_OPTIONS "${${name}_CFLAGS_OTHER}")
    add_library(deps::${name} ALIAS PkgConfig::${name})
endfunction()

velmora_dependency(sdl sdl2 SDL2_image SDL2_mixer SDL2_ttf)
# Downloaded pictures are decoded by the decoder of the format that they declare, and by no other.
velmora_dependency(pictures libpng libjpeg)
velmora_dependency(fontconfig fontconfig)
velmora_dependency(gles glesv2)
velmora_dependency(glm glm)
velmora_dependency(cjson libcjson)
velmora_dependency(curl libcurl)
velmora_dependency(zlib zlib)
velmora_dependency(minizip minizip)
velmora_dependency(sqlite sqlite3)
velmora_dependency(expat expat)
velmora_dependency(crypto libcrypto)
velmora_dependency(cli11 CLI11)
velmora_dependency(pango pangocairo)
velmora_dependency(httplib cpp-httplib)
velmora_dependency(nlohmann_json nlohmann_json)
