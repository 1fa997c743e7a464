#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace platform {

/// A fresh folder that is removed with its content.
class TempFolder {
public:
    TempFolder() {
        if (!mkdtemp(path.data())) std::abort();
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() { std::filesystem::remove_all(path); }

    const std::string& Path() const { return path; }

private:
    std::string path = std::filesystem::temp_directory_path() / "quarterturn-XXXXXX";
};

} // namespace platform
