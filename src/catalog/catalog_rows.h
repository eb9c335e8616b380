// The built-in row texts of the five searchable catalogues. Each list starts
// with the column titles, then one component per row; a row text is split into
// cells by the grid text rules (app/grid_text.h), so every value holding a blank
// or a comma is quoted. Texts are UTF-8.
#pragma once

#include <span>
#include <string_view>

namespace vt {

// 16 columns: Typ, Rodzaj, Obudowa, Rozkład końcówek, VDSmax, Idmax, Tjmax[C],
// PTOTmax, VGS(OFF)/VGS(TH), IDSS/ID(ON), GFS, RDS(ON)max[Ohm], CISSmax,
// CRSSmax, odp, odp. 274 transistors.
std::span<const std::string_view> mosfetRows();

// 16 columns: typ, Polaryzacja, obudowa, rys_obudowy, VCBmax, VCEmax, VEBmax,
// Icmax, Tjmax[C], PTOT, FTmax, COBmax, hfe, przy_IC, zamiennik, zamiennik.
// 478 entries; many types stand on two neighbouring rows.
std::span<const std::string_view> bipolarRows();

// 5 columns: type, core, supply voltage, load impedance, frequency band. 13 types.
std::span<const std::string_view> speakerTransformerRows();

// 4 columns: type, primary voltage, secondary voltage under load, secondary
// current. 57 types.
std::span<const std::string_view> toroidalTransformerRows();

// 3 columns: type, secondary windings, mechanical construction. 180 types.
std::span<const std::string_view> mainsTransformerRows();

// Credits for the small source labels of the catalogue pages.
inline constexpr std::string_view kMosfetSources =
    "Dane: karty katalogowe producentów (International Rectifier, Harris, Motorola, Siemens, "
    "Philips, Toshiba, Fairchild, Magnatec)";
inline constexpr std::string_view kBipolarSources =
    "Dane: karty katalogowe producentów (Philips, Motorola, STMicroelectronics, Toshiba, NEC, "
    "Fairchild)";
inline constexpr std::string_view kTransformerSources =
    "Dane: katalogi producentów transformatorów (typoszeregi TS, TST, TGR)";

}  // namespace vt
