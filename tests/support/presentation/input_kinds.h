#pragma once

#include <iterator>
#include <variant>

#include "session/input.h"

namespace cirrovane {

// An input's kind as the replay's and the page probe's lines name it.
inline const char* input_kind(const Input& input) {
    static const char* const kinds[] = {
        "click",
        "pointer",
        "buy",
        "confirm",
        "next-stage",
        "save",
        "load",
        "start-over",
        "quit",
        "speed",
        "repair-kit",
        "booster",
        "shell",
        "cursor",
        "order-at-cursor",
        "answer",
        "sight",
        "sight-lifted",
        "sight-withdrawn",
        "export",
        "load-file",
        "new-version",
    };
    static_assert(std::size(kinds) == std::variant_size_v<Input>);
    return kinds[input.index()];
}

}  // namespace cirrovane
