// The optotriac catalogue: LED trigger current [mA], output voltage [V],
// maximum LED current [mA].
#include "catalog/thyristor_tables.h"

namespace vt::thyristors {

namespace {

constexpr std::string_view kRows[] = {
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

}  // namespace

std::span<const std::string_view> optotriacRows() { return kRows; }

}  // namespace vt::thyristors
