#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace levels {

/// Both throw std::runtime_error.
std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, std::string_view text);

/// The file's lines without the empty ones and the comments, which start with '#'.
std::vector<std::string> ReadLines(const std::string& path);

} // namespace levels
