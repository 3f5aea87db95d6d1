/*
 * Builds the page and returns; browser events then drive the game.
 */
#include "program/page_main.h"

int main() {
    cirrovane::web::start_page();
    return 0;
}
