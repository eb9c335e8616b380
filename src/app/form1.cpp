#include "app/form1.h"

#include "app/libmath.h"
#include "app/page_tree.h"
#include "circuits/air_coil_page.h"
#include "circuits/bridge_page.h"
#include "circuits/capacitor_energy_page.h"
#include "circuits/cell_resistance_page.h"
#include "circuits/contactor_coil_page.h"
#include "circuits/core_coil_page.h"
#include "circuits/decibel_page.h"
#include "circuits/divider_page.h"
#include "circuits/led_page.h"
#include "circuits/lm317_page.h"
#include "circuits/rc_page.h"
#include "circuits/resistance_page.h"
#include "circuits/unregulated_supply_page.h"
#include "resistor/eseries_page.h"
#include "resistor/resistor_page.h"

namespace vt {

namespace {

// Markers whose caption FormCreate clears, in the order it clears them. A
// marker of a page that has no controls yet is skipped.
constexpr const char* kStartMarkers[] = {
    "Label93",  "Label267", "Label275", "Label11",  "Label86",  "Label296",
    "Label10",  "Label273", "Label312", "Label106", "Label92",  "Label60",
    "Label72",  "Label317", "Label130", "Label319", "Label513", "Label491",
    "Label566", "Label523", "Label591", "Label259",
};

}  // namespace

Form1::Form1(Services& services) : Form("Form1", services) {
    setMathServices(&services);
    setLoading(true);
    setText("Voltana");
    setBounds({0, 0, kWindowWidth, kWindowHeight});
    setColor(clBtnFace);
    buildPageTree(*this);
    buildPages();
    sharedList_ = std::make_unique<StringList>();
    setLoading(false);
}

Form1::~Form1() {
    if (mathServices() == &services()) setMathServices(nullptr);
}

void Form1::buildPages() {
    divider = std::make_unique<DividerPage>(*this, sheet("TabSheet27"));
    bridge = std::make_unique<BridgePage>(*this, sheet("TabSheet28"));
    led = std::make_unique<LedPage>(*this, sheet("TabSheet29"));
    eSeries = std::make_unique<ESeriesPage>(*this, sheet("TabSheet46"));
    resistor = std::make_unique<ResistorPage>(*this, sheet("TabSheet24"));
    resistance = std::make_unique<ResistancePage>(*this, sheet("TabSheet25"));
    rc = std::make_unique<RcPage>(*this, sheet("TabSheet26"));
    capacitorEnergy = std::make_unique<CapacitorEnergyPage>(*this, sheet("TabSheet31"));
    cellResistance = std::make_unique<CellResistancePage>(*this, sheet("TabSheet59"));
    decibel = std::make_unique<DecibelPage>(*this, sheet("TabSheet33"));
    lm317 = std::make_unique<Lm317Page>(*this, sheet("TabSheet22"));
    unregulated = std::make_unique<UnregulatedSupplyPage>(*this, sheet("TabSheet23"));
    airCoil = std::make_unique<AirCoilPage>(*this, sheet("TabSheet11"));
    coreCoil = std::make_unique<CoreCoilPage>(*this, sheet("TabSheet12"));
    contactorCoil = std::make_unique<ContactorCoilPage>(*this, sheet("TabSheet13"));
}

void Form1::clearStartMarkers() {
    for (const char* name : kStartMarkers)
        if (Control* marker = find(name)) marker->setText("");
}

void Form1::FormCreate() {
    // Steps 1 to 3 (about text, converter limits) belong to pages still to come.
    clearStartMarkers();                                     // 4
    eSeries->fill();                                         // 5
    resistance->resetSelector();                             // 6
    resistance->refillMaterials();                           // 7
    led->resetSelector();                                    // 8
    rc->seedGrid();                                          // 9
    lm317->resetSelector();                                  // 10
    divider->resetSelector();
    // Steps 11 and 12 (LCD and seven-segment pages) come with those pages.
    get<TrackBar>("TrackBar1").setPosition(4);              // 13: runs the band decoding
    // Steps 14 to 17 (timers, catalogues, mechanics) come with those pages.
}

void Form1::FormClose() { sharedList_.reset(); }

std::unique_ptr<Form1> createMainWindow(Services& services) {
    auto window = std::make_unique<Form1>(services);
    window->dispatch([&] { window->FormCreate(); });
    return window;
}

}  // namespace vt
