#pragma once

/// The effects that the player's quality settings allow. The engine draws none of the four by itself: a game that
/// brings its own asks here. Main thread only.
struct PostProcessingVolumeCtrl {
    static inline bool EnableMotionBlur = true;
    static inline bool EnableBloom = true;
    static inline bool EnableAO = true;
    static inline bool EnableDof = true;
};
