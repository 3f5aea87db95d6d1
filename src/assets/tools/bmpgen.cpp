// Rebuilds the game's bitmaps from the text grids:
//   bmpgen <folder with palette.txt and pictures.txt> [<output folder>]
// The output folder defaults to the source folder, which is where the
// committed bitmaps live.

#include <exception>
#include <filesystem>
#include <iostream>

#include "picture_grid.h"

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: bmpgen <source folder> [<output folder>]\n";
        return 2;
    }
    const std::filesystem::path source = argv[1];
    const std::filesystem::path output = argc == 3 ? argv[2] : argv[1];
    try {
        std::filesystem::create_directories(output);
        for (const auto& name : cirrovane::bmpgen::generate_all(source, output))
            std::cout << (output / name).string() << '\n';
    } catch (const std::exception& e) {
        std::cerr << "bmpgen: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
