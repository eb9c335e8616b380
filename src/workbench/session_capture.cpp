// Capturing a session: the controls in the order restoring applies them
// (workbench/session.h), each kind's state as workbench/session_values.h
// writes it.
#include "window/form1.h"
#include "workbench/session.h"
#include "workbench/session_values.h"

namespace vt::workbench {

namespace {

class Capture {
public:
    explicit Capture(const Form1& window) : window_(window) {}

    Session take() {
        for (const Control* c : window_.controls())
            if (c->kind() == ControlKind::PageControl)
                put(*c, std::to_string(static_cast<const PageControl*>(c)->activeIndex()));
        for (const Control* c : window_.controls()) choice(*c);
        for (const Control* c : window_.controls())
            if (isParameterSelector(*c)) put(*c, readOnlyFieldsBeside(window_, *c));
        for (const Control* c : window_.controls())
            if (c->kind() == ControlKind::Edit && !static_cast<const Edit*>(c)->readOnly())
                put(*c, c->text());
        for (const ListField& list : listFields(window_))
            put(*list.grid, encodeList(listValues(*list.grid, list.column)));
        for (const Control* c : window_.controls())
            if (c->kind() == ControlKind::UpDown)
                put(*c, std::to_string(static_cast<const UpDown*>(c)->position()));
        return std::move(session_);
    }

private:
    void put(const Control& control, std::string value) {
        if (value.size() <= kMaxValueBytes) session_.values.emplace_back(control.name(), value);
    }

    void choice(const Control& control) {
        switch (control.kind()) {
            case ControlKind::CheckBox:
                put(control, static_cast<const CheckBox&>(control).checked() ? "1" : "0");
                break;
            case ControlKind::RadioButton:
                put(control, static_cast<const RadioButton&>(control).checked() ? "1" : "0");
                break;
            case ControlKind::TrackBar:
                put(control, std::to_string(static_cast<const TrackBar&>(control).position()));
                break;
            case ControlKind::ComboBox: {
                const auto& combo = static_cast<const ComboBox&>(control);
                const int index = combo.itemIndex();
                if (index < 0) break;
                if (combo.style() == ComboStyle::DropDown)
                    put(control, combo.items()[static_cast<size_t>(index)]);
                else
                    put(control, std::to_string(index));
                break;
            }
            default:
                break;
        }
    }

    const Form1& window_;
    Session session_;
};

}  // namespace

Session captureSession(const Form1& window) { return Capture(window).take(); }

}  // namespace vt::workbench
