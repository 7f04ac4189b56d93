/*
 * Fetches one clip at a time for a player, in the background or at once, and hands it over with
 * its playing settings. Both ways count the load with the audio manager and end in `ClipOf`, which
 * checks the type and logs a failure. Dropping or replacing `m_pending` is what silences an
 * earlier background load.
 */
#include "media/audio/clip_request.h"

#include "core/logging/c_logger.h"
#include "media/audio/audio_manager.h"
#include "resources/manager/resource_manager.h"

namespace Framework::Audio {
namespace {

using Engine::Handle;
using Engine::SoundClip;

/// `resource` is null for an unknown path, of which no load was taken.
Handle<SoundClip> ClipOf(const std::string& path, const Ilvo::ResourcePtr& resource) {
    const Handle<SoundClip> clip = resource ? resource->As<SoundClip>() : nullptr;
    if (!clip) {
        // A resource of another type was counted when it was loaded, so that count goes back here.
        if (resource) {
            AudioManager::Instance().ReduceResRef(path);
        }
        Log::CLogger::LogError("Load Audio Failed : " + path);
    }
    return clip;
}

}  // namespace

void ClipRequest::LoadAsync(const std::string& path, const AudioCtrlQuest& quest, Completion completion) {
    AudioManager& manager = AudioManager::Instance();
    m_path = path;
    m_pending = std::make_shared<AudioCtrlQuest>(quest);
    // The weak pointer is locked before `this` is used, as the request may have been destroyed by
    // then.
    const auto complete = [this, path, completion, wanted = std::weak_ptr(m_pending)](const Ilvo::ResourcePtr& loaded) {
        if (const std::shared_ptr<AudioCtrlQuest> pending = wanted.lock()) {
            // Clearing comes before the completion, so that a request made inside it survives.
            // `pending` keeps the settings alive meanwhile.
            Cancel();
            completion(ClipOf(path, loaded), *pending);
        }
    };
    if (Ilvo::ResourceManager::Instance().LoadAsync(path, Base::TypeOf<SoundClip>(), complete)) {
        manager.AddResRef(path);
    } else {
        complete(nullptr);
    }
}

Handle<SoundClip> ClipRequest::Load(const std::string& path, const AudioCtrlQuest& quest,
                                    const Completion& completion) {
    AudioManager& manager = AudioManager::Instance();
    m_path = path;
    // Otherwise an older background load could complete later and replace this clip.
    Cancel();
    const Ilvo::ResourcePtr resource = Ilvo::ResourceManager::Instance().Load(path, Base::TypeOf<SoundClip>());
    if (resource) {
        manager.AddResRef(path);
    }
    const Handle<SoundClip> clip = ClipOf(path, resource);
    completion(clip, quest);
    return clip;
}

bool ClipRequest::Wait(float seconds) {
    if (m_pending) {
        // The load's callback shares these settings, so the completion sees the time waited.
        m_pending->loadingTimer += seconds;
    }
    return m_pending != nullptr;
}

}  // namespace Framework::Audio
