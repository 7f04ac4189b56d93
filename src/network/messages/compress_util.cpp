#include "network/messages/compress_util.h"

#define ZLIB_CONST
#include <zlib.h>

#include <chrono>

#include "base/log.h"
#include "base/text.h"
#include "engine/loop/application.h"

namespace Torvik::Network {
namespace {

// A script's switch for its own run: the next run starts quiet.
const bool kQuietAtShutdown = (
    Engine::Application::OnShutDown() += [] { CompressUtil::DebugLog = false; }, true);

std::string Inflate(std::int32_t id, std::string_view compressed) {
    const auto failure = [id](std::string_view problem) {
        return Base::FormatError(fmt::format("message {} cannot be inflated: {}", id, problem));
    };
    z_stream stream{.next_in = reinterpret_cast<const Bytef*>(compressed.data()),
                    .avail_in = static_cast<uInt>(compressed.size())};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) {
        throw std::bad_alloc();
    }
    const std::unique_ptr<z_stream, int (*)(z_stream*)> ender(&stream, &inflateEnd);

    std::string inflated;
    std::array<char, 16384> piece;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = reinterpret_cast<Bytef*>(piece.data());
        stream.avail_out = piece.size();
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END) {
            throw failure(stream.msg ? stream.msg : "the data is cut short");
        }
        if (stream.total_out > CompressUtil::kMaxInflatedBytes) {
            throw failure(fmt::format("it expands to more than {} bytes", CompressUtil::kMaxInflatedBytes));
        }
        inflated.append(piece.data(), piece.size() - stream.avail_out);
    }
    return inflated;
}

}  // namespace

std::string CompressUtil::UncompressBuffer(std::int32_t id, std::string_view compressed) {
    if (!DebugLog) {
        return Inflate(id, compressed);
    }
    Base::LogInfo("UncompressBuffer,MSG ID:{0}", id);
    const auto start = std::chrono::steady_clock::now();
    std::string inflated = Inflate(id, compressed);
    const auto milliseconds = (std::chrono::steady_clock::now() - start) / std::chrono::milliseconds(1);
    Base::LogInfo("Use:{0},before:{1},after:{2}", milliseconds % 1000, compressed.size(), inflated.size());
    return inflated;
}

}  // namespace Torvik::Network
