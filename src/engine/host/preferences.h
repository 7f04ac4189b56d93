#pragma once

#include <string>

namespace Engine {

/// Small values kept from run to run, in the file "preferences" of the persistent folder. Any thread.
///
/// A change reaches the file before the call returns, so it survives the process being killed; `Save` makes it survive
/// a power cut too. A key holds one kind of value, and asking for another kind gives the fallback. Keys and texts may
/// hold any bytes.
class Preferences {
public:
    [[nodiscard]] static int GetInt(const std::string& key, int fallback = 0);
    [[nodiscard]] static float GetFloat(const std::string& key, float fallback = 0);
    [[nodiscard]] static std::string GetText(const std::string& key, const std::string& fallback = {});
    [[nodiscard]] static bool Has(const std::string& key);

    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetText(const std::string& key, const std::string& value);
    static void Remove(const std::string& key);
    static void Clear();

    /// False, and an error in the log, if the file cannot be written. The values then stay in memory.
    static bool Save();
};

}  // namespace Engine
