// The triac catalogue: maximum voltage [V], maximum current [A], gate
// trigger current [mA]. A triac whose description ends in a no-break space
// (\u00A0) shows "Triak" like the others.
#include "catalog/thyristor_tables.h"

namespace vt::thyristors {

namespace {

constexpr std::string_view kRows[] = {
    R"(symbol,nazwa,"V max[V]","I max[A]",obudowa,"i bramki[mA]")",
    R"(BT134W-600D,Triak,600,1,SOT223,5)",
    R"(BT136-500,Triak,500,4,TO220,35)",
    R"(BT136-600E,Triak,600,4,TO220,35)",
    R"(BT136B-600,Triak,600,4,SOT404,35)",
    R"(BT137-500,Triak,500,8,TO220,35)",
    R"(BT137B-600,Triak,600,8,SOT404,35)",
    R"(BT138-600,Triak,600,12,TO220,35)",
    R"(BT138B-600,Triak,600,12,SOT404,35)",
    R"(BT139-800C,Triak,800,16,TO220,50)",
    R"(BTA06-600C,Triak,600,6,TO220,50)",
    R"(BTA08-600C,Triak,600,12,TO220,50)",
    "BTA10-400B,Triak\u00A0,400,10,TO220IZ,50",
    R"(BTA10-600B,Triak,600,10,TO220IZ,50)",
    R"(BTA10-600C,Triak,600,10,TO220,50)",
    "BTA12-400B,Triak\u00A0,400,12,TO220IZ,50",
    R"(BTA12-600B,Triak,600,12,TO220IZ,50)",
    R"(BTA12-600C,Triak,600,12,TO220,50)",
    R"(BTA140-800C,Triak,800,25,TO220,50)",
    R"(BTA140B-600,Triak,600,25,SOT404,35)",
    "BTA16-600B,Triak\u00A0,600,16,TO220IZ,50",
    R"(BTA208-800B,Triak,800,8,TO220,50)",
    R"(BTA212-600B,Triak,600,12,TO220,50)",
    R"(BTA212-800B,Triak,800,12,TO220,50)",
    R"(BTA216-600B,Triak,600,16,TO220,50)",
    R"(BTA26-600,Triak,600,26,TOP3,50)",
    "BTA26-800,Triak\u00A0,800,26,TOP3,50",
    R"(BTA41-600B,Triak,600,40,TOP4,50)",
    R"(MAC97A8,Triak,600,"0,6",TO92,5)",
    R"(TIC206M,Triak,600,1,TO220,5)",
    "TIC216M,Triak\u00A0,600,6,TO220,50",
    R"(TIC226M,Triak,600,8,TO220,50)",
    R"(TIC236M,Triak,600,12,TO220,50)",
    "TIC246D,Triak\u00A0,400,16,TO220,50",
    "TIC263M,Triak\u00A0,600,25,SOT93,50",
};

}  // namespace

std::span<const std::string_view> triacRows() { return kRows; }

}  // namespace vt::thyristors
