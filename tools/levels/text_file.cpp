/*
 * Reads and writes whole text files, turning a failed open or write into an exception that names
 * the path.
 */
#include "levels/text_file.h"

#include <fstream>
#include <sstream>

namespace levels {

std::string ReadFile(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("cannot read " + path);
    return (std::ostringstream() << file.rdbuf()).str();
}

void WriteFile(const std::string& path, std::string_view text) {
    // The flush brings out errors of buffered text before the stream is tested.
    if (!(std::ofstream(path) << text << std::flush)) throw std::runtime_error("cannot write " + path);
}

std::vector<std::string> ReadLines(const std::string& path) {
    std::istringstream text(ReadFile(path));
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);) {
        // A '#' marks a comment in the first column only.
        if (!line.empty() && line[0] != '#') lines.push_back(line);
    }
    return lines;
}

} // namespace levels
