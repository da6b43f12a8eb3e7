// Reading the class library's binary component stream ("TPF0") into a generic tree.
#pragma once

#include <cstddef>

#include "platform/classlib/base/streams.h"
#include "platform/classlib/streaming/component_tree.h"

// Deeper nesting of components, or of lists inside a value, is refused as damage.
inline constexpr int kMaxComponentNesting = 64;

// Reads one component stream from the stream's current position and leaves the stream just after
// the root's final zero byte, so whatever follows the layout stays unread. Offsets in the tree and
// in error messages count from where reading started. Damaged data raises EReadError naming the
// problem and its offset; no length is trusted beyond the data that is there.
ComponentRecord ReadComponentStream(TStream& stream);
