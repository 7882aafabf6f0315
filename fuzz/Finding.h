#pragma once
// Reports a broken property and aborts, so that libFuzzer saves the input.

#include <cstdio>
#include <cstdlib>
#include <string_view>

[[noreturn]] inline void Finding(std::string_view what, std::string_view detail) {
    std::fprintf(stderr, "FINDING: %.*s: \"%.*s\"\n", static_cast<int>(what.size()), what.data(),
                 static_cast<int>(detail.size()), detail.data());
    std::abort();
}
