// The main window model: the notebooks and tab sheets of the whole program,
// the page objects that own each page's controls and handlers, and the
// start-up (FormCreate) and close (FormClose) work.
#pragma once

#include <memory>
#include <string>

#include "app/string_list.h"
#include "controls/all.h"

namespace vt {

class DividerPage;
class BridgePage;
class LedPage;
class ESeriesPage;
class ResistorPage;
class ResistancePage;
class RcPage;
class CapacitorEnergyPage;
class CellResistancePage;
class DecibelPage;
class Lm317Page;
class UnregulatedSupplyPage;
class AirCoilPage;
class CoreCoilPage;
class ContactorCoilPage;

// The window's client area. The whole client area is the notebook PageControl1.
inline constexpr int kWindowWidth = 1024;
inline constexpr int kWindowHeight = 738;

class Form1 : public Form {
public:
    // Builds every control from the form description; no change handler runs
    // while the window is built.
    explicit Form1(Services& services);
    ~Form1() override;

    void FormCreate();
    void FormClose();

    // The window's scratch list, created with the window and released on close.
    StringList* SharedList() { return sharedList_.get(); }

    TabSheet& sheet(const std::string& name) { return get<TabSheet>(name); }

    std::unique_ptr<DividerPage> divider;
    std::unique_ptr<BridgePage> bridge;
    std::unique_ptr<LedPage> led;
    std::unique_ptr<ESeriesPage> eSeries;
    std::unique_ptr<ResistorPage> resistor;
    std::unique_ptr<ResistancePage> resistance;
    std::unique_ptr<RcPage> rc;
    std::unique_ptr<CapacitorEnergyPage> capacitorEnergy;
    std::unique_ptr<CellResistancePage> cellResistance;
    std::unique_ptr<DecibelPage> decibel;
    std::unique_ptr<Lm317Page> lm317;
    std::unique_ptr<UnregulatedSupplyPage> unregulated;
    std::unique_ptr<AirCoilPage> airCoil;
    std::unique_ptr<CoreCoilPage> coreCoil;
    std::unique_ptr<ContactorCoilPage> contactorCoil;

private:
    void buildPages();
    void clearStartMarkers();

    std::unique_ptr<StringList> sharedList_;
};

// Builds the window and runs FormCreate. A failure inside FormCreate skips its
// remaining steps and is shown in the error box; the window still opens.
std::unique_ptr<Form1> createMainWindow(Services& services);

}  // namespace vt
