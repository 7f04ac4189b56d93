/*
 * Makes a uniquely named folder under the system's temporary directory, reads and writes files in
 * it, and removes the whole tree on destruction.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <filesystem>

#include "base/files.h"

namespace Testing {

TempFolder::TempFolder() : m_path(std::filesystem::temp_directory_path() / "torvik-XXXXXX") {
    // `mkdtemp` replaces the X's in place, so `m_path` then holds the real name.
    if (!::mkdtemp(m_path.data())) {
        throw Base::FileError("Cannot create " + m_path);
    }
}

TempFolder::~TempFolder() {
    // Takes the error so that the destructor does not throw.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::string TempFolder::operator/(std::string_view relative) const {
    return Base::JoinPath(m_path, relative);
}

std::string TempFolder::Write(std::string_view relative, std::string_view bytes) const {
    Base::WriteBytes(*this / relative, bytes);
    return *this / relative;
}

std::string TempFolder::Read(std::string_view relative) const {
    return Base::ReadBytes(*this / relative);
}

}  // namespace Testing
