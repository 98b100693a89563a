#pragma once

// What the start-up checks found out about the machine and where the data lies.

#include <QString>

#include "theme/theme.h"

namespace frame {

// Filled once by the frame's environment checks and read everywhere else. ScreenHeight is 0
// until the checks have run.
class StartupFacts {
 public:
  int ScreenWidth() const { return screenWidth_; }
  int ScreenHeight() const { return screenHeight_; }
  int ColourDepth() const { return colourDepth_; }
  // The kernel's major * 256 + minor.
  int OsVersion() const { return osVersion_; }
  bool IsNtFamily() const { return isNtFamily_; }
  int MemoryMB() const { return memoryMB_; }
  bool LowMemory() const { return lowMemory_; }
  bool OldWindows95() const { return oldWindows95_; }
  // The folder beside the program, ending in '/'.
  const QString& DataRoot() const { return dataRoot_; }
  const QString& PhotoRoot() const { return photoRoot_; }
  bool DevelopmentMode() const { return developmentMode_; }

  // A position or size of the 800 x 600 design on this screen.
  int ScaleX(int designPixels) const { return theme::ScaleX(screenWidth_, designPixels); }
  int ScaleY(int designPixels) const { return theme::ScaleY(screenHeight_, designPixels); }

 private:
  friend class AppFrame;

  int screenWidth_ = 0;
  int screenHeight_ = 0;
  int colourDepth_ = 0;
  int osVersion_ = 0;
  bool isNtFamily_ = false;
  int memoryMB_ = 0;
  bool lowMemory_ = false;
  bool oldWindows95_ = false;
  QString dataRoot_;
  QString photoRoot_;
  bool developmentMode_ = false;
};

}  // namespace frame
