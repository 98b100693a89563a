#pragma once

// The name hints of the map and the city inset: what a rest of the mouse on a map point shows.

#include <QPoint>
#include <QString>

namespace data {
class Gazetteer;
}

// One hint state for the map and the inset together: a place's name shows once when the
// mouse comes to rest within 8 pixels of its dot and then stays (for its pause) while the
// mouse stays on that place; empty map within 150 pixels of a place shows nothing, and
// farther away the upgrade offer shows, since a click there opens the upgrade box.
class PlaceHints {
 public:
  static constexpr int kNameRadius = 8;
  static constexpr int kClickRadius = 150;
  // How long a hint stays up.
  static constexpr int kShowMilliseconds = 2000;

  struct Hint {
    enum class Kind {
      kKeep,  // the same place as before: leave its hint as it is
      kHide,
      kShow,
    };
    Kind kind = Kind::kHide;
    QString text;
    bool operator==(const Hint&) const = default;
  };

  explicit PlaceHints(const data::Gazetteer& gazetteer) : gazetteer_(gazetteer) {}

  Hint HintAt(QPoint mapPoint);
  // The place whose name was shown last, or -1.
  int HintPlace() const { return hintPlace_; }

 private:
  const data::Gazetteer& gazetteer_;
  int hintPlace_ = -1;
};
