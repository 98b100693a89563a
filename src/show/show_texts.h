#pragma once

// The texts that roll under the photos in the slideshow's product text style.

#include <QString>

namespace show {

// The product blurb: three sentences about the atlas of the whole island.
QString ProductBlurb();
// What the show of the given kind does (0 beautiful scenes, 1 round the coast, 2 every place,
// 3 a found set; any other as 0).
QString ShowKindText(int kind);

}  // namespace show
