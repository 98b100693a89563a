#pragma once

// The places the explorer left behind, for the Back button.

#include <array>
#include <cstdint>

namespace explore {

// A ring of the last kSize places left; older ones are overwritten without a word.
class BackHistory {
 public:
  static constexpr int kSize = 512;

  void Push(int16_t place) {
    count_ = count_ < kSize ? count_ + 1 : kSize;
    places_[static_cast<size_t>(pos_)] = place;
    pos_ = (pos_ + 1) % kSize;
  }
  // The place left last, or -1 when there is none.
  int16_t Pop() {
    if (count_ == 0) return -1;
    --count_;
    pos_ = (pos_ + kSize - 1) % kSize;
    return places_[static_cast<size_t>(pos_)];
  }
  void Clear() {
    pos_ = 0;
    count_ = 0;
  }
  int Count() const { return count_; }

 private:
  std::array<int16_t, kSize> places_{};
  int count_ = 0;
  int pos_ = 0;
};

}  // namespace explore
