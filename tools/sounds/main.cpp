// Synthesises every recipe of a file into FOLDER/NAME.wav.

#include <filesystem>
#include <fstream>
#include <iostream>

#include "mixdown.h"
#include "recipe.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: quarterturn-sounds RECIPES FOLDER\n";
        return 2;
    }
    try {
        std::ifstream text(argv[1]);
        if (!text) throw std::runtime_error(" cannot be read");
        const std::filesystem::path folder = argv[2];
        std::filesystem::create_directories(folder);
        // The whole file is read before the first sound is written, so a faulty line leaves no new
        // sounds behind.
        for (const sounds::Recipe& recipe : sounds::ReadRecipes(text)) {
            std::ofstream file(folder / (recipe.name + ".wav"), std::ios::binary);
            // The flush brings a failed write to light before the check below.
            file << engine::EncodeWave(sounds::MixDown(recipe)) << std::flush;
            if (!file) throw std::runtime_error(" cannot write " + recipe.name + ".wav");
        }
    } catch (const std::exception& fault) {
        // ReadRecipes' faults begin with a line number and those thrown above with a space, giving
        // "FILE:12: ..." or "FILE: cannot be read".
        std::cerr << argv[1] << ':' << fault.what() << '\n';
        return 1;
    }
    return 0;
}
