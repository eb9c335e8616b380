// The transistor search: each filter on a small catalogue pair whose values
// sit just around the limits, then a few checks on the built-in catalogues.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/catalog_rows.h"
#include "design/catalogue_units.h"
#include "design/transistor_search.h"

namespace vt {
namespace {

constexpr std::array<std::string_view, 5> kMosfets = {
    R"(Typ,Rodzaj,Obudowa,"Rozkład końcówek",VDSmax,Idmax,Tjmax[C],PTOTmax,VGS(OFF)/VGS(TH),IDSS/ID(ON),GFS,RDS(ON)max[Ohm],CISSmax,CRSSmax,odp,odp)",
    R"(N100,MN,TO220,B4B,100V,20A,150,100WO,2/4V,-,-,0.1,-,-,-," ")",
    R"(P60,MP,TO220,B4B,60V,10A,150,50WO,2/4V,-,-,0.5,-,-,-," ")",
    R"(NODATA,MN,TO3,B1,200V,-,150,-,-,-,-,2009-03-12,-,-,-," ")",
    R"(J30,JN,TO92,B2B,30V,25mA,150,300mWP,0.5/8V,2/25mA,3mSmin,-,-,-,-," ")",
};
constexpr std::array<std::string_view, 4> kBipolars = {
    R"(typ,Polaryzacja,obudowa,rys_obudowy,VCBmax,VCEmax,VEBmax,Icmax,Tjmax[C],PTOT,FTmax,COBmax,hfe,przy_IC,zamiennik,zamiennik)",
    R"(SMALL,NPN,TO92,-,50V,45V,6V,100mA,150,500mWP,300M,-,110/800,2mA,-,)",
    R"(POWER,PNP,TO3,A03,100V,60V,7V,15A,200,115WO,200K,-,20/70,4A,BDY20,)",
    R"(ODD,NPN,TO92,-,50V,45volt,6V,1A,150,1W?,-,-,-,-,-,)",
};

std::vector<std::string> typesFound(const TransistorSet& set, const TransistorFilter& filter) {
    std::vector<std::string> types;
    for (int index : search(set.records(), filter)) types.push_back(set.records()[index].type());
    return types;
}

using Types = std::vector<std::string>;

TEST(TransistorSearch, RecordsReadTheRatingColumnsOfEachCatalogue) {
    const TransistorSet set(kMosfets, kBipolars);
    ASSERT_EQ(set.records().size(), 7u);
    const TransistorRecord& n100 = set.records()[0];
    EXPECT_TRUE(n100.isFieldEffect());
    EXPECT_EQ(n100.kind, TransistorKind::MosfetN);
    EXPECT_DOUBLE_EQ(*n100.voltage, 100);
    EXPECT_DOUBLE_EQ(*n100.current, 20);
    EXPECT_DOUBLE_EQ(*n100.power, 100);
    EXPECT_DOUBLE_EQ(*n100.onResistance, 0.1);
    EXPECT_EQ(n100.detailText(), "0.1");
    // The bipolar voltage is VCE (45 V), not VCB (50 V); hfe is the detail.
    const TransistorRecord& small = set.records()[4];
    EXPECT_FALSE(small.isFieldEffect());
    EXPECT_EQ(small.kind, TransistorKind::Npn);
    EXPECT_DOUBLE_EQ(*small.voltage, 45);
    EXPECT_DOUBLE_EQ(*small.current, 0.1);
    EXPECT_DOUBLE_EQ(*small.power, 0.5);
    EXPECT_FALSE(small.onResistance);
    EXPECT_EQ(small.voltageText(), "45V");
    EXPECT_EQ(small.detailText(), "110/800");
    EXPECT_EQ(small.package(), "TO92");
    // A final comma leaves the last cell as the grids hold it.
    EXPECT_EQ(small.cells().size(), 16u);
}

struct FilterCase {
    const char* what;
    TransistorFilter filter;
    Types types;
};

class TransistorFilterTable : public ::testing::TestWithParam<FilterCase> {};

TEST_P(TransistorFilterTable, FindsExactlyTheseTypes) {
    const TransistorSet set(kMosfets, kBipolars);
    EXPECT_EQ(typesFound(set, GetParam().filter), GetParam().types) << GetParam().what;
}

TransistorFilter withKind(TransistorKind kind) {
    TransistorFilter f;
    f.kind = kind;
    return f;
}
TransistorFilter withPackage(const char* package) {
    TransistorFilter f;
    f.package = package;
    return f;
}
TransistorFilter withMinVoltage(double v) {
    TransistorFilter f;
    f.minVoltage = v;
    return f;
}
TransistorFilter withMinCurrent(double a) {
    TransistorFilter f;
    f.minCurrent = a;
    return f;
}
TransistorFilter withMinPower(double w) {
    TransistorFilter f;
    f.minPower = w;
    return f;
}
TransistorFilter withMaxOnResistance(double ohms) {
    TransistorFilter f;
    f.maxOnResistance = ohms;
    return f;
}
TransistorFilter npnFrom(double volts, double amperes) {
    TransistorFilter f = withKind(TransistorKind::Npn);
    f.minVoltage = volts;
    f.minCurrent = amperes;
    return f;
}

INSTANTIATE_TEST_SUITE_P(
    Design, TransistorFilterTable,
    ::testing::Values(
        FilterCase{"no condition", {}, {"N100", "P60", "NODATA", "J30", "SMALL", "POWER", "ODD"}},
        FilterCase{"NPN", withKind(TransistorKind::Npn), {"SMALL", "ODD"}},
        FilterCase{"PNP", withKind(TransistorKind::Pnp), {"POWER"}},
        FilterCase{"MOSFET N", withKind(TransistorKind::MosfetN), {"N100", "NODATA"}},
        FilterCase{"MOSFET P", withKind(TransistorKind::MosfetP), {"P60"}},
        FilterCase{"JFET N", withKind(TransistorKind::JfetN), {"J30"}},
        FilterCase{"package of both catalogues", withPackage("TO92"), {"J30", "SMALL", "ODD"}},
        FilterCase{"package nobody has", withPackage("TO5"), {}},
        // A limit equal to the rating is met; ODD's "45volt" never is.
        FilterCase{
            "at least 45 V", withMinVoltage(45), {"N100", "P60", "NODATA", "SMALL", "POWER"}},
        FilterCase{"at least 60.5 V", withMinVoltage(60.5), {"N100", "NODATA"}},
        FilterCase{
            "at least 0 V", withMinVoltage(0), {"N100", "P60", "NODATA", "J30", "SMALL", "POWER"}},
        FilterCase{"at least 25 mA",
                   withMinCurrent(0.025),
                   {"N100", "P60", "J30", "SMALL", "POWER", "ODD"}},
        FilterCase{"at least 15 A", withMinCurrent(15), {"N100", "POWER"}},
        // "1W?" cannot be read, so even a tiny minimum leaves ODD out.
        FilterCase{"at least 1 mW", withMinPower(0.001), {"N100", "P60", "J30", "SMALL", "POWER"}},
        FilterCase{"at least 0.5 W", withMinPower(0.5), {"N100", "P60", "SMALL", "POWER"}},
        // Only field-effect types with a readable RDS(on) meet a maximum.
        FilterCase{"RDS(on) at most 1 Ω", withMaxOnResistance(1), {"N100", "P60"}},
        FilterCase{"RDS(on) at most 0.1 Ω", withMaxOnResistance(0.1), {"N100"}},
        FilterCase{"RDS(on) at most 1 MΩ", withMaxOnResistance(1e6), {"N100", "P60"}},
        FilterCase{"conditions together", npnFrom(40, 0.1), {"SMALL"}}));

TEST(TransistorSearch, PackagesAreDistinctWithoutTheHyphenInNaturalOrder) {
    const TransistorSet set(kMosfets, kBipolars);
    EXPECT_EQ(set.packages(), (Types{"TO3", "TO92", "TO220"}));
}

TEST(TransistorSearch, KindsOfferedAreNamedAsThePageShowsThem) {
    std::vector<std::string> names;
    for (TransistorKind kind : searchableKinds()) names.push_back(kindName(kind));
    EXPECT_EQ(names, (Types{"NPN", "PNP", "MOSFET N", "MOSFET P", "JFET N"}));
    EXPECT_EQ(kindName(TransistorKind::Unknown), "-");
}

// The built-in catalogues: every type of both, and a known type that comes
// and goes with the limit around its rating.
bool finds(const TransistorFilter& filter, const std::string& type) {
    const Types types = typesFound(builtInTransistors(), filter);
    return std::find(types.begin(), types.end(), type) != types.end();
}

TEST(TransistorSearchCatalogues, HoldEveryTypeOfBothCatalogues) {
    EXPECT_EQ(builtInTransistors().records().size(),
              mosfetRows().size() - 1 + bipolarRows().size() - 1);
    EXPECT_EQ(&builtInTransistors(), &builtInTransistors());
}

TEST(TransistorSearchCatalogues, KnownTypesAppearUpToTheirRatings) {
    // 2N3055: VCE 60 V, IC 15 A, 115 W.
    TransistorFilter npn = npnFrom(60, 15);
    npn.minPower = 115;
    EXPECT_TRUE(finds(npn, "2N3055"));
    npn.minPower = 116;
    EXPECT_FALSE(finds(npn, "2N3055"));
    EXPECT_FALSE(finds(npnFrom(61, 15), "2N3055"));
    EXPECT_FALSE(finds(withKind(TransistorKind::Pnp), "2N3055"));
    // IRF540: 100 V, 27 A, 0.085 Ω.
    TransistorFilter mosfet = withMaxOnResistance(0.085);
    mosfet.minCurrent = 27;
    EXPECT_TRUE(finds(mosfet, "IRF540"));
    mosfet.maxOnResistance = 0.08;
    EXPECT_FALSE(finds(mosfet, "IRF540"));
    // BC547's 500mWP: a power limit in milliwatts.
    EXPECT_TRUE(finds(withMinPower(0.5), "BC547"));
    EXPECT_FALSE(finds(withMinPower(0.501), "BC547"));
}

TEST(TransistorSearchCatalogues, ValuesTheCatalogueLacksNeverMeetALimit) {
    // 2N2337 has "-" everywhere; no bipolar type meets an RDS(on) maximum.
    for (const TransistorFilter& filter :
         {withMinVoltage(0), withMinCurrent(0), withMinPower(0), withMaxOnResistance(1e9)})
        EXPECT_FALSE(finds(filter, "2N2337"));
    for (int index : search(builtInTransistors().records(), withMaxOnResistance(1e9)))
        EXPECT_TRUE(builtInTransistors().records()[index].isFieldEffect());
}

// Every cell of the compared columns is either "-" (or empty) or read.
TEST(TransistorSearchCatalogues, EveryRatingCellIsReadOrEmpty) {
    for (const TransistorRecord& record : builtInTransistors().records()) {
        const std::string& type = record.type();
        EXPECT_EQ(record.voltage.has_value(), !isNoValue(record.voltageText())) << type;
        EXPECT_EQ(record.current.has_value(), !isNoValue(record.currentText())) << type;
        EXPECT_EQ(record.power.has_value(), !isNoValue(record.powerText())) << type;
        if (record.isFieldEffect()) {
            EXPECT_EQ(record.onResistance.has_value(), !isNoValue(record.detailText())) << type;
        }
    }
}

}  // namespace
}  // namespace vt
