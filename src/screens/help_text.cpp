/*
 * Produces the help window's text as one string: a fixed list of paragraphs in display order,
 * joined so that each stands on its own line with an empty line between. The first paragraph is
 * the title, and each section heading is indented by eight spaces. The help window relies on both
 * when it formats the text. It also cuts everything from the copying heading to the end, so that
 * section must stay last.
 */
#include "screens/help_text.h"

#include <QStringList>

namespace screens {

// The string is built anew on each call.
QString HelpText() {
  // Heading lines must match THVHelpWin::kHeadings word for word, in any letter case, since the
  // search ignores case by default. The copying heading must equal the window's removed-section
  // string, eight spaces included. A mismatch leaves a heading plain or keeps the copying section.
  // The paragraphs never hold three spaces in a row, so the heading search cannot land inside one.
  const QStringList paragraphs = {
      "Using Vantiqo Pelmory",
      "Press F1 at any time to show this help, and again to hide it. You can leave it open "
      "beside the map while you explore.",
      "Vantiqo Software Ltd publishes other atlases of Roduzir: visit www.vantiqo.example to "
      "see them, and for news of this one.",
      "        Coverage",
      "This edition covers the counties of Pelmory and Derizaz and the city of London: 73 "
      "places in 224 photographs, each with its own caption.",
      "The full Vantiqo Roduzir covers the whole country. If you would like to upgrade, click "
      "a greyed place on the detailed map for details.",
      "On the detailed map, the places of this edition are marked with pale yellow dots and "
      "their names; places outside it are shown in grey.",
      "        Help Hints",
      "Rest the mouse pointer on a button or a box for a moment and a hint tells you what it "
      "does; a keyboard shortcut, where there is one, is shown in brackets.",
      "On the detailed map, rest the pointer on a dot to see the place's name.",
      "        Adjusting Your Computer",
      "Vantiqo Pelmory needs a screen of at least 800 x 600 pixels in 16-bit or 24-bit colour. "
      "On a larger screen every picture and control grows with it.",
      "If the photographs look dull or too dark, adjust the brightness and contrast of your "
      "monitor, or the screen settings of your desktop.",
      "Close other programs that play sound if the music stutters; the atlas plays its music "
      "through your computer's sound output when there is one.",
      "        Getting Started",
      "When the atlas starts it plays its signature tune and shows its title; click the title "
      "to go straight on. Then the control screen appears.",
      "On the Go To page, click anywhere on the map of Roduzir to explore the place nearest to "
      "where you clicked, or type the first letters of a place's name and press Go.",
      "When you arrive at a place its dot flashes on the detailed map and its name is shown "
      "under the scale. The numbered tabs on the right are its views: click one, or press "
      "Space, to see the photographs.",
      "Use the N, E, S and W buttons, or the arrow keys, to step to the nearest place in that "
      "direction; Back (or Backspace) retraces your steps.",
      "        Exploring Tips",
      "The slideshow button below the views shows every view of a place in turn; press it "
      "again, or Esc, to stop.",
      "Hold down Ctrl or Shift to look at the map while a photograph is on the screen; let go "
      "to return to the photograph.",
      "Space, Enter or any letter key shows the next view. The digits 1 to 9 show the view of "
      "that number, and 0 the map.",
      "Double-click a place's name in a caption to go there.",
      "        Searching and Travelling Through Time",
      "On the Search page, type words to look for in the captions, then press Search. The "
      "places found flash on the map; click the map to explore them.",
      "On the Timeline page, scroll through the periods of history to find the places whose "
      "photographs show that time.",
      "On the Tour page, choose a topic to find the places that show it. The Coast tour takes "
      "you clockwise and anticlockwise round the coast with the arrow keys.",
      "You can search within the places you found last by ticking \"Only search in last "
      "found set\", and explore only those places with \"Explore in found set\".",
      "        Show Business",
      "On the Slideshow page, choose a show, then click the map where it should start. Shows "
      "run by themselves, with music, moving from place to place across the map.",
      "Choose how captions appear, how many seconds each photograph stays and whether music "
      "plays; the little arrow beside Music lets you play music of your own.",
      "A show of every place in the edition lasts about half an hour at the usual speed. "
      "Press Esc or click to end a show.",
      "        Printing",
      "The Print button above prints this help text.",
      "On the explore screen, click with the right mouse button for a menu that prints the "
      "photograph on display with its caption; on the detailed map the same menu prints the "
      "part of the map you see.",
      "        Copying To Other Applications",
      "The right-click menus also copy a photograph, its caption or the map to the clipboard, "
      "to paste into other programs.",
  };
  // setPlainText turns each line break into a new block, so joining with two gives every paragraph
  // its own block with an empty block between. For example, the first three paragraphs become five
  // blocks, the title alone in the first, which the window centres.
  return paragraphs.join(QStringLiteral("\n\n"));
}

}  // namespace screens
