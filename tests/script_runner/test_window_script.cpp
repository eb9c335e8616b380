// The script runner as voltana-script runs it, but against the small test
// window, so that the runner's own checks do not change with the pages.
#include <iostream>

#include "script/runner.h"
#include "test_window.h"

int main(int argc, char** argv) {
    return vt::script::runCommandLine(argc, argv, std::cout, vt::testing::makeTestWindow);
}
