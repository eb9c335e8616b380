#include "window/form1.h"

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
    setLoading(true);
    setText(kProgramName);
    setApplicationTitle(kProgramName);
    setBounds({0, 0, kWindowWidth, kWindowHeight});
    setColor(clBtnFace);
    buildPageTree(*this);
    for (const PageEntry& entry : pageTable())
        pages_.push_back(entry.build(*this, sheet(entry.sheet)));
    sharedList_ = std::make_unique<StringList>();
    onClose = [this] { FormClose(); };
    setLoading(false);
}

Form1::~Form1() {
    if (mathServices() == &services()) setMathServices(nullptr);
}

void Form1::clearStartMarkers() {
    for (const char* name : kStartMarkers)
        if (Control* marker = find(name)) marker->setText("");
}

void Form1::FormCreate() {
    page<AboutPage>().But_licencjaClick();      // 1
    page<ConverterPage>().raiseTextCapacity();  // 2
    page<ConverterPage>().fitColumnsAtStart();  // 3
    clearStartMarkers();                        // 4
    page<ESeriesPage>().fill();                 // 5
    page<ResistancePage>().resetSelectors();    // 6
    page<ResistancePage>().refillMaterials();   // 7
    page<LedPage>().resetSelectors();           // 8
    page<RcPage>().seedGrid();                  // 9
    page<Lm317Page>().resetSelectors();         // 10
    page<DividerPage>().resetSelectors();
    page<LcdPage>().start();                               // 11: the slider loads the "Ω"
    page<Seg7Page>().start();                              // 12: then runs But_seg7_Click
    page<ResistorPage>().setBandCount(4);                  // 13: runs the band decoding
    page<Timer555AstablePage>().But_555_ast_51_99Click();  // 14: the astable 555 pages
    page<Timer555SquarePage>().But_555_50Click();
    page<Timer555AstableDiodePage>().But_555_1_99Click();
    page<Timer555ConstantFrequencyPage>().But_555_constFClick();
    page<Cd4060Page>().fillTable();                           // 15: then runs But_4060_Click
    page<MosfetPage>().But_wstaw_tr_mosClick(*SharedList());  // 16: the catalogues
    page<BipolarPage>().But_wstaw_tr_bipClick(*SharedList());
    page<TransformerPage>().But_wstaw_tr_glosnClick(*SharedList());
    page<TransformerPage>().But_wstaw_tr_toroidClick(*SharedList());
    page<TransformerPage>().But_wstaw_tr_siecioweClick(*SharedList());
    page<OptotriacPage>().But_wstaw_diakiClick();  //     then the small tables
    page<DiodePage>().But_diodyClick();
    page<TachometerPage>().But_obrClick();  // 17: the pages drawn at start
    page<CoilWirePage>().but_drutClick();
    page<AvrTimerPage>().But_avrClick();
    page<GeometryPage>().But_geometriaClick();
    page<ValueBandsPage>().start();  // 18: the design pages
    page<CapacitorMarkingPage>().start();
    page<ResistorCombinationPage>().start();
    page<SeriesDividerPage>().start();
    page<TransistorSearchPage>().start();
}

void Form1::FormClose() { sharedList_.reset(); }

std::unique_ptr<Form1> createMainWindow(Services& services) {
    auto window = std::make_unique<Form1>(services);
    window->dispatch([&] { window->FormCreate(); });
    return window;
}

}  // namespace vt
