# torvik_embed(TARGET FOLDER)
# Compiles every file below FOLDER into TARGET, as the list that Engine::EmbeddedFiles() returns.
function(torvik_embed target folder)
    file(GLOB_RECURSE paths CONFIGURE_DEPENDS RELATIVE ${folder} ${folder}/*)
    set(index 0)
    foreach(path IN LISTS paths)
        math(EXPR index "${index} + 1")
        # Neither the build nor the compiler cache sees what the assembler reads, so the symbol names the content.
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${folder}/${path})
        file(MD5 ${folder}/${path} digest)
        set(symbol torvik_file_${index}_${digest})
        string(APPEND data "TORVIK_EMBED(${symbol}, \"${folder}/${path}\")\n")
        string(APPEND entries "        {\"${path}\", {${symbol}, ${symbol}_end}},\n")
    endforeach()

    set(source ${CMAKE_CURRENT_BINARY_DIR}/embedded_files.cpp)
    file(CONFIGURE OUTPUT ${source} @ONLY CONTENT [[
#include "engine/assets/embedded_files.h"

#define TORVIK_EMBED(name, path) \
    asm(".pushsection .rodata\n" #name ":\n.incbin \"" path "\"\n" #name "_end:\n.popsection"); \
    extern "C" __attribute__((visibility("hidden"))) const char name[], name##_end[];

@data@
std::vector<Engine::EmbeddedFile> Engine::EmbeddedFiles() {
    return {
@entries@    };
}
]])
    target_sources(${target} PRIVATE ${source})
endfunction()
