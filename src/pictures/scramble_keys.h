#pragma once

// Constants of the scrambling keystreams, shared by the program that reads the disc and the
// edition builder that writes it. Changing any of them makes every existing disc unreadable.

#include <cstdint>

namespace pictures {

// Feedback constant of the keystream generator (24 significant bits).
inline constexpr uint32_t kFeedback = 0xB7E151;

// The two mini-map pictures on the disc, the 600-line one and the one for larger screens,
// and the key names their pixels are scrambled with.
inline constexpr char kSmallMiniMapFile[] = "mimimi.bmp";
inline constexpr char kLargeMiniMapFile[] = "mimi.bmp";
inline constexpr char kSmallMiniMapLabel[] = "Rdz6";
inline constexpr char kLargeMiniMapLabel[] = "RdzL";
// The largest mini-map picture the program reads, either way.
inline constexpr int kLargestMiniMapSide = 4096;

}  // namespace pictures
