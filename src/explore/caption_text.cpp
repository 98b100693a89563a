#include "explore/caption_text.h"

#include "data/gazetteer.h"

namespace explore {

CaptionText CaptionFor(const data::Gazetteer& gazetteer, int view, bool portrait) {
  CaptionText caption;
  if (!gazetteer.HasView(view)) return caption;
  const QString title = gazetteer.ViewTitle(view);
  if (portrait) {
    // The place name with its colon, then the title line, then an empty line.
    const int nameEnd = gazetteer.View(view).TitleOffset - 1;
    caption.titles = {title.left(nameEnd), gazetteer.TitleLine(view), QString()};
  } else {
    caption.titles = {title};
  }
  caption.body = gazetteer.Body(view);
  return caption;
}

}  // namespace explore
