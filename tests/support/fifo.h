#pragma once

// A named pipe in place of a data file, for tests that hold a reader where it opens the file.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <csignal>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fixtures {

// A named pipe in place of a photo: the worker that opens it waits there until Release.
class Fifo {
 public:
  explicit Fifo(const QString& path) : path_(QFile::encodeName(path)) {
    std::signal(SIGPIPE, SIG_IGN);  // the worker may close its end before all is written
    QFile::remove(path);
    created_ = mkfifo(path_.constData(), 0600) == 0;
  }
  ~Fifo() {
    if (writer_.joinable()) writer_.join();
  }
  bool Created() const { return created_; }

  // Waits for the worker to open the pipe, writes the bytes and closes it.
  void Release(const QByteArray& bytes) const {
    const int fd = ::open(path_.constData(), O_WRONLY);
    if (fd < 0) return;
    for (qsizetype done = 0; done < bytes.size();) {
      const ssize_t n =
          ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
      if (n <= 0) break;
      done += n;
    }
    ::close(fd);
  }
  // The same from another thread, for a worker that this thread then waits for.
  void ReleaseLater(const QByteArray& bytes) {
    writer_ = std::thread([this, bytes] { Release(bytes); });
  }

 private:
  QByteArray path_;
  bool created_ = false;
  std::thread writer_;
};

}  // namespace fixtures
