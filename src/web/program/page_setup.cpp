/*
 * Calls into the page's script to build the page frame, read the window and listen for its
 * changes. It also fetches every picture and reads a replay seed from the address.
 */
#include "program/page_setup.h"

#include <cstdlib>
#include <string>

#include "screen/pictures.h"

// The page's side, in page_setup.js.
extern "C" {
void make_page_frame();
void read_viewport(double* size);
void listen_to_window();
void fetch_picture(int index, const char* path);
void when_fetched();
void mark_first_paint();
int read_seed(char* seed, int room);
}

namespace cirrovane::web {

void prepare_page() { make_page_frame(); }

Viewport current_viewport() {
    // Width, height, ratio and a flag; the ratio defaults to 1 and the rest to 0 if the script
    // leaves them unset.
    double size[4] = {0, 0, 1, 0};
    read_viewport(size);
    return {size[0], size[1], size[2], size[3] != 0};
}

void watch_window() { listen_to_window(); }

void fetch_pictures_and_font() {
    for (std::size_t i = 0; i < kPictures; ++i) {
        // Each index below kPictures is fetched as pictures/ plus its file name, with the index
        // passed so the script can match it.
        const std::string path = std::string("pictures/") + picture_file(static_cast<Picture>(i));
        fetch_picture(static_cast<int>(i), path.c_str());
    }
    when_fetched();
}

void mark_first_battle_paint() { mark_first_paint(); }

std::optional<std::uint64_t> seed_asked_for() {
    // This room holds the 20 digits of the largest 64-bit number plus the terminator.
    char seed[24] = {};
    if (read_seed(seed, sizeof seed) == 0) return std::nullopt;
    // The text is read in base 10, and text with no leading digits gives seed 0.
    return std::strtoull(seed, nullptr, 10);
}

}  // namespace cirrovane::web
