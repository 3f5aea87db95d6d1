#pragma once

namespace cirrovane {

// A visitor made of lambdas, one for each alternative of a variant.
template <class... Fs>
struct Overloaded : Fs... {
    using Fs::operator()...;
};
// Spelled out for compilers without deduction for aggregates.
template <class... Fs>
Overloaded(Fs...) -> Overloaded<Fs...>;

}  // namespace cirrovane
