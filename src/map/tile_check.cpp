/*
 * Checks the six tiles where column equals row, 0 to 5; a missing one goes to the frame's quit for
 * missing data files.
 */
#include "map/tile_check.h"

#include "frame/app_frame.h"
#include "map/map_tiles.h"

bool TilesUnreadable(frame::AppFrame& frame) {
  frame.QuitForMissingDataFiles();
  return false;
}

bool TileExists(frame::AppFrame& frame, int column, int row) {
  return frame::AppFrame::FileExists(frame.MakeDataPath(MapTiles::TileName(column, row)), false) ||
         TilesUnreadable(frame);
}

bool CheckMapTiles(frame::AppFrame& frame) {
  for (int i = 0; i <= 5; ++i) {
    if (!TileExists(frame, i, i)) return false;
  }
  return true;
}
