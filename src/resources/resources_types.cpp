/*
 * Gives the type registry a description of several namespaces, and then passes the same registry
 * to one function after another, each of which registers the types of its own area.
 */
#include "resources/resources_types.h"

namespace Ilvo {

void RegisterResourcesTypes(Base::TypeRegistry& types) {
    types.Describe("Ilvo", "The launcher, the resource manager and what they load, download and cache.");
    types.Describe("Framework.FileSys",
                   "The second content stack: text manifests, file sessions, downloads and expansion packs.");
    types.Describe("Torvik.GooglePlay", "The expansion files of store builds.");
    types.Describe("Torvik.NetworkDownloader", "A queue of resumable file downloads.");
    // A new piece needs a call here as well as its declaration in the header, or its types stay
    // unregistered.
    RegisterManifestTypes(types);
    RegisterLoadingTypes(types);
    RegisterManagerTypes(types);
    RegisterDownloadTypes(types);
    RegisterHttpTypes(types);
    RegisterZipTypes(types);
    RegisterCacheTypes(types);
    RegisterPathTypes(types);
    RegisterVersionTypes(types);
    RegisterFileSystemTypes(types);
    RegisterRequestTypes(types);
    RegisterBackgroundTypes(types);
    RegisterExpansionTypes(types);
}

}  // namespace Ilvo
