// The built-in row texts of the five searchable catalogues; the texts
// themselves live in catalog/data/, one file per catalogue, so adding or
// removing a component touches that file alone. Each list starts with the
// column titles, then one entry per row; a row text is split into cells by
// the grid text rules (app/grid_text.h), so every value holding a blank or a
// comma is quoted. Texts are UTF-8.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace vt {

// 16 columns: Typ, Rodzaj, Obudowa, Rozkład końcówek, VDSmax, Idmax, Tjmax[C],
// PTOTmax, VGS(OFF)/VGS(TH), IDSS/ID(ON), GFS, RDS(ON)max[Ohm], CISSmax,
// CRSSmax, odp, odp.
std::span<const std::string_view> mosfetRows();

// 16 columns: typ, Polaryzacja, obudowa, rys_obudowy, VCBmax, VCEmax, VEBmax,
// Icmax, Tjmax[C], PTOT, FTmax, COBmax, hfe, przy_IC, zamiennik, zamiennik.
// Many types stand on two neighbouring rows.
std::span<const std::string_view> bipolarRows();

// 5 columns: type, core, supply voltage, load impedance, frequency band.
std::span<const std::string_view> speakerTransformerRows();

// 4 columns: type, primary voltage, secondary voltage under load, secondary
// current.
std::span<const std::string_view> toroidalTransformerRows();

// 3 columns: type, secondary windings, mechanical construction.
std::span<const std::string_view> mainsTransformerRows();

// The number a catalogue page shows beside its title: every row after the
// titles is one entry, so a type standing on two neighbouring rows counts
// twice (each row is a variant of its own in the record grid).
constexpr std::size_t entryCount(std::span<const std::string_view> rows) {
    return rows.empty() ? 0 : rows.size() - 1;
}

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
