#pragma once

#include <QByteArray>
#include <QThread>

namespace pictures {

class PictureCache;

// One worker for one photo: opens the file, decodes it into the slot, then has the cache
// report the result on the user-interface thread and waits for that before it ends. It
// deletes itself when it has finished.
class TBackgdOpen final : public QThread {
  Q_OBJECT

 public:
  // `path` is the file to open, taken on the user-interface thread.
  TBackgdOpen(PictureCache& pictures, QByteArray path);

 protected:
  void run() override;

 private:
  PictureCache& pictures_;
  const QByteArray path_;
};

}  // namespace pictures
