#include "qtview/command_line.h"

#include <cstring>

#ifndef VOLTANA_VERSION
#error "VOLTANA_VERSION comes from the build (the project's version)"
#endif

namespace vt::qtview {

CommandLine parseCommandLine(int argc, const char* const* argv) {
    CommandLine line;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0)
            line.help = true;
        else if (std::strcmp(arg, "--version") == 0)
            line.version = true;
        else if (std::strcmp(arg, "--startup-time") == 0)
            line.startupTime = true;
        else if (std::strcmp(arg, "--fresh") == 0)
            line.fresh = true;
    }
    return line;
}

std::string versionText() { return std::string("voltana ") + VOLTANA_VERSION + "\n"; }

std::string helpText() {
    return "Użycie: voltana [OPCJA]…\n"
           "Voltana – warsztat elektronika: kalkulatory, tabele elementów i ściągi.\n"
           "\n"
           "  -h, --help          wypisuje tę pomoc i kończy\n"
           "      --version       wypisuje wersję programu i kończy\n"
           "      --fresh         zaczyna od wartości początkowych, bez odczytu zapisanej\n"
           "                      sesji (~/.config/voltana/session.ini)\n"
           "      --startup-time  mierzy czas od uruchomienia do narysowania okna i kończy\n"
           "\n"
           "Pozostałe opcje trafiają do Qt (np. -platform, -style).\n";
}

}  // namespace vt::qtview
