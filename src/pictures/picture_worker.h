#pragma once

// The background worker that opens and decodes one photo while the user goes on browsing.

#include <QByteArray>
#include <QThread>

namespace pictures {

class PictureCache;

// One worker for one decode: opens the file, decodes it into the slot, then has the cache
// report the result on the user-interface thread and waits for that before it ends. The cache
// owns it and joins it once it has finished.
class TBackgdOpen final : public QThread {
  Q_OBJECT

 public:
  // `path` is the file to open, taken on the user-interface thread; `decode` numbers the
  // decode, so that its end report can tell whether it is still the one wanted.
  TBackgdOpen(PictureCache& pictures, QByteArray path, int decode);
  ~TBackgdOpen() override;

  int Decode() const { return decode_; }
  // Worker objects in existence, in the whole process.
  static int Living();

 protected:
  void run() override;

 private:
  PictureCache& pictures_;
  const QByteArray path_;
  const int decode_;
};

}  // namespace pictures
