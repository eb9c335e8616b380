// The finder: folding of Polish text, the ranking of matches, the entries the
// real window offers (pages with their keywords and every catalogue type) and
// opening an entry as the user would reach it.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/grid_text.h"
#include "catalog/catalog_rows.h"
#include "catalog/diode_table.h"
#include "catalog/thyristor_tables.h"
#include "controls/all.h"
#include "controls/scripted_services.h"
#include "controls/user_events.h"
#include "window/form1.h"
#include "window/page_table.h"
#include "workbench/finder.h"

namespace vt::workbench {
namespace {

// --- folding ---------------------------------------------------------------

struct FoldCase {
    const char* text;
    const char* folded;
};

class FoldForSearch : public ::testing::TestWithParam<FoldCase> {};

TEST_P(FoldForSearch, LowersAndDropsPolishDiacritics) {
    EXPECT_EQ(foldForSearch(GetParam().text), GetParam().folded);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FoldForSearch,
    ::testing::Values(FoldCase{"ąćęłńóśźż", "acelnoszz"}, FoldCase{"ĄĆĘŁŃÓŚŹŻ", "acelnoszz"},
                      FoldCase{"Opór", "opor"},
                      FoldCase{"ŁADUNEK i energia C", "ladunek i energia c"},
                      FoldCase{"Zażółć gęślą jaźń", "zazolc gesla jazn"},
                      FoldCase{"NE555 LM317 *.Tabulon", "ne555 lm317 *.tabulon"},
                      FoldCase{"0123456789 -_/%[]", "0123456789 -_/%[]"},
                      // Other characters beyond ASCII stay as they are, capitals too.
                      FoldCase{"100 µF 4,7 kΩ", "100 µf 4,7 kΩ"}, FoldCase{"Γ β É", "Γ β É"},
                      FoldCase{"Wartość → paski ›", "wartosc → paski ›"},
                      // A broken sequence is kept byte for byte.
                      FoldCase{"a\xC5", "a\xC5"}, FoldCase{"\xC4x\x85", "\xC4x\x85"},
                      FoldCase{"", ""}));

// --- ranking over entries of the test's own ---------------------------------

FinderEntry page(std::vector<std::string> words) {
    FinderEntry entry;
    entry.title = words.front();
    entry.sheet = "Sheet";
    entry.words = std::move(words);
    return entry;
}

FinderEntry part(const std::string& name) {
    FinderEntry entry = page({name});
    entry.title = "Katalog: " + name;
    entry.part = name;
    entry.list = "names";
    entry.item = 0;
    return entry;
}

std::vector<std::size_t> order(const std::vector<FinderEntry>& entries, const std::string& query,
                               std::size_t limit = 100) {
    std::vector<std::size_t> indices;
    for (const FinderMatch& match : findMatches(entries, query, limit))
        indices.push_back(match.entry);
    return indices;
}

TEST(FinderRanking, WholeNameThenWordThenBeginningThenInside) {
    const std::vector<FinderEntry> entries = {
        page({"Xcapa"}),                  // 0: inside the name
        page({"Capacitor bank"}),         // 1: the name begins with it
        page({"Big cap"}),                // 2: a word of the name
        page({"cap"}),                    // 3: the whole name
        page({"Other", "capital"}),       // 4: another word begins with it
        page({"Other", "small", "cap"}),  // 5: another word equals it
        page({"Nothing", "here"}),        // 6: no match
        page({"Bigger", "bottlecap"}),    // 7: inside another word
    };
    EXPECT_EQ(order(entries, "cap"), (std::vector<std::size_t>{3, 2, 5, 1, 4, 0, 7}));
    EXPECT_EQ(order(entries, "CAP", 2), (std::vector<std::size_t>{3, 2}));
    EXPECT_TRUE(order(entries, "cap", 0).empty());
}

TEST(FinderRanking, PagesBeforePartsAtEqualScoreAndOtherwiseEntryOrder) {
    const std::vector<FinderEntry> entries = {
        part("BC547"),     page({"BC547"}), part("BC547B"), page({"Tranzystory", "bc547"}),
        page({"bc547 x"}), part("BC547C"),
    };
    EXPECT_EQ(order(entries, "bc547"), (std::vector<std::size_t>{1, 0, 4, 3, 2, 5}));
    const auto matches = findMatches(entries, "bc547", 10);
    ASSERT_EQ(matches.size(), 6u);
    EXPECT_EQ(matches[0].score, matches[1].score);
    for (std::size_t i = 1; i < matches.size(); ++i)
        EXPECT_GE(matches[i - 1].score, matches[i].score);
}

TEST(FinderRanking, EveryQueryWordMustBeFound) {
    const std::vector<FinderEntry> entries = {
        page({"Dzielnik napięcia"}),
        page({"Dzielnik z szeregu E", "rezystory"}),
        page({"Mostek", "napięcie"}),
    };
    EXPECT_EQ(order(entries, "dzielnik napiecia"), (std::vector<std::size_t>{0}));
    EXPECT_EQ(order(entries, "napie dziel"), (std::vector<std::size_t>{0}));
    EXPECT_EQ(order(entries, "szeregu rezystor"), (std::vector<std::size_t>{1}));
    EXPECT_TRUE(order(entries, "dzielnik mostek").empty());
}

TEST(FinderRanking, PartNamesIgnoreBlanksAndDashes) {
    const std::vector<FinderEntry> entries = {
        part("BT136-500"),
        part("BT136B-600"),
        part("TS 90/8"),
        part("IRF540"),
    };
    EXPECT_EQ(order(entries, "bt136500").front(), 0u);
    EXPECT_EQ(order(entries, "BT136 500").front(), 0u);
    EXPECT_EQ(order(entries, "bt136-500").front(), 0u);
    EXPECT_EQ(order(entries, "ts90/8"), (std::vector<std::size_t>{2}));
    EXPECT_EQ(order(entries, "irf 540"), (std::vector<std::size_t>{3}));
}

TEST(FinderRanking, BlankOrPunctuationOnlyQueriesMatchNothing) {
    const std::vector<FinderEntry> entries = {page({"- / ."}), page({"Anything"}), part("A-1")};
    for (const char* query : {"", " ", "\t \n", "-", " - / ", "\xE2\x80\xBA"})
        EXPECT_TRUE(findMatches(entries, query, 10).empty()) << '"' << query << '"';
}

// --- the real window ---------------------------------------------------------

class RealWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        services_ = new ScriptedServices;
        window_ = createMainWindow(*services_).release();
        entries_ = new std::vector<FinderEntry>(finderEntries(*window_));
    }
    static void TearDownTestSuite() {
        delete entries_;
        delete window_;
        delete services_;
    }

    static std::vector<std::string> titles(const std::string& query, std::size_t limit = 40) {
        std::vector<std::string> found;
        for (const FinderMatch& match : findMatches(*entries_, query, limit))
            found.push_back((*entries_)[match.entry].title);
        return found;
    }

    static ScriptedServices* services_;
    static Form1* window_;
    static std::vector<FinderEntry>* entries_;
};

ScriptedServices* RealWindow::services_ = nullptr;
Form1* RealWindow::window_ = nullptr;
std::vector<FinderEntry>* RealWindow::entries_ = nullptr;

struct QueryCase {
    const char* query;
    const char* first;                  // nullptr: nothing matches
    std::vector<const char*> included;  // among the first 40 too
    std::vector<const char*> absent;
};

class FinderQueries : public RealWindow, public ::testing::WithParamInterface<QueryCase> {};

TEST_P(FinderQueries, FirstIncludedAndAbsent) {
    const QueryCase& c = GetParam();
    const auto found = titles(c.query);
    if (!c.first) {
        EXPECT_TRUE(found.empty()) << c.query << " found " << found.front();
        return;
    }
    ASSERT_FALSE(found.empty()) << c.query;
    EXPECT_EQ(found.front(), c.first) << c.query;
    for (const char* title : c.included)
        EXPECT_NE(std::find(found.begin(), found.end(), title), found.end())
            << c.query << " lacks " << title;
    for (const char* title : c.absent)
        EXPECT_EQ(std::find(found.begin(), found.end(), title), found.end())
            << c.query << " lists " << title;
}

const std::vector<const char*> k555Pages = {"mono",          "51-99%",  "1-99%",      "50%",
                                            "1-99% const f", "Outputs", "555 budowa", "555, 556"};

INSTANTIATE_TEST_SUITE_P(
    Cases, FinderQueries,
    ::testing::Values(
        QueryCase{"lm317", "Zasilacz na LM317", {}, {"LED", "Opór"}},
        QueryCase{"LM 317", "Zasilacz na LM317", {}, {}},
        QueryCase{"opor", "Opór", {"Oznaczenia R"}, {"Zasilacz na LM317"}},
        QueryCase{"OPÓR", "Opór", {}, {}},
        QueryCase{"ŁADUNEK", "Ładunek i energia C", {}, {"Opór"}},
        QueryCase{"ladunek", "Ładunek i energia C", {}, {}},
        QueryCase{"555", "555 budowa", k555Pages, {"Zasilacz na LM317", "CD4060"}},
        QueryCase{"ne555", "mono", k555Pages, {"AVR"}},
        QueryCase{"IRF540", "MOSiFET: IRF540", {}, {"NPN i PNP: BC547", "MOSiFET"}},
        QueryCase{"irf 540", "MOSiFET: IRF540", {}, {}},
        QueryCase{"BC547", "NPN i PNP: BC547", {"NPN i PNP: BC547B"}, {"MOSiFET: IRF540"}},
        QueryCase{"1N4148", "Diody: 1N4148", {"Diody"}, {"Diody: 1N4007"}},
        QueryCase{"bt136500", "Triaki: BT136-500", {}, {"Triaki: BT136-600E"}},
        QueryCase{"moc3021", "Optotriaki", {"Optotriaki: MOC3021M"}, {}},
        QueryCase{"csv", "*.Tabulon\xC2\xA9", {}, {"Greka"}},
        QueryCase{"dzielnik", "Dzielnik napięcia", {"Dzielnik z szeregu E"}, {"LED"}},
        QueryCase{"dzielnik napiecia", "Dzielnik napięcia", {}, {"Mostek"}},
        QueryCase{"LED", "LED", {"7-seg"}, {}},
        QueryCase{"cewka", "Cewka powietrzna", {"na rdzeniu", "stycznik", "Cewka drut"}, {}},
        QueryCase{"MOSFET", "MOSiFET", {"Wyszukiwarka tranzystorów"}, {"NPN i PNP"}},
        QueryCase{"filtry", "C", {"L", "LC", "CLC", "CRC"}, {"LED"}},
        QueryCase{"kondensator", "Kodowanie C", {"Ładunek i energia C", "Kod kondensatora"}, {}},
        QueryCase{"", nullptr, {}, {}}, QueryCase{"   ", nullptr, {}, {}},
        QueryCase{"xqzvwk", nullptr, {}, {}}, QueryCase{"lm317 xqzvwk", nullptr, {}, {}}));

TEST_F(RealWindow, EveryPageOnceWithItsPathThenEveryType) {
    ASSERT_TRUE(services_->boxes.empty()) << services_->boxes[0].text;
    std::size_t pages = 0;
    for (const FinderEntry& entry : *entries_) {
        if (entry.isPart()) continue;
        ++pages;
        EXPECT_EQ(entry.title, window_->sheet(entry.sheet).text());
        EXPECT_TRUE(entry.path.ends_with(entry.title)) << entry.path;
        EXPECT_EQ(entry.words.front(), entry.title);
    }
    EXPECT_EQ(pages, pageTable().size());
    // Pages first.
    const auto firstPart = std::find_if(entries_->begin(), entries_->end(),
                                        [](const FinderEntry& e) { return e.isPart(); });
    EXPECT_TRUE(
        std::none_of(firstPart, entries_->end(), [](const FinderEntry& e) { return !e.isPart(); }));

    const auto entry = [](const std::string& title) {
        return *std::find_if(entries_->begin(), entries_->end(),
                             [&](const FinderEntry& e) { return e.title == title; });
    };
    EXPECT_EQ(entry("555 budowa").path, "Elektronika › 555 › 555 budowa");
    EXPECT_EQ(entry("CRC").path, "Elektronika › Filtry › CRC");
    EXPECT_EQ(entry("Wartość → paski").path, "Dobór › Wartość → paski");
    EXPECT_EQ(entry("*.Tabulon©").path, "*.Tabulon©");
    EXPECT_EQ(entry("MOSiFET: IRF540").path, "Elektronika › MOSiFET");
    EXPECT_EQ(entry("MOSiFET: IRF540").list, "cbtr_mos");
    EXPECT_EQ(entry("Diody: 1N4148").list, "diody");
    // The heading is among the words a page is found by.
    const auto lm317 = entry("Zasilacz na LM317").words;
    const auto mono = entry("mono").words;
    EXPECT_NE(std::find(mono.begin(), mono.end(), "555 - generator monostabilny"), mono.end());
    EXPECT_NE(std::find(lm317.begin(), lm317.end(), "LM317"), lm317.end());
}

// The types of a catalogue's row texts (titles first): every first field.
std::multiset<std::string> typesOf(std::span<const std::string_view> rows) {
    std::multiset<std::string> types;
    for (std::size_t row = 1; row < rows.size(); ++row)
        types.insert(splitDelimited(std::string(rows[row])).front());
    return types;
}

struct CatalogueCase {
    const char* list;
    std::span<const std::string_view> (*rows)();
};

class FinderCatalogues : public RealWindow, public ::testing::WithParamInterface<CatalogueCase> {};

// A type the catalogue lists on two rows is offered once.
TEST_P(FinderCatalogues, OfferEveryTypeOfTheirRowsOnce) {
    const auto rows = GetParam().rows();
    const std::multiset<std::string> types = typesOf(rows);
    const std::set<std::string> distinct(types.begin(), types.end());
    std::multiset<std::string> offered;
    for (const FinderEntry& e : *entries_)
        if (e.list == GetParam().list) offered.insert(e.part);
    EXPECT_EQ(offered, std::multiset<std::string>(distinct.begin(), distinct.end()));
    EXPECT_GT(offered.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, FinderCatalogues,
                         ::testing::Values(CatalogueCase{"cbtr_mos", mosfetRows},
                                           CatalogueCase{"cbtr_bip", bipolarRows},
                                           CatalogueCase{"cbtr_sieciowe", mainsTransformerRows},
                                           CatalogueCase{"cbtr_toroid", toroidalTransformerRows},
                                           CatalogueCase{"cbtr_glosn", speakerTransformerRows},
                                           CatalogueCase{"diody", diodes::rowTexts},
                                           CatalogueCase{"diaki", thyristors::diacRows},
                                           CatalogueCase{"moc", thyristors::optotriacRows},
                                           CatalogueCase{"triak", thyristors::triacRows}));

TEST_F(RealWindow, PartsAreTitledByTheirCatalogue) {
    const std::map<std::string, std::string> captions = {{"cbtr_mos", "MOSiFET"},
                                                         {"cbtr_bip", "NPN i PNP"},
                                                         {"cbtr_sieciowe", "Transformatory"},
                                                         {"cbtr_toroid", "Transformatory"},
                                                         {"cbtr_glosn", "Transformatory"},
                                                         {"diody", "Diody"},
                                                         {"diaki", "Optotriaki"},
                                                         {"moc", "Optotriaki"},
                                                         {"triak", "Triaki"}};
    std::size_t parts = 0;
    for (const FinderEntry& e : *entries_) {
        if (!e.isPart()) continue;
        ++parts;
        ASSERT_EQ(captions.count(e.list), 1u) << e.list;
        EXPECT_EQ(e.title, captions.at(e.list) + ": " + e.part);
        EXPECT_EQ(e.words, std::vector<std::string>{e.part});
    }
    EXPECT_GT(parts, 1000u);
}

// Every page has keywords, and each of them finds its page.
TEST_F(RealWindow, EveryPageIsFoundByEachOfItsKeywords) {
    for (const PageEntry& line : pageTable()) {
        ASSERT_NE(line.keywords, nullptr) << line.sheet;
        const std::string caption = window_->sheet(line.sheet).text();
        std::vector<std::string> words;
        std::string word;
        for (const char* c = line.keywords;; ++c) {
            if (*c && *c != ' ') {
                word += *c;
                continue;
            }
            if (!word.empty()) words.push_back(std::exchange(word, {}));
            if (!*c) break;
        }
        EXPECT_GE(words.size(), 3u) << line.sheet << " " << caption;
        for (const std::string& keyword : words) {
            const auto found = titles(keyword, entries_->size());
            EXPECT_NE(std::find(found.begin(), found.end(), caption), found.end())
                << keyword << " does not find " << caption;
        }
    }
}

// --- opening ---------------------------------------------------------------

class Opening : public ::testing::Test {
protected:
    Opening() : window_(createMainWindow(services_)), entries_(finderEntries(*window_)) {
        window_->takeFocusRequest();
    }

    const FinderEntry& entry(const std::string& title) const {
        const auto found = std::find_if(entries_.begin(), entries_.end(),
                                        [&](const FinderEntry& e) { return e.title == title; });
        if (found == entries_.end()) throw std::logic_error("no entry " + title);
        return *found;
    }

    // The control whose focus the window asked the view for since the last
    // look, by name; empty for none.
    std::string focused() const {
        const Control* control = window_->takeFocusRequest();
        return control ? control->name() : std::string();
    }

    PageControl& notebook(const std::string& name) const { return window_->get<PageControl>(name); }

    ScriptedServices services_;
    std::unique_ptr<Form1> window_;
    std::vector<FinderEntry> entries_;
};

struct OpenCase {
    const char* title;
    std::vector<std::pair<const char*, int>> tabs;  // notebook, index shown after opening
    const char* focus;
};

class OpeningPages : public Opening, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(OpeningPages, EveryNotebookOnTheWayShowsItAndTheFirstFieldHasTheFocus) {
    const OpenCase& c = GetParam();
    // Each notebook on the way first shows another tab, as a user left it.
    for (const auto& [name, index] : c.tabs)
        ASSERT_TRUE(user::selectTab(notebook(name), index == 0 ? 1 : 0));
    window_->takeFocusRequest();

    openEntry(*window_, entry(c.title));

    for (const auto& [name, index] : c.tabs) EXPECT_EQ(notebook(name).activeIndex(), index) << name;
    EXPECT_EQ(focused(), c.focus);
    EXPECT_TRUE(services_.boxes.empty()) << services_.boxes[0].text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OpeningPages,
    ::testing::Values(
        OpenCase{"Zasilacz na LM317", {{"PageControl1", 0}, {"PageControl6", 0}}, "Edit27"},
        OpenCase{"mono", {{"PageControl1", 0}, {"PageControl2", 0}}, "Edit31"},
        OpenCase{"555 budowa",
                 {{"PageControl1", 0}, {"PageControl2", 8}, {"PageControl9", 0}},
                 "PageControl9"},
        OpenCase{"CRC",
                 {{"PageControl1", 0}, {"PageControl6", 2}, {"PageControl15", 4}},
                 "PageControl15"},
        OpenCase{"*.Tabulon\xC2\xA9", {{"PageControl1", 1}}, "Edit78"},
        OpenCase{"Dzielnik z szeregu E", {{"PageControl1", 2}, {"PageControl16", 3}}, "edVin"},
        OpenCase{"MOSiFET", {{"PageControl1", 0}, {"PageControl4", 1}}, "cbtr_mos"},
        OpenCase{"Transformatory", {{"PageControl1", 0}, {"PageControl4", 0}}, "cbtr_sieciowe"}));

TEST_F(Opening, TheFirstFieldSkipsTheFieldsThePageComputes) {
    // The selector's third mode computes R1 (Edit27), the page's first field.
    ASSERT_TRUE(user::click(window_->get<Image>("Image34")));
    ASSERT_TRUE(user::click(window_->get<Image>("Image34")));
    ASSERT_TRUE(window_->get<Edit>("Edit27").readOnly());
    window_->takeFocusRequest();
    openEntry(*window_, entry("Zasilacz na LM317"));
    EXPECT_EQ(focused(), "Edit28");
}

struct PartCase {
    const char* title;
    const char* notebookTab;  // PageControl4's tab
    int tab;
    const char* nameBox;
    const char* record;
};

class OpeningNameBoxParts : public Opening, public ::testing::WithParamInterface<PartCase> {};

TEST_P(OpeningNameBoxParts, ChoosesTheTypeAsTheUserWouldAndTheRecordShowsIt) {
    const PartCase& c = GetParam();
    ASSERT_TRUE(user::selectTab(notebook("PageControl1"), 2));
    const FinderEntry& part = entry(c.title);
    auto& box = window_->get<ComboBox>(c.nameBox);
    ASSERT_NE(box.itemIndex(), part.item);

    openEntry(*window_, part);

    EXPECT_EQ(notebook("PageControl1").activeIndex(), 0);
    EXPECT_EQ(notebook("PageControl4").activeIndex(), c.tab) << c.notebookTab;
    EXPECT_EQ(box.itemIndex(), part.item);
    EXPECT_EQ(box.text(), part.part);
    // The record grid's value column follows the choice: its first row is the type.
    EXPECT_EQ(window_->get<StringGrid>(c.record).cell(1, 0), part.part);
    EXPECT_EQ(focused(), c.nameBox);
    EXPECT_TRUE(services_.boxes.empty()) << services_.boxes[0].text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OpeningNameBoxParts,
    ::testing::Values(PartCase{"NPN i PNP: BC547", "NPN i PNP", 2, "cbtr_bip", "tr_bip2"},
                      PartCase{"MOSiFET: IRF540", "MOSiFET", 1, "cbtr_mos", "tr_mos2"},
                      PartCase{"NPN i PNP: BDX10", "NPN i PNP", 2, "cbtr_bip", "tr_bip2"}));

TEST_F(Opening, ChoosesTheLastTypeOfEachTransformerList) {
    for (const char* list : {"cbtr_sieciowe", "cbtr_toroid", "cbtr_glosn"}) {
        const auto last = std::find_if(entries_.rbegin(), entries_.rend(),
                                       [&](const FinderEntry& e) { return e.list == list; });
        ASSERT_NE(last, entries_.rend()) << list;
        openEntry(*window_, *last);
        const auto& box = window_->get<ComboBox>(list);
        EXPECT_EQ(box.itemIndex(), static_cast<int>(box.items().size()) - 1) << list;
        EXPECT_EQ(box.text(), last->part);
        EXPECT_EQ(focused(), list);
    }
}

struct TablePartCase {
    const char* title;
    const char* table;
    const char* description;  // the diode page's label; nullptr elsewhere
};

class OpeningTableParts : public Opening, public ::testing::WithParamInterface<TablePartCase> {};

TEST_P(OpeningTableParts, MovesTheTableToTheTypesRow) {
    const TablePartCase& c = GetParam();
    const FinderEntry& part = entry(c.title);
    auto& table = window_->get<StringGrid>(c.table);
    ASSERT_NE(table.row(), part.item);

    openEntry(*window_, part);

    EXPECT_EQ(table.row(), part.item);
    EXPECT_EQ(table.cell(0, table.row()), part.part);
    if (c.description) {
        EXPECT_EQ(window_->get<Label>("Label507").text(), c.description);
    }
    EXPECT_EQ(focused(), c.table);
    const auto& shelf = notebook("PageControl4");
    EXPECT_EQ(shelf.sheets().at(static_cast<std::size_t>(shelf.activeIndex()))->name(), part.sheet);
}

INSTANTIATE_TEST_SUITE_P(Cases, OpeningTableParts,
                         ::testing::Values(TablePartCase{"Diody: 1N4148", "diody",
                                                         "Dioda przełączająca"},
                                           TablePartCase{"Triaki: BT136-500", "triak", nullptr},
                                           TablePartCase{"Optotriaki: MOC3021M", "moc", nullptr},
                                           TablePartCase{"Optotriaki: DB4", "diaki", nullptr}));

}  // namespace
}  // namespace vt::workbench
