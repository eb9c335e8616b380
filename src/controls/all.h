// Every control kind of the window model.
#pragma once

#include "controls/choice_controls.h"
#include "controls/color.h"
#include "controls/containers.h"
#include "controls/control.h"
#include "controls/form.h"
#include "controls/graphics.h"
#include "controls/services.h"
#include "controls/string_grid.h"
#include "controls/text_controls.h"
