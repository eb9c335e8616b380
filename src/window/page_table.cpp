#include "window/page_table.h"

#include "catalog/bipolar_page.h"
#include "catalog/diode_page.h"
#include "catalog/mosfet_page.h"
#include "catalog/optotriac_page.h"
#include "catalog/thyristor_triac_page.h"
#include "catalog/transformer_page.h"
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
#include "mechanics/motor_page.h"
#include "mechanics/table_feed_page.h"
#include "mechanics/tachometer_page.h"
#include "reference/about_page.h"
#include "reference/capacitor_code_page.h"
#include "reference/filter_pages.h"
#include "reference/greek_page.h"
#include "reference/ic555_internals_page.h"
#include "reference/outputs_page.h"
#include "reference/pinout_page.h"
#include "reference/transformer_leads_page.h"
#include "resistor/eseries_page.h"
#include "resistor/resistor_page.h"
#include "timers/avr_timer_page.h"
#include "timers/cd4060_page.h"
#include "timers/timer555_astable_diode_page.h"
#include "timers/timer555_astable_page.h"
#include "timers/timer555_constant_frequency_page.h"
#include "timers/timer555_mono_page.h"
#include "timers/timer555_square_page.h"

namespace vt {

namespace {

template <class P>
std::unique_ptr<Page> build(Form& window, Control& sheet) {
    return std::make_unique<P>(window, sheet);
}

}  // namespace

const std::vector<PageEntry>& pageTable() {
    static const std::vector<PageEntry> table = {
        {"TabSheet27", build<DividerPage>},                   // Dzielnik napięcia
        {"TabSheet28", build<BridgePage>},                    // Mostek
        {"TabSheet29", build<LedPage>},                       // LED
        {"TabSheet46", build<ESeriesPage>},                   // Szeregi E
        {"TabSheet24", build<ResistorPage>},                  // Oznaczenia R
        {"TabSheet25", build<ResistancePage>},                // Opór
        {"TabSheet26", build<RcPage>},                        // Połączenie równ./szer. R/C
        {"TabSheet31", build<CapacitorEnergyPage>},           // Ładunek i energia C
        {"TabSheet59", build<CellResistancePage>},            // Rw
        {"TabSheet33", build<DecibelPage>},                   // dB
        {"TabSheet22", build<Lm317Page>},                     // Zasilacz na LM317
        {"TabSheet23", build<UnregulatedSupplyPage>},         // niestabilizowany
        {"TabSheet11", build<AirCoilPage>},                   // Cewka powietrzna
        {"TabSheet12", build<CoreCoilPage>},                  // na rdzeniu
        {"TabSheet13", build<ContactorCoilPage>},             // stycznik
        {"TabSheet4", build<Cd4060Page>},                     // CD4060
        {"TabSheet14", build<AvrTimerPage>},                  // AVR
        {"TabSheet5", build<Timer555MonoPage>},               // mono
        {"TabSheet8", build<Timer555AstablePage>},            // 51-99%
        {"TabSheet6", build<Timer555AstableDiodePage>},       // 1-99%
        {"TabSheet7", build<Timer555SquarePage>},             // 50%
        {"TabSheet9", build<Timer555ConstantFrequencyPage>},  // 1-99% const f
        {"TabSheet20", build<Seg7Page>},                      // 7-seg
        {"TabSheet21", build<LcdPage>},                       // Znak LCD
        {"TabSheet30", build<CapacitorCodePage>},             // Kodowanie C
        {"TabSheet3", build<GreekPage>},                      // Greka
        {"TabSheet37", build<AboutPage>},                     // ...
        {"TabSheet51", build<CFilterPage>},                   // Filtry: C
        {"TabSheet53", build<LFilterPage>},                   // Filtry: L
        {"TabSheet54", build<LcFilterPage>},                  // Filtry: LC
        {"TabSheet55", build<ClcFilterPage>},                 // Filtry: CLC
        {"TabSheet56", build<CrcFilterPage>},                 // Filtry: CRC
        {"TabSheet38", build<PinoutPage>},                    // 555, 556
        {"TabSheet36", build<Ic555InternalsPage>},            // 555 budowa
        {"TabSheet50", build<TransformerLeadsPage>},          // Kod kolorowy trafo
        {"TabSheet10", build<OutputsPage>},                   // Outputs
        {"TabSheet45", build<TachometerPage>},                // Obrotomierz
        {"TabSheet58", build<TableFeedPage>},                 // Posuw
        {"TabSheet61", build<MotorPage>},                     // Dobór silnika
        {"TabSheet57", build<CoilWirePage>},                  // Cewka drut
        {"TabSheet16", build<GeometryPage>},                  // Geometria
        {"TabSheet17", build<TriacPage>},                // Triaki (before Optotriaki: its table)
        {"TabSheet32", build<OptotriacPage>},            // Optotriaki
        {"TabSheet34", build<DiodePage>},                // Diody
        {"TabSheet60", build<ConverterPage>},            // *.Tabulon©
        {"TabSheet63", build<ValueBandsPage>},           // Wartość → paski
        {"TabSheet64", build<CapacitorMarkingPage>},     // Kod kondensatora
        {"TabSheet65", build<ResistorCombinationPage>},  // Dobór rezystorów
        {"TabSheet66", build<SeriesDividerPage>},        // Dzielnik z szeregu E
        {"TabSheet67", build<TransistorSearchPage>},     // Wyszukiwarka tranzystorów
        // The catalogues after "...": their master tables lie on its hidden panel.
        {"TabSheet18", build<MosfetPage>},       // MOSiFET
        {"TabSheet19", build<BipolarPage>},      // NPN i PNP
        {"TabSheet15", build<TransformerPage>},  // Transformatory
    };
    return table;
}

}  // namespace vt
