// The page as its tests and its benchmark run it: the game's own, with the
// probes they read it through. The site a player downloads has none.
#include "page_probe.h"
#include "program/page_main.h"

int main() {
    cirrovane::web::watch_probes(cirrovane::web::start_page());
    return 0;
}
