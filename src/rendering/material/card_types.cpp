/*
 * Describes the card controller and the card light to the type registry, each under a full name
 * with Engine::Component as its base. Every entry ties a string to a C++ member, so renaming the
 * member leaves the registered name as it was.
 */
#include "rendering/material/card_types.h"

#include "base/type_registry.h"
#include "engine/scene/scene_object.h"
#include "rendering/material/card_material.h"

namespace Torvik::Graphics {

void RegisterCardTypes(Base::TypeRegistry& types) {
    using Controller = CardMaterialController;
    // The three lists are registered read-only; SetAll and the creation callback are left out.
    types.Class<Controller, Engine::Component>("Torvik.Graphics.CardMaterialController")
        .Doc("Turns a card's UI graphics grey with one shared material, and back; masks keep their own.")
        .ReadOnly("cachedGraphics", &Controller::cachedGraphics)
        .ReadOnly("cachedMaskObjs", &Controller::cachedMaskObjs)
        .ReadOnly("cachedMaterials", &Controller::cachedMaterials)
        .StaticProperty("grayScaleMaterial", &Controller::GrayScaleMaterial)
        .Method("GetAllInChildRender", &Controller::GetAllInChildRender)
        .Method("CacheMaterials", &Controller::CacheMaterials)
        .Method("ClearAllMaterials", &Controller::ClearAllMaterials)
        .Method("SetAllMaterialsGray", &Controller::SetAllMaterialsGray)
        .Method("RevertAllMaterials", &Controller::RevertAllMaterials);

    // Reading current may create the light. An intensity written below 0 stays so until the
    // light's next Update raises it to 0.
    types.Class<CardFakeLight, Engine::Component>("Torvik.Graphics.CardFakeLight")
        .Doc("The one light of card shaders: a colour and the direction against its object's forward, as globals.")
        .StaticProperty("current", &CardFakeLight::current)
        .Static("Create", &CardFakeLight::Create)
        .Field("cardFakeLightColor", &CardFakeLight::cardFakeLightColor)
        .Field("cardFakeLightIntensity", &CardFakeLight::cardFakeLightIntensity)
        .Field("enableCardFakeLight", &CardFakeLight::enableCardFakeLight);
}

}  // namespace Torvik::Graphics
