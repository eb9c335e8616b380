// A broken property ends the fuzz run: libFuzzer keeps the input that broke
// it as a crash file and prints how to replay it.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace vt::fuzz {

inline void require(bool holds, const char* property, const std::string& detail = {}) {
    if (holds) return;
    std::fprintf(stderr, "property broken: %s\n%s\n", property, detail.c_str());
    std::abort();
}

}  // namespace vt::fuzz
