/*
 * Supplies the fixed texts the slideshow rolls under its photos: a product blurb, and a sentence
 * for each kind of show.
 */
#include "show/show_texts.h"

namespace show {

QString ProductBlurb() {
  return QStringLiteral(
      "Explore Roduzir by armchair travel with Vantiqo Roduzir, the photographic atlas of the "
      "whole island. Thousands of views of every county and city, with maps, tours and a "
      "timeline. Ask for it today.");
}

// Kinds 1 to 3 each have their own sentence. Kind 0, negative kinds and any larger number all fall
// to the default.
QString ShowKindText(int kind) {
  switch (kind) {
    case 1:
      return QStringLiteral(
          "Here we step around the delightful Pelmory and Derizaz coast. The full Vantiqo "
          "Roduzir takes you clockwise around the entire coast.");
    case 2:
      return QStringLiteral(
          "Here we step between all 73 places in Pelmory and Derizaz covered by Vantiqo "
          "Pelmory.");
    case 3:
      return QStringLiteral(
          "Here we step among a user-chosen set of Vantiqo Roduzir's places and views.");
    default:
      return QStringLiteral("We sample the beauty of the lovely counties of Pelmory and Derizaz.");
  }
}

}  // namespace show
