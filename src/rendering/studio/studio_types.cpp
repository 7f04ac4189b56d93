/*
 * Describes the photostudio to the type registry: the profile and its parameter records, the
 * folder constant, the studio component and the light locker. Entries pair a name string with a
 * pointer to a C++ member or function, so the strings are a separate set of names to keep in step
 * with the headers. `RegisterStudioTypes` is the way in and runs two helpers, one for the profile
 * data and one for the components. Besides filling the registry, it installs the importer for
 * profile assets.
 */
#include "rendering/studio/studio_types.h"

#include "base/type_registry.h"
#include "engine/assets/importer.h"
#include "rendering/studio/photostudio.h"

namespace Torvik::Graphics {
namespace {

// The fields are listed by hand and their names are not derived from the members. Renaming a C++
// member leaves its registered name as it was, and a new member stays out of the registry until it
// gets a line here.
void RegisterProfile(Base::TypeRegistry& types) {
    // The parameter structs stand directly in the namespace, yet their registered names are nested
    // under `PhotostudioProfile`, so a registered name cannot be worked out from the C++ one.
    types.Record<DirectionalLightParams>("Torvik.Graphics.PhotostudioProfile.DirectionalLightParams")
        .Doc("The studio's directional light.")
        .Field("intensity", &DirectionalLightParams::intensity)
        .Field("rotation", &DirectionalLightParams::rotation)
        .Field("shadowBias", &DirectionalLightParams::shadowBias)
        .Field("color", &DirectionalLightParams::color);
    // One record serves all three point lights of a profile and the `param` of
    // `InterpolatePointLight`, so a field added here appears in each of them.
    types.Record<PointLightParams>("Torvik.Graphics.PhotostudioProfile.PointLightParams")
        .Doc("One of the studio's point lights; `activeSelf` tells whether it is used.")
        .Field("activeSelf", &PointLightParams::activeSelf)
        .Field("intensity", &PointLightParams::intensity)
        .Field("range", &PointLightParams::range)
        .Field("position", &PointLightParams::position)
        .Field("color", &PointLightParams::color);
    types.Record<FogParams>("Torvik.Graphics.PhotostudioProfile.FogParams")
        .Doc("The scene's fog while the studio shows.")
        .Field("mode", &FogParams::mode)
        .Field("fogColor", &FogParams::fogColor)
        .Field("fogDensity", &FogParams::fogDensity)
        .Field("fogStartDistance", &FogParams::fogStartDistance)
        .Field("fogEndDistance", &FogParams::fogEndDistance);
    types.Record<CameraParams>("Torvik.Graphics.PhotostudioProfile.CameraParams")
        .Doc("Where the handling camera goes (`fitPosition`), and what `SaveToProfile` records (`position`).")
        .Field("fieldOfView", &CameraParams::fieldOfView)
        .Field("position", &CameraParams::position)
        .Field("fitPosition", &CameraParams::fitPosition)
        .Field("rotation", &CameraParams::rotation);
    types.Record<EnvironmentParams>("Torvik.Graphics.PhotostudioProfile.EnvironmentParams")
        .Doc("Two multipliers of the scene's light; no profile holds them yet.")
        .Field("mainLightMultiplier", &EnvironmentParams::mainLightMultiplier)
        .Field("environmentMultiplier", &EnvironmentParams::environmentMultiplier);
    // A newly constructed profile takes the member initialisers: every light has intensity 0, the
    // point lights are unused, the fog is linear from 0 to 300 and the field of view is 60.
    types.Class<PhotostudioProfile, Engine::EngineObject>("Torvik.Graphics.PhotostudioProfile")
        .Doc("The lights, fog and camera of one showcase: a JSON file \".asset\" of these fields.")
        .Constructor()
        .Field("directionalLight", &PhotostudioProfile::directionalLight)
        .Field("pointLight1", &PhotostudioProfile::pointLight1)
        .Field("pointLight2", &PhotostudioProfile::pointLight2)
        .Field("pointLight3", &PhotostudioProfile::pointLight3)
        .Field("fog", &PhotostudioProfile::fog)
        .Field("camera", &PhotostudioProfile::camera);
    // For example, a profile named "Night" is
    // "Assets/InBundle/Showcase/PhotostudioProfiles/Night.asset". The extension has to stay the
    // one given to the importer below.
    types.Namespace("Torvik.Graphics.PhotostudioDefine")
        .Doc("Where the profiles are: the one named N is PROFILE_FILES_FOLDER/N.asset.")
        .Constant("PROFILE_FILES_FOLDER", std::string(PhotostudioDefine::PROFILE_FILES_FOLDER));
    // This call does not take `types`: its effect is on the engine's importers, and it runs again
    // with each call of `RegisterStudioTypes`.
    Engine::AddDataImporter<PhotostudioProfile>(".asset");
}

void RegisterStudio(Base::TypeRegistry& types) {
    using Self = Photostudio;
    // `current` goes through a lambda because the C++ function returns a reference to the handle.
    // The lambda's deduced return type drops the reference, so a reader gets a copy and cannot
    // replace the studio in force. The rig lights are private members with getters, hence
    // read-only. The strings in `Names` follow the parameter order of the function just before
    // them. As an example of `lerpSpeed`, the default 0.02 leaves 0.98 of the way after one
    // sixtieth of a second and about 0.3 of it after a full second.
    types.Class<Self, Engine::Component>("Torvik.Graphics.Photostudio")
        .Doc("The light rig and camera that show a character on its own, moved towards a profile.")
        .Constant("DIRECTIONAL_LIGHT", std::string(Self::DIRECTIONAL_LIGHT))
        .Constant("POINT_LIGHT_1", std::string(Self::POINT_LIGHT_1))
        .Constant("POINT_LIGHT_2", std::string(Self::POINT_LIGHT_2))
        .Constant("POINT_LIGHT_3", std::string(Self::POINT_LIGHT_3))
        .Constant("DEFAULT_LERP_SPEED", Self::DEFAULT_LERP_SPEED)
        .StaticProperty("current", [] { return Self::current(); })
        .Static("Create", &Self::Create)
        .Static("SetGlobalHandlingCamera", &Self::SetGlobalHandlingCamera)
        .Names({"camera", "forceUpdate"})
        .DocMember("The studio takes the camera at its next frame, and with `forceUpdate` applies the profile at once.")
        .Static("InterpolatePointLight", &Self::InterpolatePointLight)
        .Names({"light", "param", "lerpSpeed"})
        .Method("SetActive", &Self::SetActive)
        .Names({"isActive"})
        .Method("UpdateParams", &Self::UpdateParams)
        .Names({"force"})
        .DocMember("Applies the profile exactly, or takes one smoothing step towards it.")
        .Method("GetActiveLightCount", &Self::GetActiveLightCount)
        .Method("SaveToProfile", &Self::SaveToProfile)
        .ReadOnly("directionalLight", &Self::directionalLight)
        .ReadOnly("pointLight1", &Self::pointLight1)
        .ReadOnly("pointLight2", &Self::pointLight2)
        .ReadOnly("pointLight3", &Self::pointLight3)
        .ReadOnly("isValid", &Self::isValid)
        .Field("profile", &Self::profile)
        .Field("handlingCamera", &Self::handlingCamera)
        .Field("lerpSpeed", &Self::lerpSpeed)
        .DocMember("The share of the remaining way covered in 1/60 s.");
    // Only the handle is read-only.
    types.Class<NonPhotostudioLightLocker, Engine::Component>("Torvik.Graphics.NonPhotostudioLightLocker")
        .Doc("Keeps its object's realtime light off while the photostudio's four lights are all published.")
        .ReadOnly("light", &NonPhotostudioLightLocker::light);
}

}  // namespace

void RegisterStudioTypes(Base::TypeRegistry& types) {
    RegisterProfile(types);
    RegisterStudio(types);
}

}  // namespace Torvik::Graphics
