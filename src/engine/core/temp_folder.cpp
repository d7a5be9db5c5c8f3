/*
 * Creates a uniquely named folder and deletes it with its contents on destruction.
 */
#include "engine/core/temp_folder.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace rubble {

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "rubbleyard-XXXXXX";
    // `mkdtemp` replaces the X's in `pattern` itself.
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace rubble
