// The view factory: one adapter per control kind, each with its widget.
#pragma once

#include "controls/control.h"

class QWidget;

namespace vt::qtview {

class ControlView;
class ViewHost;

// Creates the adapter and widget of one control (not its children). The
// form itself has no factory entry: its widget is the window (FormWindow).
ControlView* createView(ViewHost& host, Control& control, QWidget* parentWidget);

}  // namespace vt::qtview
