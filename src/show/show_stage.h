#pragma once

// What the slideshow asks of the program's other windows while it runs: the image time, the
// photo cache, the options chosen for shows and the map window to draw the explode on.

#include <QPoint>
#include <functional>

class QPainter;

namespace pictures {
class PictureCache;
}

namespace show {

class ShowStage {
 public:
  // The options of the control screen's Slideshow page, read at each start.
  struct Options {
    bool captions = false;   // "Captions"
    bool titles = false;     // "Scrolling titles"
    bool musicOn = true;     // "Music"
    bool userMusic = false;  // "Music I Have Loaded"
  };

  virtual ~ShowStage() = default;

  // The image time T, in milliseconds (the seconds per image).
  virtual int ShowInterval() const = 0;
  virtual Options ShowOptions() const = 0;
  // The photo cache, or null before the explore screen has made it.
  virtual pictures::PictureCache* Pictures() = 0;

  // The map window: its scroll position, whether it is on screen, and drawing over its view
  // in its client coordinates, shown at once; the drawing lasts until the map composes its
  // view again.
  virtual QPoint MapScroll() const = 0;
  virtual bool MapVisible() const = 0;
  virtual void DrawOverMap(const std::function<void(QPainter&)>& draw) = 0;
};

}  // namespace show
