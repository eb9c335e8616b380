/*
 * Describes the window's notebooks and tab sheets as a data table and builds them into a form.
 * buildPageTree walks the table in order. For each notebook it adds the notebook under its parent,
 * adds the tab sheets with their captions, lays them out and selects the tab shown at start. The
 * three column panels of the first sheet are created on demand, the first time a notebook names a
 * parent that does not exist yet. The table order guarantees that every parent sheet is made by an
 * earlier notebook: PageControl1 makes TabSheet1 and TabSheet62, PageControl6 makes TabSheet52,
 * and PageControl2 makes TabSheet35.
 */
#include "window/page_tree.h"

#include "controls/all.h"

namespace vt {

namespace {

// The "Elektronika" sheet is 1024 x 716 under the flat tab buttons; its three
// columns stack their notebooks from the top, the last one taking the rest.
constexpr int kColumnHeight = 716;
// The notebook heights in each column add up to kColumnHeight: on the left, 280 + 140 + 196 + 100
// = 716.
constexpr int kLeftWidth = 281;
constexpr int kMiddleWidth = 288;
// The right column takes what is left of the width: 1024 − 281 − 288 = 455.
constexpr int kRightWidth = kWindowWidth - kLeftWidth - kMiddleWidth;

}  // namespace

// Each notebook's bounds are relative to its parent. The last notebook of a column gets
// kColumnHeight minus the heights above it, so the middle column is 430 + 286.
const std::vector<NotebookEntry>& notebookTable() {
    static const std::vector<NotebookEntry> table = {
        {"PageControl1",
         "Form1",
         {0, 0, kWindowWidth, kWindowHeight},
         "TabSheet1",
         TabStyle::FlatButtons,
         TabPosition::Top,
         false,
         {{"TabSheet1", "Elektronika"},
          {"TabSheet60", "*.Tabulon\xC2\xA9"},
          {"TabSheet62", "Dobór"}}},
        {"PageControl7",
         "Panel17",
         {0, 0, kLeftWidth, 280},
         "TabSheet26",
         TabStyle::Tabs,
         TabPosition::Top,
         true,
         {{"TabSheet24", "Oznaczenia R"},
          {"TabSheet25", "Opór"},
          {"TabSheet26", "Połączenie równ./szer. R/C"},
          {"TabSheet27", "Dzielnik napięcia"},
          {"TabSheet28", "Mostek"},
          {"TabSheet29", "LED"},
          {"TabSheet46", "Szeregi E"}}},
        {"PageControl3",
         "Panel17",
         {0, 280, kLeftWidth, 140},
         "TabSheet12",
         TabStyle::Tabs,
         TabPosition::Top,
         true,
         {{"TabSheet11", "Cewka powietrzna"},
          {"TabSheet12", "na rdzeniu"},
          {"TabSheet13", "stycznik"}}},
        {"PageControl6",
         "Panel17",
         {0, 420, kLeftWidth, 196},
         "TabSheet59",
         TabStyle::Tabs,
         TabPosition::Top,
         true,
         {{"TabSheet22", "Zasilacz na LM317"},
          {"TabSheet23", "niestabilizowany"},
          {"TabSheet52", "Filtry"},
          {"TabSheet59", "Rw"}}},
        {"PageControl8",
         "Panel17",
         {0, 616, kLeftWidth, kColumnHeight - 616},
         "TabSheet31",
         TabStyle::Tabs,
         TabPosition::Top,
         true,
         {{"TabSheet30", "Kodowanie C"}, {"TabSheet31", "Ładunek i energia C"}}},
        {"PageControl2",
         "Panel31",
         {0, 0, kMiddleWidth, 430},
         "TabSheet9",
         TabStyle::Tabs,
         TabPosition::Top,
         true,
         {{"TabSheet5", "mono"},
          {"TabSheet8", "51-99%"},
          {"TabSheet6", "1-99%"},
          {"TabSheet7", "50%"},
          {"TabSheet9", "1-99% const f"},
          {"TabSheet10", "Outputs"},
          {"TabSheet4", "CD4060"},
          {"TabSheet14", "AVR"},
          {"TabSheet35", "555"}}},
        {"PageControl5",
         "Panel31",
         {0, 430, kMiddleWidth, kColumnHeight - 430},
         "TabSheet33",
         TabStyle::Tabs,
         TabPosition::Top,
         true,
         {{"TabSheet20", "7-seg"},
          {"TabSheet21", "Znak LCD"},
          {"TabSheet33", "dB"},
          {"TabSheet50", "Kod kolorowy trafo"}}},
        {"PageControl4",
         "Panel32",
         {0, 0, kRightWidth, 420},
         "TabSheet17",
         TabStyle::Tabs,
         TabPosition::Top,
         true,
         {{"TabSheet15", "Transformatory"},
          {"TabSheet18", "MOSiFET"},
          {"TabSheet19", "NPN i PNP"},
          {"TabSheet32", "Optotriaki"},
          {"TabSheet17", "Triaki"},
          {"TabSheet34", "Diody"}}},
        {"PageControl14",
         "Panel32",
         {0, 420, kRightWidth, kColumnHeight - 420},
         "TabSheet3",
         TabStyle::Tabs,
         TabPosition::Top,
         false,
         {{"TabSheet45", "Obrotomierz"},
          {"TabSheet58", "Posuw"},
          {"TabSheet61", "Dobór silnika"},
          {"TabSheet57", "Cewka drut"},
          {"TabSheet3", "Greka"},
          {"TabSheet16", "Geometria"},
          {"TabSheet37", "..."}}},
        {"PageControl15",
         "TabSheet52",
         {0, 0, kLeftWidth - 4, 152},
         "TabSheet55",
         TabStyle::Buttons,
         TabPosition::Top,
         true,
         {{"TabSheet51", "C"},
          {"TabSheet53", "L"},
          {"TabSheet54", "LC"},
          {"TabSheet55", "CLC"},
          {"TabSheet56", "CRC"}}},
        {"PageControl9",
         "TabSheet35",
         {0, 0, kMiddleWidth - 4, 380},
         "TabSheet38",
         TabStyle::Tabs,
         TabPosition::Left,
         true,
         {{"TabSheet36", "555 budowa"}, {"TabSheet38", "555, 556"}}},
        {"PageControl16",
         "TabSheet62",
         {0, 0, kWindowWidth, kColumnHeight},
         "TabSheet63",
         TabStyle::Tabs,
         TabPosition::Top,
         false,
         {{"TabSheet63", "Wartość → paski"},
          {"TabSheet64", "Kod kondensatora"},
          {"TabSheet65", "Dobór rezystorów"},
          {"TabSheet66", "Dzielnik z szeregu E"},
          {"TabSheet67", "Wyszukiwarka tranzystorów"}}},
    };
    return table;
}

}  // namespace vt

namespace vt {

namespace {

// Adds the three columns side by side across TabSheet1, each as tall as the sheet, with no bevel.
// The panels take their height from the sheet's bounds at the time of the call, after PageControl1
// has laid out its sheets.
void addColumnPanels(Form& form) {
    auto& sheet = form.get<TabSheet>("TabSheet1");
    const Rect area = sheet.bounds();
    const struct {
        const char* name;
        Rect bounds;
    } columns[] = {
        {"Panel17", {0, 0, kLeftWidth, area.height}},
        {"Panel31", {kLeftWidth, 0, kMiddleWidth, area.height}},
        {"Panel32", {kLeftWidth + kMiddleWidth, 0, kRightWidth, area.height}},
    };
    for (const auto& column : columns)
        form.add<Panel>(column.name, sheet, column.bounds).setBevel(Bevel::None);
}

}  // namespace

void buildPageTree(Form& form) {
    for (const NotebookEntry& entry : notebookTable()) {
        // In this table, the only parents still missing when their notebook is reached are the
        // column panels. The first is Panel17, at PageControl7, and that call makes all three.
        if (!form.find(entry.parent)) addColumnPanels(form);
        auto& notebook = form.add<PageControl>(entry.name, *form.find(entry.parent), entry.bounds);
        notebook.setTabStyle(entry.style);
        notebook.setTabPosition(entry.position);
        notebook.setMultiLine(entry.multiLine);
        for (const TabEntry& tab : entry.tabs)
            form.add<TabSheet>(tab.sheet, notebook, {}).setText(tab.caption);
        notebook.layoutSheets();
        // shownAtStart must name one of this notebook's own tabs. For example, PageControl2 opens
        // on TabSheet9, "1-99% const f".
        notebook.setActiveSheet(form.get<TabSheet>(entry.shownAtStart));
    }
}

}  // namespace vt
