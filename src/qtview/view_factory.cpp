#include "qtview/view_factory.h"

#include <stdexcept>

#include "controls/all.h"
#include "qtview/choice_views.h"
#include "qtview/container_views.h"
#include "qtview/graphic_views.h"
#include "qtview/grid_view.h"
#include "qtview/notebook_views.h"
#include "qtview/text_views.h"

namespace vt::qtview {

namespace {

template <class View, class Model>
ControlView* make(ViewHost& host, Control& control, QWidget* parent) {
    return new View(host, static_cast<Model&>(control), parent);
}

}  // namespace

ControlView* createView(ViewHost& host, Control& control, QWidget* parent) {
    switch (control.kind()) {
        case ControlKind::PageControl:
            return make<PageControlView, PageControl>(host, control, parent);
        case ControlKind::TabSheet:
            return make<TabSheetView, TabSheet>(host, control, parent);
        case ControlKind::Panel:
            return make<PanelView, Panel>(host, control, parent);
        case ControlKind::Label:
            return make<LabelView, Label>(host, control, parent);
        case ControlKind::Edit:
            return make<EditView, Edit>(host, control, parent);
        case ControlKind::Button:
            return make<ButtonView, Button>(host, control, parent);
        case ControlKind::ComboBox:
            return make<ComboBoxView, ComboBox>(host, control, parent);
        case ControlKind::CheckBox:
            return make<CheckBoxView, CheckBox>(host, control, parent);
        case ControlKind::RadioButton:
            return make<RadioButtonView, RadioButton>(host, control, parent);
        case ControlKind::TrackBar:
            return make<TrackBarView, TrackBar>(host, control, parent);
        case ControlKind::UpDown:
            return make<UpDownView, UpDown>(host, control, parent);
        case ControlKind::ProgressBar:
            return make<ProgressBarView, ProgressBar>(host, control, parent);
        case ControlKind::Shape:
            return make<ShapeView, Shape>(host, control, parent);
        case ControlKind::Image:
            return make<ImageView, Image>(host, control, parent);
        case ControlKind::StringGrid:
            return make<StringGridView, StringGrid>(host, control, parent);
        case ControlKind::RichEdit:
            return make<RichEditView, RichEdit>(host, control, parent);
        case ControlKind::ScrollBox:
            return make<ScrollBoxView, ScrollBox>(host, control, parent);
        case ControlKind::Form:
            break;
    }
    throw std::logic_error("no view for a nested form: " + control.name());
}

}  // namespace vt::qtview
