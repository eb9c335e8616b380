// How big a window over a fixed-size content may be on a given screen: the
// content's own size when the screen's free area holds it, otherwise what the
// area holds, with the content scrolling inside (room for the scroll bars
// included). Pure arithmetic, so it is tested with a table of screens.
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

namespace vt::qtview {

// Until the window manager has framed the window, its title bar and borders
// are guessed at this.
inline constexpr QMargins kGuessedFrame{4, 30, 4, 4};

// The client area a window can have inside the screen's available area
// (panels left out) when its frame takes `frame`.
QSize clientRoom(const QRect& available, const QMargins& frame);

// The client size for `content` in `room`: the content itself when it fits,
// otherwise as much as fits, with a scroll bar `scrollBarExtent` wide along
// each side that has to scroll.
QSize fittedClientSize(const QSize& content, const QSize& room, int scrollBarExtent);

}  // namespace vt::qtview
