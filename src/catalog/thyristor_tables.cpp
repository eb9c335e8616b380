// Diacs: breakover voltage [V], maximum current [A]. Optotriacs: LED trigger
// current [mA], output voltage [V], maximum LED current [mA]. Triacs: maximum
// voltage [V], maximum current [A], gate trigger current [mA].
#include "catalog/thyristor_tables.h"

namespace vt::thyristors {

namespace {

constexpr const char* kDiacs[] = {
    R"(typ,opis,VBO[V],Imax[A],obudowa)",
    R"(DB3,diak,28-36,2,DO35)",
    R"(DB4,diak,35-45,2,DO35)",
};

constexpr const char* kOptotriacs[] = {
    R"(typ,opis,Ig[mA],U[V],If[mA],obudowa)",
    R"(MOC3010M,optotriak,15,250,60,DIL6)",
    R"(MOC3011M,optotriak,10,250,60,DIL6)",
    R"(MOC3012M,optotriak,5,250,60,DIL6)",
    R"(MOC3020M,optotriak,30,400,60,DIL6)",
    R"(MOC3021M,optotriak,15,400,60,DIL6)",
    R"(MOC3022M,optotriak,10,400,60,DIL6)",
    R"(MOC3023M,optotriak,5,400,60,DIL6)",
    R"(MOC3031M,"optotriak zał. w zerze",15,250,60,DIL6)",
    R"(MOC3032M,"optotriak zał. w zerze",10,250,60,DIL6)",
    R"(MOC3033M,"optotriak zał. w zerze",5,250,60,DIL6)",
    R"(MOC3041M,"optotriak zał. w zerze",15,400,60,DIL6)",
    R"(MOC3042M,"optotriak zał. w zerze",10,400,60,DIL6)",
    R"(MOC3043M,"optotriak zał. w zerze",5,400,60,DIL6)",
};

// One column text each, nine or ten values a line. A triac whose description
// ends in a no-break space (\u00A0) shows "Triak" like the others.
constexpr const char* kTriacs[] = {
    "symbol,"
    "BT134W-600D,BT136-500,BT136-600E,BT136B-600,BT137-500,BT137B-600,BT138-600,"
    "BT138B-600,BT139-800C,BTA06-600C,BTA08-600C,BTA10-400B,BTA10-600B,BTA10-600C,"
    "BTA12-400B,BTA12-600B,BTA12-600C,BTA140-800C,BTA140B-600,BTA16-600B,BTA208-800B,"
    "BTA212-600B,BTA212-800B,BTA216-600B,BTA26-600,BTA26-800,BTA41-600B,MAC97A8,"
    "TIC206M,TIC216M,TIC226M,TIC236M,TIC246D,TIC263M",

    "nazwa,"
    "Triak,Triak,Triak,Triak,Triak,Triak,Triak,Triak,Triak,Triak,"
    "Triak,Triak\u00A0,Triak,Triak,Triak\u00A0,Triak,Triak,Triak,Triak,Triak\u00A0,"
    "Triak,Triak,Triak,Triak,Triak,Triak\u00A0,Triak,Triak,Triak,Triak\u00A0,"
    "Triak,Triak,Triak\u00A0,Triak\u00A0",

    "\"V max[V]\","
    "600,500,600,600,500,600,600,600,800,600,"
    "600,400,600,600,400,600,600,800,600,600,"
    "800,600,800,600,600,800,600,600,600,600,"
    "600,600,400,600",

    "\"I max[A]\","
    "1,4,4,4,8,8,12,12,16,6,"
    "12,10,10,10,12,12,12,25,25,16,"
    "8,12,12,16,26,26,40,\"0,6\",1,6,"
    "8,12,16,25",

    "obudowa,"
    "SOT223,TO220,TO220,SOT404,TO220,SOT404,TO220,SOT404,TO220,TO220,"
    "TO220,TO220IZ,TO220IZ,TO220,TO220IZ,TO220IZ,TO220,TO220,SOT404,TO220IZ,"
    "TO220,TO220,TO220,TO220,TOP3,TOP3,TOP4,TO92,TO220,TO220,"
    "TO220,TO220,TO220,SOT93",

    "\"i bramki[mA]\","
    "5,35,35,35,35,35,35,35,50,50,"
    "50,50,50,50,50,50,50,50,35,50,"
    "50,50,50,50,50,50,50,5,5,50,"
    "50,50,50,50",
};

}  // namespace

std::span<const char* const> diacRows() { return kDiacs; }
std::span<const char* const> optotriacRows() { return kOptotriacs; }
std::span<const char* const> triacColumns() { return kTriacs; }

}  // namespace vt::thyristors
