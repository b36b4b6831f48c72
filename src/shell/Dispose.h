// Releases a node taken out of the tree on the next turn of the event loop. The shell removes
// buttons, items and boxes from inside their own tap handlers; deleting them there would pull
// the node out from under the signal that is still being delivered.
#pragma once

#include "stage/display/Node.h"

#include <memory>

namespace shell {

inline void dispose(std::unique_ptr<stage::Node> node)
{
    if (node)
        node.release()->deleteLater(); // the event loop owns it from here
}

inline void dispose(stage::Node* node)
{
    if (node)
        dispose(node->takeFromParent());
}

} // namespace shell
