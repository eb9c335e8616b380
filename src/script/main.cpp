// voltana-script FILE…: runs each script against a fresh main window and
// exits non-zero when anything failed. The last line is "N passed, M failed".
#include <iostream>

#include "script/runner.h"
#include "window/form1.h"

int main(int argc, char** argv) {
    return vt::script::runCommandLine(argc, argv, std::cout, [](vt::Services& services) {
        return std::unique_ptr<vt::Form>(vt::createMainWindow(services));
    });
}
