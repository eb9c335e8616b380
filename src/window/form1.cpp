/*
 * Builds the main window and runs its start-up. The constructor first builds the notebook tree,
 * then one page for each page-table entry into that entry's sheet, so pages_[i] always belongs to
 * pageTable()[i]. FormCreate calls a fixed sequence of per-page start steps. Under OnScreenFirst,
 * startStep queues the step of any page whose sheet is not on screen in waiting_.
 * finishStartOfShownPages and finishStart later dispatch the queued steps in their queued order.
 * The shared scratch list lives from construction until FormClose.
 */
#include "window/form1.h"

#include <utility>

#include "app/libmath.h"
#include "catalog/bipolar_page.h"
#include "catalog/diode_page.h"
#include "catalog/mosfet_page.h"
#include "catalog/optotriac_page.h"
#include "catalog/transformer_page.h"
#include "circuits/divider_page.h"
#include "circuits/led_page.h"
#include "circuits/lm317_page.h"
#include "circuits/rc_page.h"
#include "circuits/resistance_page.h"
#include "csvtool/converter_page.h"
#include "design/capacitor_marking_page.h"
#include "design/resistor_combination_page.h"
#include "design/series_divider_page.h"
#include "design/transistor_search_page.h"
#include "design/value_bands_page.h"
#include "displaycodes/lcd_page.h"
#include "displaycodes/seg7_page.h"
#include "mechanics/coil_wire_page.h"
#include "mechanics/geometry_page.h"
#include "mechanics/tachometer_page.h"
#include "reference/about_page.h"
#include "resistor/eseries_page.h"
#include "resistor/resistor_page.h"
#include "timers/avr_timer_page.h"
#include "timers/cd4060_page.h"
#include "timers/timer555_astable_diode_page.h"
#include "timers/timer555_astable_page.h"
#include "timers/timer555_constant_frequency_page.h"
#include "timers/timer555_square_page.h"
#include "window/page_table.h"
#include "window/page_tree.h"
#include "window/program.h"

namespace vt {

namespace {

// Markers whose caption FormCreate clears, in the order it clears them. A
// marker of a page that has no controls yet is skipped.
constexpr const char* kStartMarkers[] = {
    "Label93",  "Label267", "Label275", "Label11",  "Label86",  "Label296", "Label10",  "Label273",
    "Label312", "Label106", "Label92",  "Label60",  "Label72",  "Label317", "Label130", "Label319",
    "Label513", "Label491", "Label566", "Label523", "Label591", "Label259",
};

}  // namespace

Form1::Form1(Services& services) : Form("Form1", services) {
    setMathServices(&services);
    // Loading stays on until every page exists, so no change handler fires while the controls are
    // created.
    setLoading(true);
    setText(kProgramName);
    setApplicationTitle(kProgramName);
    setBounds({0, 0, kWindowWidth, kWindowHeight});
    setColor(clBtnFace);
    // The sheets must exist before any page is built into them.
    buildPageTree(*this);
    // Appending in table order keeps each page at the same index as its entry, which sheetOf
    // depends on.
    for (const PageEntry& entry : pageTable())
        pages_.push_back(entry.build(*this, sheet(entry.sheet)));
    sharedList_ = std::make_unique<StringList>();
    onClose = [this] { FormClose(); };
    setLoading(false);
}

Form1::~Form1() {
    // Clears the math services only if they are still this window's, so a registration made
    // elsewhere is not dropped.
    if (mathServices() == &services()) setMathServices(nullptr);
}

void Form1::clearStartMarkers() {
    // find gives null for a page that has no controls yet; that marker is skipped.
    for (const char* name : kStartMarkers)
        if (Control* marker = find(name)) marker->setText("");
}

// A start step of one page. With the pages off screen waiting, a step whose
// page is not on screen is kept for finishStart, in order.
template <class P, class Step>
void Form1::startStep(Step step) {
    // The step is captured by value and the page by reference; pages_ owns the page for the
    // window's lifetime.
    P& target = page<P>();
    const Control& onSheet = sheetOf(target);
    // With AllAtOnce, or when the sheet is on screen, the step runs at once.
    if (order_ == StartOrder::OnScreenFirst && !onScreen(onSheet))
        waiting_.push_back({&onSheet, [&target, step] { step(target); }});
    else
        step(target);
}

const Control& Form1::sheetOf(const Page& page) {
    const auto& table = pageTable();
    // A linear search by address; the matching index picks the sheet name from the page table.
    for (size_t i = 0; i < pages_.size(); ++i)
        if (pages_[i].get() == &page) return sheet(table[i].sheet);
    throw std::logic_error("a page outside the page table");
}

void Form1::FormCreate(StartOrder order) {
    order_ = order;
    // Steps 1 to 4 call the pages directly, so they run at once in either start order.
    page<AboutPage>().But_licencjaClick();              // 1
    page<ConverterPage>().raiseTextCapacity();          // 2
    page<ConverterPage>().fitColumnsAtStart();          // 3
    clearStartMarkers();                                // 4
    startStep<ESeriesPage>([](auto& p) { p.fill(); });  // 5
    startStep<ResistancePage>([](auto& p) {
        p.resetSelectors();   // 6
        p.refillMaterials();  // 7
    });
    startStep<LedPage>([](auto& p) { p.resetSelectors(); });    // 8
    startStep<RcPage>([](auto& p) { p.seedGrid(); });           // 9
    startStep<Lm317Page>([](auto& p) { p.resetSelectors(); });  // 10
    startStep<DividerPage>([](auto& p) { p.resetSelectors(); });
    startStep<LcdPage>([](auto& p) { p.start(); });               // 11: the slider loads the "Ω"
    startStep<Seg7Page>([](auto& p) { p.start(); });              // 12: then runs But_seg7_Click
    startStep<ResistorPage>([](auto& p) { p.setBandCount(4); });  // 13: runs the band decoding
    // 14: the astable 555 pages
    startStep<Timer555AstablePage>([](auto& p) { p.But_555_ast_51_99Click(); });
    // The square-wave page starts by running its own calculation, so it opens with its results.
    startStep<Timer555SquarePage>([](auto& p) { p.But_555_50Click(); });
    startStep<Timer555AstableDiodePage>([](auto& p) { p.But_555_1_99Click(); });
    startStep<Timer555ConstantFrequencyPage>([](auto& p) { p.But_555_constFClick(); });
    startStep<Cd4060Page>([](auto& p) { p.fillTable(); });  // 15: then runs But_4060_Click
    // 16: the catalogues (each fill clears the shared scratch list before use)
    startStep<MosfetPage>([this](auto& p) { p.But_wstaw_tr_mosClick(*SharedList()); });
    startStep<BipolarPage>([this](auto& p) { p.But_wstaw_tr_bipClick(*SharedList()); });
    startStep<TransformerPage>([this](auto& p) {
        p.But_wstaw_tr_glosnClick(*SharedList());
        p.But_wstaw_tr_toroidClick(*SharedList());
        p.But_wstaw_tr_siecioweClick(*SharedList());
    });
    startStep<OptotriacPage>([](auto& p) { p.But_wstaw_diakiClick(); });  // then the small tables
    startStep<DiodePage>([](auto& p) { p.But_diodyClick(); });
    startStep<TachometerPage>([](auto& p) { p.But_obrClick(); });  // 17: the pages drawn at start
    startStep<CoilWirePage>([](auto& p) { p.but_drutClick(); });
    startStep<AvrTimerPage>([](auto& p) { p.But_avrClick(); });
    startStep<GeometryPage>([](auto& p) { p.But_geometriaClick(); });
    startStep<ValueBandsPage>([](auto& p) { p.start(); });  // 18: the design pages
    startStep<CapacitorMarkingPage>([](auto& p) { p.start(); });
    startStep<ResistorCombinationPage>([](auto& p) { p.start(); });
    startStep<SeriesDividerPage>([](auto& p) { p.start(); });
    startStep<TransistorSearchPage>([](auto& p) { p.start(); });
}

void Form1::runWaiting(bool onScreenOnly) {
    // The exchange empties waiting_ before any step runs. Steps kept back, and any queued while
    // these run, go into a fresh vector in their original relative order.
    std::vector<WaitingStep> steps = std::exchange(waiting_, {});
    for (WaitingStep& step : steps) {
        if (onScreenOnly && !onScreen(*step.sheet))
            waiting_.push_back(std::move(step));
        else
            dispatch(step.run);
    }
}

void Form1::finishStartOfShownPages() { runWaiting(true); }

void Form1::finishStart() { runWaiting(false); }

void Form1::FormClose() { sharedList_.reset(); }

std::unique_ptr<Form1> createMainWindow(Services& services, StartOrder order) {
    auto window = std::make_unique<Form1>(services);
    // Running FormCreate through dispatch lets a failing step end up in the error box while the
    // window is still returned.
    window->dispatch([&] { window->FormCreate(order); });
    return window;
}

}  // namespace vt
