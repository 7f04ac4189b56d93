#pragma once

#include <string>
#include <string_view>

namespace Testing {

/// A new, empty folder that goes away with this object.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    [[nodiscard]] const std::string& Path() const noexcept { return m_path; }
    [[nodiscard]] std::string operator/(std::string_view relative) const;

    /// Makes the file and the folders that lead to it; returns its full path.
    std::string Write(std::string_view relative, std::string_view bytes) const;
    [[nodiscard]] std::string Read(std::string_view relative) const;

private:
    std::string m_path;
};

}  // namespace Testing
