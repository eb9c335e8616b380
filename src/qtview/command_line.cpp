#include "qtview/command_line.h"

#include <cstring>
#include <optional>
#include <string_view>

#ifndef VOLTANA_VERSION
#error "VOLTANA_VERSION comes from the build (the project's version)"
#endif

namespace vt::qtview {

namespace {

// The value of option NAME at argv[i]: "NAME=VALUE" or "NAME VALUE" (then i
// moves past it). Nothing when argv[i] is not that option; an empty optional
// value is reported through MISSING.
std::optional<std::string> valueOf(std::string_view name, int argc, const char* const* argv, int& i,
                                   bool& missing) {
    const std::string_view arg = argv[i];
    if (arg == name) {
        if (i + 1 >= argc) {
            missing = true;
            return std::string();
        }
        return std::string(argv[++i]);
    }
    if (arg.size() > name.size() && arg.starts_with(name) && arg[name.size()] == '=')
        return std::string(arg.substr(name.size() + 1));
    return std::nullopt;
}

}  // namespace

CommandLine parseCommandLine(int argc, const char* const* argv) {
    CommandLine line;
    auto fail = [&line](std::string message) {
        if (line.error.empty()) line.error = std::move(message);
    };
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        bool missing = false;
        if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
            line.help = true;
        } else if (std::strcmp(arg, "--version") == 0) {
            line.version = true;
        } else if (std::strcmp(arg, "--startup-time") == 0) {
            line.startupTime = true;
        } else if (std::strcmp(arg, "--fresh") == 0) {
            line.fresh = true;
        } else if (std::strcmp(arg, "--text") == 0) {
            line.text = true;
        } else if (auto page = valueOf("--page", argc, argv, i, missing)) {
            if (missing || page->empty()) fail("opcja --page wymaga nazwy strony");
            line.page = *page;
        } else if (auto pdf = valueOf("--pdf", argc, argv, i, missing)) {
            if (missing || pdf->empty()) fail("opcja --pdf wymaga nazwy pliku");
            line.pdf = *pdf;
        } else if (auto set = valueOf("--set", argc, argv, i, missing)) {
            const std::size_t equals = set->find('=');
            if (missing || equals == std::string::npos || equals == 0)
                fail("opcja --set wymaga postaci POLE=TEKST, np. --set Edit27=240");
            else
                line.sets.emplace_back(set->substr(0, equals), set->substr(equals + 1));
        }
    }
    if (line.page.empty() && (line.batch() || !line.sets.empty()))
        fail("opcje --set, --text i --pdf wymagają --page NAZWA");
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
           "Strona z wiersza poleceń:\n"
           "      --page NAZWA    strona do pokazania: podpis jej zakładki albo to, co\n"
           "                      znajduje wyszukiwarka (\"LED\", \"Zasilacz na LM317\",\n"
           "                      \"IRF540\" – strona katalogu z wybranym typem); bez --text\n"
           "                      i --pdf okno otwiera się na tej stronie\n"
           "      --set POLE=TEKST  wpisuje TEKST w pole strony (nazwa pola, np. Edit27),\n"
           "                      tak jak użytkownik; można podać wiele razy, po kolei\n"
           "      --text          wypisuje ścieżkę strony i jej pola w wierszach\n"
           "                      \"etykieta: wartość jednostka\" i kończy, bez okna\n"
           "      --pdf PLIK      zapisuje wydruk strony do pliku PDF i kończy (bez\n"
           "                      ekranu rysuje poza nim)\n"
           "Z --text albo --pdf strona zaczyna od wartości początkowych; zapisana sesja\n"
           "nie jest czytana ani zmieniana.\n"
           "\n"
           "Przykłady:\n"
           "  voltana --page \"Zasilacz na LM317\" --set Edit27=240 --set Edit29=5 --text\n"
           "  voltana --page mono --set Edit33=22 --pdf mono.pdf\n"
           "\n"
           "Kod wyjścia: 0 – gotowe; 1 – nie udało się zapisać pliku; 2 – błędne opcje,\n"
           "nieznana lub niejednoznaczna nazwa strony (kandydaci na wyjściu błędów)\n"
           "albo pole, którego nie ma na stronie.\n"
           "\n"
           "Pozostałe opcje trafiają do Qt (np. -platform, -style).\n";
}

}  // namespace vt::qtview
