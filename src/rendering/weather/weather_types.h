/*
 * Declares the function that registers weather types in a type registry.
 */
#pragma once

namespace Base {
class TypeRegistry;
}

namespace Torvik::Graphics::WeatherSystem {

void RegisterWeatherTypes(Base::TypeRegistry& types);

}  // namespace Torvik::Graphics::WeatherSystem
