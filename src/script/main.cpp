// voltana-script FILE…: runs each script against a fresh window model and
// exits non-zero when anything failed. The last line is "N passed, M failed".
#include <iostream>

#include "script/runner.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: voltana-script FILE...\n";
        return 2;
    }
    vt::script::Tally total;
    for (int i = 1; i < argc; ++i) {
        const vt::script::Tally tally = vt::script::runFile(argv[i], std::cout);
        if (argc > 2)
            std::cout << argv[i] << ": " << tally.passed << " passed, " << tally.failed
                      << " failed\n";
        total += tally;
    }
    std::cout << total.passed << " passed, " << total.failed << " failed" << std::endl;
    return total.failed == 0 ? 0 : 1;
}
