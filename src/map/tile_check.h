#pragma once

// The check that the map's tiles are on the disc, with the message and the quit when not.

namespace frame {
class AppFrame;
}

// Whether the tile file can be opened; if not, reports the missing data and quits.
bool TileExists(frame::AppFrame& frame, int column, int row);
// The tiles on the diagonal, stopping at the first missing one.
bool CheckMapTiles(frame::AppFrame& frame);
// A tile that cannot be read ends the program: the message, then the quit. Returns false.
bool TilesUnreadable(frame::AppFrame& frame);
