#include "test_window.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>

#include "app/calculator.h"
#include "app/libmath.h"

namespace vt::testing {

namespace {

// Routes the library math boxes to this window's services while it exists.
class TestWindow : public Form {
public:
    explicit TestWindow(Services& services) : Form("Form1", services) {
        setMathServices(&services);
    }
    ~TestWindow() override {
        if (mathServices() == &services()) setMathServices(nullptr);
    }
};

}  // namespace

// A window whose handlers write what happened into Label1.
std::unique_ptr<Form> makeTestWindow(Services& services) {
    auto window = std::make_unique<TestWindow>(services);
    Form& f = *window;
    f.setText("Test");
    f.setApplicationTitle("Voltana");
    auto& panel = f.add<Panel>("Panel1", f, {0, 0, 400, 400});
    auto& log = f.add<Label>("Label1", panel, {0, 0, 80, 13});

    auto& volts = f.add<Edit>("Edit1", panel, {0, 20, 80, 21});
    volts.onChange = [&] { log.setText("V = " + volts.text()); };
    f.add<Edit>("Edit2", panel, {0, 44, 80, 21}).setReadOnly(true);
    f.add<Edit>("Edit3", panel, {0, 68, 80, 21}).setVisible(false);

    auto& combo = f.add<ComboBox>("ComboBox1", panel, {0, 92, 80, 21});
    combo.setItems({"a", "b", "c"});
    combo.onChange = [&] { log.setText(combo.text()); };

    auto& grid = f.add<StringGrid>("sg", panel, {0, 120, 200, 100});
    grid.setColCount(3);
    grid.setRowCount(3);
    grid.setEditable(true);
    grid.onCellMouseDown = [&](MouseButton button, int col, int row) {
        log.setText("cell " + std::to_string(col) + "," + std::to_string(row) +
                    (button == MouseButton::Right ? " right" : ""));
    };
    grid.onKeyDown = [&](GridKey key) {
        log.setText(std::string(key == GridKey::Space ? "space" : "enter") + " on " +
                    std::to_string(grid.col()) + "," + std::to_string(grid.row()));
    };

    auto& shape = f.add<Shape>("Shape1", panel, {100, 0, 40, 20});
    shape.onMouseDown = [&](MouseButton button, int x, int y) {
        log.setText((button == MouseButton::Middle ? "middle " : "press ") + std::to_string(x) +
                    "," + std::to_string(y));
    };
    f.add<TrackBar>("TrackBar1", panel, {0, 230, 100, 20});
    f.add<UpDown>("UpDown1", panel, {0, 260, 20, 20});
    auto& scroll = f.add<ScrollBox>("ScrollBox1", panel, {200, 0, 100, 100});
    scroll.onMouseWheel = [&](bool up) { log.setText(log.text() + (up ? "^" : "v")); };
    f.add<CheckBox>("CheckBox1", panel, {0, 290, 80, 17});
    auto& image = f.add<Image>("Image1", panel, {200, 200, 40, 40});
    image.onClick = [&] {
        image.canvas().setBrush(clYellow);
        image.canvas().rectangle(0, 0, 4, 4);
    };

    auto button = [&](const char* name, std::function<void()> click) {
        f.add<Button>(name, panel, {300, 300, 75, 25}).onClick = std::move(click);
    };
    button("Fail", [] { throw std::runtime_error("abc"); });
    button("Ask", [&] {
        const MsgAnswer answer =
            services.messageBox("Pytanie", "Usunąć?", MsgIcon::Question, MsgButtons::YesNo);
        log.setText(answer == MsgAnswer::Yes ? "tak" : "nie");
    });
    button("Open", [&] {
        const auto path = services.openFileName("*.csv");
        log.setText(path ? std::filesystem::path(*path).filename().string() : "cancelled");
    });
    button("Save", [&] {
        if (const auto path = services.saveFileName("*.txt", "txt"))
            std::ofstream(*path, std::ios::binary) << "a\r\nb";
    });
    button("Copy", [&] { services.setClipboardText("R = 470"); });
    f.add<Button>("Hidden", panel, {300, 330, 75, 25}).setVisible(false);

    auto& root = f.add<Edit>("Edit4", panel, {100, 20, 80, 21});
    auto& marker = f.add<Label>("Label2", panel, {100, 44, 20, 13});
    auto& rootResult = f.add<Label>("Label3", panel, {130, 44, 60, 13});
    root.onChange = [&] {
        calculate(marker, [&] { showRounded(rootResult, 3, Sqrt(number(root))); });
    };

    auto& notebook = f.add<PageControl>("Notebook1", f, {0, 400, 400, 100});
    for (const char* caption : {"Pierwsza", "Druga\xC2\xA9"})
        f.add<TabSheet>({}, notebook, {}).setText(caption);
    notebook.layoutSheets();
    notebook.setActiveSheet(*static_cast<TabSheet*>(notebook.children().back()));
    auto& spaced = f.add<PageControl>("Notebook2", f, {0, 500, 400, 60});
    for (const char* caption : {"Trzecia strona", "Czwarta"})
        f.add<TabSheet>({}, spaced, {}).setText(caption);
    spaced.layoutSheets();
    return window;
}

}  // namespace vt::testing
