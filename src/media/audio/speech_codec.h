#pragma once

#include <cstdint>

/// AMR narrowband speech: one channel of 8,000 samples a second, from -1 to 1. The compressed form is an ordinary
/// ".amr" file (RFC 4867, section 5). It holds frames of 160 samples, so the last is filled up with silence.
/// The modes are 0 (4.75 kbit/s) to 7 (12.2 kbit/s). Any thread.
extern "C" {

/// In bytes; 0 for an unknown mode.
std::uint32_t AudioCode_CalcCompressSize(const float* samples, std::uint32_t count, int mode);
/// `size` comes in as the room in `output`, and goes out as the bytes written. False for an unknown mode or too little
/// room.
bool AudioCode_Compress(const float* samples, std::uint32_t count, std::uint8_t* output, std::uint32_t* size, int mode);

/// In samples; 0 for malformed data.
std::uint32_t AudioCode_CalcDecompressSize(const std::uint8_t* data, std::uint32_t length);
/// `count` comes in as the room in `output`, and goes out as the samples written. False for malformed data or too
/// little room.
bool AudioCode_Decompress(const std::uint8_t* data, std::uint32_t length, float* output, std::uint32_t* count);
}
