# Compiler, linker and cache settings that hold for every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Werror -ffp-contract=off -pthread)
# g++ 12 raises these inside the standard library's own code once it is inlined.
add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
add_compile_options("$<$<CONFIG:Release>:-Wno-stringop-overflow;-Wno-stringop-overread;-Wno-array-bounds>")
add_compile_definitions(FMT_SHARED GLM_FORCE_LEFT_HANDED)
add_link_options(-fuse-ld=mold -pthread LINKER:--as-needed)

set(TORVIK_SANITIZERS "" CACHE STRING "What to pass to -fsanitize=")
if(TORVIK_SANITIZERS)
    add_compile_options(-fsanitize=${TORVIK_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${TORVIK_SANITIZERS})
endif()

# The libraries only name their objects, so changing one file does not copy all the others.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcsT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

# With paths made relative to the checkout, one checkout's objects serve every other. Without the inode cache, each call
# would spend a second on hashing the precompiled header.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options(-fpch-preprocess)
endif()

find_package(PkgConfig REQUIRED)
