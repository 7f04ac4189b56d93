/*
 * Runs the engine's packer and prints its result, one name and value to a line, with the bundles
 * given only as a count.
 */
#include <fmt/format.h>

#include "app/commands.h"
#include "engine/assets/packer.h"

namespace App {

int Pack(const PackOptions& options) {
    const Engine::PackResult result = Engine::Pack(options.source, options.out);
    fmt::print("version {}\nbundles {}\napp {}\nnetwork {}\nmanifest-md5 {}\n", result.version, result.bundles.size(),
               result.appFolder, result.networkFolder, result.compressedManifestMd5);
    return EXIT_SUCCESS;
}

}  // namespace App
