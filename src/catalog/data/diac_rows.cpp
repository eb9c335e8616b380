// The diac catalogue: breakover voltage [V], maximum current [A].
#include "catalog/thyristor_tables.h"

namespace vt::thyristors {

namespace {

constexpr std::string_view kRows[] = {
    R"(typ,opis,VBO[V],Imax[A],obudowa)",
    R"(DB3,diak,28-36,2,DO35)",
    R"(DB4,diak,35-45,2,DO35)",
};

}  // namespace

std::span<const std::string_view> diacRows() { return kRows; }

}  // namespace vt::thyristors
