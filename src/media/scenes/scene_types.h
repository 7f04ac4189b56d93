#pragma once

namespace Base {
class TypeRegistry;
}

namespace Framework::SceneMgr {

/// Also subscribes the light probes to the resource manager's comings and goings of scenes.
void RegisterSceneManTypes(Base::TypeRegistry& types);

}  // namespace Framework::SceneMgr
