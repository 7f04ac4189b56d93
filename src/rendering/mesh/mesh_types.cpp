/*
 * Publishes MeshExtendTools to a Base::TypeRegistry under a fixed name, with three static calls
 * and a text for each. The texts repeat limits that mesh_extend_tools.h states, such as the 1e-5
 * grid minimum, so both have to change together.
 */
#include "rendering/mesh/mesh_types.h"

#include "base/type_registry.h"
#include "engine/graphics/mesh.h"
#include "rendering/mesh/mesh_extend_tools.h"

namespace Torvik::Graphics {

void RegisterMeshTypes(Base::TypeRegistry& types) {
    // The name is a literal, so renaming the C++ class leaves it unchanged. Each DocMember follows
    // the Static that it describes.
    types.Class<MeshExtendTools>("MeshExtendTools")
        .Doc("Rewrites a mesh in place: snaps it to a grid, welds its coincident vertices, removes the vertices that "
             "do not shape it.")
        .Static("SnapToGrid", &MeshExtendTools::SnapToGrid)
        .DocMember(
            "(mesh, gridDelta) Rounds every position to the nearest multiple of gridDelta, halves to the even one; "
            "nothing for a gridDelta below 1e-5.")
        .Static("Weld", &MeshExtendTools::Weld)
        .DocMember(
            "(mesh, threshold, bucketStep) Merges vertices closer than about 0.03 that share a cube of bucketStep, "
            "which must be finite and above 0; threshold is unused. Only positions and triangles stay.")
        .Static("Simplify", &MeshExtendTools::Simplify)
        .DocMember("(mesh) Collapses the vertices inside flat regions and along straight creases and borders. Only "
                   "positions and triangles stay; on an error the mesh is left as it was.");
}

}  // namespace Torvik::Graphics
