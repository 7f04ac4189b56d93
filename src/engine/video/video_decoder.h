#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/graphics/texture.h"

namespace Engine {

/// Reads the pictures of an MP4, WebM, Matroska, Ogg or AVI file in order, and nothing else of it.
/// What meets a malformed file throws `Base::FormatError`.
class VideoDecoder {
public:
    /// Decodes the first picture.
    explicit VideoDecoder(std::shared_ptr<const std::string> file);
    ~VideoDecoder();

    /// Moves on to the picture that shows `seconds` after the first. False if that is still the current one.
    bool AdvanceTo(double seconds);
    /// Known once the last picture has been decoded: the time at which it ends.
    [[nodiscard]] std::optional<double> Length() const;
    /// Goes back to the first picture.
    void Rewind();

    /// Gives an `Rgba8` texture the current picture and its size.
    void CopyTo(Texture& texture);

private:
    class Stream;

    std::shared_ptr<const std::string> m_file;
    std::unique_ptr<Stream> m_stream;
};

}  // namespace Engine
