/*
 * Lays out the about page at fixed coordinates: the icon and the shadowed title with its version,
 * the read-only about box, a legend of the calculator pages' markers, and a hidden panel that
 * holds the catalogue master tables. The box starts with the single line "lic"; when the hidden
 * button But_licencja is clicked, the text in kAboutText takes its place.
 */
#include "reference/about_page.h"

namespace vt {

namespace {

constexpr const char* kName = "Voltana";

// The master tables of the five searchable catalogues, on the page's hidden
// panel: each holds a whole catalogue, which its page fills at start and
// reads on every lookup.
constexpr const char* kMasterTables[] = {"tr_mos", "tr_bip", "tr_glosn", "tr_toroid",
                                         "tr_sieciowe"};

// These lines go into the box when But_licencjaClick runs; each empty string gives a blank line.
const std::vector<std::string> kAboutText = {
    "",
    "",
    "Jest to pierwsza opublikowana wersja programu, dlatego proszę o informacje o błędach i o "
    "sugestie. Wyniki proszę weryfikować z wiedzą własną i książkową. Program powstał dla "
    "przypomnienia programowania, wybrane tematy wynikają z hobby.",
    "Poza ewentualnymi poprawkami nie przewiduję dalszego rozwijania programu.",
    "",
    "źródła: książki, notatki ze szkoły, czasopisma tematyczne, internet i dane katalogowe "
    "producentów.",
};

}  // namespace

AboutPage::AboutPage(Form& window, Control& sheet) : Page(window, sheet) {
    picture({}, {6, 4, 28, 28}, "icon.svg");
    // The name twice, one pixel apart: the green copy is the yellow one's shadow.
    const FontChange title = FontChange().bold().italic().size(12);
    restyle(label({}, 43, 9, kName), FontChange(title).color(clGreen));
    restyle(label({}, 42, 8, kName), FontChange(title).color(clYellow));
    label({}, 124, 14, "1.0 ");

    // Starts with the placeholder line "lic" until But_licencjaClick replaces it.
    about_ = &add<RichEdit>("lic", {4, 38, 444, 140});
    about_->setLines({"lic"});
    about_->setReadOnly(true);
    about_->setColor(clBtnFace);

    // The button is hidden, so its click handler is the only thing it provides.
    hiddenButton("But_licencja").onClick = [this] { But_licencjaClick(); };

    Image& sample =
        picture("Image261", {4, 184, 24, 24}, "selector.svg", "Wybór parametru do obliczenia");
    sample.setCursor(Cursor::HandPoint);
    label({}, 30, 190, " - umożliwia wybranie parametru do wyliczenia");

    Label& result = label({}, 6, 216, " wynik ");
    result.setTransparent(false);
    result.setColor(clYellow);
    label({}, 48, 216, "- oprócz innych, istotniejszy wynik");

    restyle(label("Label597", 6, 236, "!!!"), FontChange().bold().color(clRed));
    Label& meaning = fixedLabel({}, {30, 236, 416, 30},
                                "- oznacza błędne dane, generujące dziwny wynik, lub wprowadzono "
                                "dane w złym formacie, np. tekst zamiast liczby");
    meaning.setWordWrap(true);

    // The panel and every table in it stay hidden. The tables are 80 wide and 88 apart, at x 0,
    // 88, 176, 264 and 352, so the last one ends at 432, inside the panel's 440.
    Panel& masters = add<Panel>("Panel67", {4, 272, 440, 80});
    masters.setVisible(false);
    int left = 0;
    for (const char* name : kMasterTables) {
        auto& table = addInside<StringGrid>(masters, name, {left, 0, 80, 80});
        table.setVisible(false);
        left += 88;
    }
}

void AboutPage::But_licencjaClick() {
    // Cleared first, so the placeholder does not stay above the new lines.
    about_->clear();
    about_->setLines(kAboutText);
}

}  // namespace vt
