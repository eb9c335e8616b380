#include "reference/transformer_leads_page.h"

namespace vt {

namespace {

// Where transformer_leads.svg ends its leads, in the picture's pixels.
constexpr int kPictureLeft = 4;
constexpr int kPictureTop = 76;
constexpr int kPrimaryEnd = 66;
constexpr int kSecondaryEnd = 160;
constexpr int kPrimaryLeads[] = {40, 90, 140};
constexpr int kSecondaryPitch = 36;
constexpr int kSecondaryLeads[] = {4, 16, 28};
constexpr int kNameHeight = 12;
constexpr int kNameWidth = 70;

struct Winding {
    const char* outer;
    const char* tap;
};

constexpr Winding kPrimary = {"czarny", "czarny/żółty"};
constexpr Winding kSecondaries[] = {
    {"żółty", "żółty/niebieski"}, {"czerwony", "czerwony/żółty"}, {"zielony", "zielony/żółty"},
    {"brązowy", "brązowy/żółty"}, {"szary", "szary/żółty"},
};

}  // namespace

TransformerLeadsPage::TransformerLeadsPage(Form& window, Control& sheet) : Page(window, sheet) {
    restyle(heading(4, 2, "Kod kolorowy wyprowadzeń uzwojeń transformatorów"),
            FontChange().size(7));
    Label& rule = fixedLabel({}, {4, 17, 274, 56},
                             "Uzwojenie pierwotne typowo ma wyprowadzenia w kolorze izolacji "
                             "czarnym, uzwojenie wtórne w zielonym jeśli jest obniżone napięcie, "
                             "na czerwono jeśli wyższe niż pierwotne. Odczepy mają kolor "
                             "uzwojenia plus kolor żółty.");
    rule.setWordWrap(true);
    restyle(rule, FontChange().size(7));

    picture({}, {kPictureLeft, kPictureTop, 170, 180}, "transformer_leads.svg");
    const char* primaryNames[] = {kPrimary.outer, kPrimary.tap, kPrimary.outer};
    for (int lead = 0; lead < 3; ++lead)
        leadName(kPictureLeft + kPrimaryEnd - kNameWidth - 2, kPrimaryLeads[lead], kNameWidth,
                 primaryNames[lead], Alignment::Right);
    int index = 0;
    for (const Winding& winding : kSecondaries) {
        const char* names[] = {winding.outer, winding.tap, winding.outer};
        for (int lead = 0; lead < 3; ++lead)
            leadName(kPictureLeft + kSecondaryEnd + 3,
                     index * kSecondaryPitch + kSecondaryLeads[lead], kNameWidth, names[lead],
                     Alignment::Left);
        ++index;
    }
}

// A lead's colour named in grey beside its end; `y` is the lead's height in
// the picture.
void TransformerLeadsPage::leadName(int x, int y, int width, const char* colour,
                                    Alignment alignment) {
    const int top = kPictureTop + y - kNameHeight / 2;
    Label& name = fixedLabel({}, {x, top, width, kNameHeight}, colour);
    name.setAlignment(alignment);
    restyle(name, FontChange().size(7).color(clGray));
}

}  // namespace vt
