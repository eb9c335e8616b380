/*
 * Computes a window's client size from the screen's free area: clientRoom removes the frame and
 * clamps each side at zero, and fittedClientSize adds the scroll bars the content needs and bounds
 * the result by that room.
 */
#include "qtview/window_fit.h"

namespace vt::qtview {

QSize clientRoom(const QRect& available, const QMargins& frame) {
    const QRect inner = available.marginsRemoved(frame);
    return QSize(qMax(inner.width(), 0), qMax(inner.height(), 0));
}

QSize fittedClientSize(const QSize& content, const QSize& room, int scrollBarExtent) {
    bool scrollDown = content.height() > room.height();
    bool scrollAcross = content.width() > room.width();
    // A scroll bar along one side takes room from the other direction.
    if (scrollDown && !scrollAcross)
        scrollAcross = content.width() + scrollBarExtent > room.width();
    if (scrollAcross && !scrollDown)
        scrollDown = content.height() + scrollBarExtent > room.height();
    // Example: content 800x600 in room 1000x500 with extent 16 scrolls down only, since 816 still
    // fits across, and gives 816x500.
    const QSize wanted(content.width() + (scrollDown ? scrollBarExtent : 0),
                       content.height() + (scrollAcross ? scrollBarExtent : 0));
    return wanted.boundedTo(room);
}

}  // namespace vt::qtview
