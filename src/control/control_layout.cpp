#include "control/control_layout.h"

#include <algorithm>

#include "pictures/scramble_keys.h"

namespace control {
namespace {

// The mini-map's span of the detailed map.
constexpr int kMiniMapSpanX = 6400;
constexpr int kMiniMapSpanY = 4800;
constexpr int kMiniMapTopY = 40;
// The one screen height that has a mini-map picture of its own.
constexpr int kSmallScreenHeight = 600;
// Tab pages are this much smaller than the tab control, for its frame and tab row.
constexpr QSize kSheetInset(8, 30);
// The Exit button's picture: this much narrower than the column and this high at 600 lines;
// the button leaves room beneath it for the caption.
constexpr int kExitGlyphInset = 8;
constexpr int kExitGlyphDesignHeight = 32;
constexpr int kExitCaptionHeight = 22;

}  // namespace

ControlLayout LayOutControl(int w, int h) {
  ControlLayout l;
  l.leftColumnWidth = w * 356 / 800;
  l.miniMapWidth = w * 384 / 800;
  l.exitColumnWidth = w - l.leftColumnWidth - l.miniMapWidth;
  l.title = QRect(0, 0, l.leftColumnWidth, kTitleHeight);
  l.miniMap = QRect(l.leftColumnWidth, 0, l.miniMapWidth, h);
  const int exitLeft = l.leftColumnWidth + l.miniMapWidth;
  l.closeButton = QRect(exitLeft, kCloseButtonTop, l.exitColumnWidth,
                        h * kExitGlyphDesignHeight / 600 + kExitCaptionHeight);

  l.tabWidth = w * 66 / 800;
  l.homeTabs = QRect(HomeTabsLeft(w), h * 66 / 600, l.tabWidth * 5 + 5, h * 460 / 600);
  l.sheet = l.homeTabs.size() - kSheetInset;

  const int iconLeft = IconImageLeft(w);
  const int z = std::min(l.homeTabs.left(), 12);
  l.iconImage = QRect(QPoint(iconLeft, h - z - kIconImageSize.height()), kIconImageSize);
  const int barLeft = iconLeft * 5 / 3 + kIconImageSize.width();
  l.leftBottomBar =
      QRect(barLeft, h - kBottomBarHeight, l.leftColumnWidth - barLeft, kBottomBarHeight);
  l.rightBottomBar = QRect(exitLeft, h - kBottomBarHeight, l.exitColumnWidth, kBottomBarHeight);
  return l;
}

QSize ExitGlyphSize(const ControlLayout& layout, int screenHeight) {
  return {layout.exitColumnWidth - kExitGlyphInset, screenHeight * kExitGlyphDesignHeight / 600};
}

QString MiniMapFileName(int screenHeight) {
  return QString::fromLatin1(screenHeight == kSmallScreenHeight ? pictures::kSmallMiniMapFile
                                                                : pictures::kLargeMiniMapFile);
}

const char* MiniMapKeyLabel(int screenHeight) {
  return screenHeight == kSmallScreenHeight ? pictures::kSmallMiniMapLabel
                                            : pictures::kLargeMiniMapLabel;
}

QPoint MapToMiniMap(QPoint map, int w, int h) {
  return {map.x() * w / kMiniMapSpanX, (map.y() - kMiniMapTopY) * h / kMiniMapSpanY};
}

QPoint MiniMapToMap(QPoint miniMap, int w, int h) {
  return {miniMap.x() * kMiniMapSpanX / w, miniMap.y() * kMiniMapSpanY / h + kMiniMapTopY};
}

bool ExploreWithinSetFor(HomeTab front, const FoundSetOwners& owners, bool foundSetExists,
                         int foundSetGeneration) {
  switch (front) {
    case HomeTab::kSearch:
      return owners.searchCount > 0;
    case HomeTab::kTimeline:
      return foundSetExists && foundSetGeneration == owners.timelineGeneration;
    case HomeTab::kTour:
      return foundSetExists && foundSetGeneration == owners.tourGeneration;
    case HomeTab::kGoTo:
    case HomeTab::kShow:
      return false;
  }
  return false;
}

}  // namespace control
