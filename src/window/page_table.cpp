/*
 * Lists the pages of the program as data. Each entry names a leaf tab sheet, gives a factory that
 * builds the page object filling it, and gives the blank-separated words the finder matches. Form1
 * walks the table once, front to back. It builds each page into the sheet named by its entry and
 * stores the pages in the same order, so a page's index in Form1 is its index here. The order is
 * the building order, not the order the tabs appear on screen. Where one page needs another's
 * controls first, the inline notes fix the order, as with Triaki before Optotriaki.
 */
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

// One instantiation per page type gives every entry a plain function pointer of the exact type
// PageEntry::build expects, with no lambdas or captures.
template <class P>
std::unique_ptr<Page> build(Form& window, Control& sheet) {
    // Each page type must have a constructor taking the window and its sheet. The new page comes
    // back as a unique_ptr to Page, and Form1 takes ownership of it.
    return std::make_unique<P>(window, sheet);
}

}  // namespace

// Sheets that only hold a notebook, such as TabSheet1, TabSheet35, TabSheet52 and TabSheet62, have
// no entry; only leaf sheets get a page. Each page type appears once, which Form1::page<P>()
// relies on, since it returns the first page that casts to P.
const std::vector<PageEntry>& pageTable() {
    // The function-local static is built on the first call and kept. Every call returns the same
    // vector, so the indices Form1 stored while building still match when sheetOf looks a sheet
    // name up later.
    static const std::vector<PageEntry> table = {
        // Dzielnik napięcia
        {"TabSheet27", build<DividerPage>,
         "dzielnik napięcia rezystorowy divider potencjometr R1 R2"},
        // Mostek
        {"TabSheet28", build<BridgePage>,
         "mostek Wheatstone bridge pomiar rezystancji Rx równowaga"},
        // LED
        {"TabSheet29", build<LedPage>, "LED dioda świecąca rezystor szeregowy opornik prąd"},
        // Szeregi E
        {"TabSheet46", build<ESeriesPage>,
         "szeregi E6 E12 E24 E48 E96 E192 wartości rezystory standardowe"},
        // Oznaczenia R
        {"TabSheet24", build<ResistorPage>,
         "rezystor opornik paski kolory kod barwny oznaczenie resistor"},
        // Opór
        {"TabSheet25", build<ResistancePage>,
         "opór rezystancja przewód drut rezystywność przekrój miedź resistance"},
        // Połączenie równ./szer. R/C
        {"TabSheet26", build<RcPage>,
         "połączenie równoległe szeregowe rezystory kondensatory pojemność zastępcza"},
        // Ładunek i energia C
        {"TabSheet31", build<CapacitorEnergyPage>,
         "kondensator ładunek energia pojemność amperogodziny capacitor"},
        // Rw
        {"TabSheet59", build<CellResistancePage>,
         "rezystancja wewnętrzna ogniwo bateria akumulator"},
        // dB
        {"TabSheet33", build<DecibelPage>,
         "decybele dB wzmocnienie tłumienie moc napięcie logarytm"},
        // Zasilacz na LM317
        {"TabSheet22", build<Lm317Page>, "LM317 stabilizator zasilacz regulator napięcie"},
        // niestabilizowany
        {"TabSheet23", build<UnregulatedSupplyPage>,
         "zasilacz niestabilizowany transformator prostownik Graetz tętnienia"},
        // Cewka powietrzna
        {"TabSheet11", build<AirCoilPage>,
         "cewka powietrzna indukcyjność solenoid uzwojenie inductor"},
        // na rdzeniu
        {"TabSheet12", build<CoreCoilPage>, "cewka rdzeń indukcyjność AL zwoje ferryt dławik"},
        // stycznik
        {"TabSheet13", build<ContactorCoilPage>, "cewka stycznik przekaźnik zwoje uzwojenie"},
        // CD4060
        {"TabSheet4", build<Cd4060Page>,
         "CD4060 4060 licznik oscylator dzielnik częstotliwości timer"},
        // AVR
        {"TabSheet14", build<AvrTimerPage>,
         "AVR timer licznik mikrokontroler ATmega preskaler kwarc przepełnienie"},
        // mono
        {"TabSheet5", build<Timer555MonoPage>, "555 NE555 timer monostabilny przerzutnik impuls"},
        // 51-99%
        {"TabSheet8", build<Timer555AstablePage>,
         "555 NE555 timer astabilny generator wypełnienie"},
        // 1-99%
        {"TabSheet6", build<Timer555AstableDiodePage>,
         "555 NE555 timer astabilny generator wypełnienie dioda"},
        // 50%
        {"TabSheet7", build<Timer555SquarePage>,
         "555 NE555 timer astabilny generator prostokąt 50%"},
        // 1-99% const f
        {"TabSheet9", build<Timer555ConstantFrequencyPage>,
         "555 NE555 timer astabilny generator wypełnienie PWM potencjometr"},
        // 7-seg
        {"TabSheet20", build<Seg7Page>,
         "wyświetlacz siedmiosegmentowy 7-segmentowy LED kody cyfry"},
        // Znak LCD
        {"TabSheet21", build<LcdPage>, "LCD HD44780 znak własny CGRAM wyświetlacz"},
        // Kodowanie C
        {"TabSheet30", build<CapacitorCodePage>, "kondensator kod oznaczenie pojemność tolerancja"},
        // Greka
        {"TabSheet3", build<GreekPage>, "alfabet grecki litery greckie symbole"},
        // ...
        {"TabSheet37", build<AboutPage>, "legenda informacje licencja Voltana"},
        // Filtry: C
        {"TabSheet51", build<CFilterPage>, "filtr tętnienia kondensator zasilacz wygładzanie"},
        // Filtry: L
        {"TabSheet53", build<LFilterPage>, "filtr tętnienia cewka dławik zasilacz"},
        // Filtry: LC
        {"TabSheet54", build<LcFilterPage>, "filtr tętnienia LC cewka kondensator"},
        // Filtry: CLC
        {"TabSheet55", build<ClcFilterPage>, "filtr tętnienia CLC pi cewka kondensator"},
        // Filtry: CRC
        {"TabSheet56", build<CrcFilterPage>, "filtr tętnienia CRC RC rezystor kondensator"},
        // 555, 556
        {"TabSheet38", build<PinoutPage>, "555 NE555 556 NE556 wyprowadzenia pinout obudowa DIP"},
        // 555 budowa
        {"TabSheet36", build<Ic555InternalsPage>, "555 NE555 budowa schemat blokowy wnętrze"},
        // Kod kolorowy trafo
        {"TabSheet50", build<TransformerLeadsPage>,
         "transformator trafo przewody kolory uzwojenia wyprowadzenia"},
        // Outputs
        {"TabSheet10", build<OutputsPage>,
         "555 NE555 wyjście obciążenie przekaźnik triak optotriak LED"},
        // Obrotomierz
        {"TabSheet45", build<TachometerPage>,
         "obrotomierz tarcza czujnik indukcyjny optyczny hallotron obroty zęby"},
        // Posuw
        {"TabSheet58", build<TableFeedPage>, "posuw stół śruba pociągowa prędkość obrabiarka"},
        // Dobór silnika
        {"TabSheet61", build<MotorPage>, "silnik moment moc przekładnia śruba pociągowa"},
        // Cewka drut
        {"TabSheet57", build<CoilWirePage>, "drut nawijanie cewka uzwojenie długość miedź"},
        // Geometria
        {"TabSheet16", build<GeometryPage>,
         "geometria pole obwód objętość figury bryły koło trójkąt"},
        // Triaki (before Optotriaki: its table)
        {"TabSheet17", build<TriacPage>, "triak tyrystor BT136 BT138 BTA16 katalog"},
        // Optotriaki
        {"TabSheet32", build<OptotriacPage>,
         "optotriak diak MOC3021 MOC3041 DB3 optoizolator katalog"},
        // Diody
        {"TabSheet34", build<DiodePage>, "dioda prostownicza Schottky 1N4007 1N4148 katalog"},
        // *.Tabulon©
        {"TabSheet60", build<ConverterPage>, "CSV konwerter StringGrid tabela C++ import"},
        // Wartość → paski
        {"TabSheet63", build<ValueBandsPage>, "rezystor paski kolory SMD EIA-96 kod wartość"},
        // Kod kondensatora
        {"TabSheet64", build<CapacitorMarkingPage>, "kondensator kod oznaczenie pojemność"},
        // Dobór rezystorów
        {"TabSheet65", build<ResistorCombinationPage>,
         "rezystory kombinacja szeregowo równolegle wartość szereg E"},
        // Dzielnik z szeregu E
        {"TabSheet66", build<SeriesDividerPage>, "dzielnik napięcia szereg E rezystory para"},
        // Wyszukiwarka tranzystorów
        {"TabSheet67", build<TransistorSearchPage>,
         "tranzystor wyszukiwarka parametry MOSFET bipolarny"},
        // The catalogues after "...": their master tables lie on its hidden panel.
        // MOSiFET
        {"TabSheet18", build<MosfetPage>, "MOSFET tranzystor polowy unipolarny katalog"},
        // NPN i PNP
        {"TabSheet19", build<BipolarPage>, "tranzystor bipolarny NPN PNP katalog"},
        // Transformatory
        {"TabSheet15", build<TransformerPage>,
         "transformator sieciowy toroidalny głośnikowy trafo katalog"},
    };
    // Callers hold a reference to the static table, not a copy.
    return table;
}

}  // namespace vt
