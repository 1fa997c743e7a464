#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// A content file is missing or malformed. The message names the file and the place in it.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Where a file such as "tables/stages.json" lies: under the folder `content` beside the executable.
std::string ContentPath(std::string_view relative);

bool ContentExists(std::string_view relative);

/// The file's bytes. Throws ContentError.
std::string ReadContent(std::string_view relative);

/// Takes the content from another folder, for tests; returns the folder used until now.
std::string SetContentFolder(std::string folder);

} // namespace engine
