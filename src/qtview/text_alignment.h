// The model's horizontal text alignment as Qt's flag.
#pragma once

#include <Qt>

#include "controls/control.h"

namespace vt::qtview {

inline Qt::Alignment toQtAlignment(Alignment alignment) {
    switch (alignment) {
        case Alignment::Right:
            return Qt::AlignRight;
        case Alignment::Center:
            return Qt::AlignHCenter;
        case Alignment::Left:
            break;
    }
    return Qt::AlignLeft;
}

}  // namespace vt::qtview
