/*
 * Runs the game with no observer; its result is the exit status.
 */
#include "program/run_game.h"

int main(int argc, char** argv) { return cirrovane::desktop::run_game(argc, argv, nullptr); }
