#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <jpeglib.h>

#include "atlas-make/jpeg_writer.h"
#include "data/gazetteer.h"
#include "pictures/keystream.h"
#include "pictures/picture_cache.h"
#include "pictures/picture_worker.h"
#include "support/fifo.h"
#include "support/fixtures.h"

namespace {

constexpr char kNotFound[] = "File not found - insert Vantiqo Roduzir CD and retry";
constexpr char kNotRead[] = "File not read - replace Vantiqo Roduzir CD and retry";

class FakeHost final : public pictures::PictureHost {
 public:
  bool AskRetryOrCancel(const QString& text) override {
    messages.push_back(text);
    if (beforeAnswer) beforeAnswer();
    if (answers.empty()) return true;
    const bool cancel = answers.front();
    answers.pop_front();
    return cancel;
  }
  void QuitProgram() override {
    quitting = true;
    if (onQuit) onQuit();
  }
  bool Quitting() const override { return quitting; }
  bool SlideshowVisible() const override { return slideshow; }
  void EndProcess(int code) override { endedWith = code; }

  std::vector<QString> messages;
  std::deque<bool> answers;  // true: Cancel
  // Runs while the box is open, as a timer under its event loop would.
  std::function<void()> beforeAnswer;
  std::function<void()> onQuit;
  bool quitting = false;
  bool slideshow = false;
  int endedWith = -1;
};

// Ends the test program when a step does not finish in time: the faults these tests guard
// against are hangs, which would otherwise show only as the test runner's timeout.
class Watchdog {
 public:
  explicit Watchdog(std::string what) : what_(std::move(what)), thread_([this] { Watch(); }) {}
  ~Watchdog() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      done_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }

 private:
  void Watch() {
    std::unique_lock<std::mutex> lock(mutex_);
    if (!wake_.wait_for(lock, std::chrono::seconds(60), [this] { return done_; })) {
      std::fprintf(stderr, "hung: %s\n", what_.c_str());
      std::fflush(stderr);
      std::_Exit(1);
    }
  }

  std::string what_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool done_ = false;
  std::thread thread_;
};

// Processes events until `done` holds or ten seconds have passed.
bool PumpUntil(const std::function<bool()>& done) {
  return fixtures::WaitFor(done, 10000);
}

// A JPEG the builder never writes, which the decoder must refuse: greyscale (one component), or
// progressive in more scans than the decoder accepts (the DC of all components, then each AC
// coefficient of each component alone: 1 + 3 * 63 scans).
QByteArray UnwantedJpeg(const QImage& picture, bool greyscale) {
  const QImage pixels =
      picture.convertToFormat(greyscale ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(pixels.width());
  info.image_height = static_cast<JDIMENSION>(pixels.height());
  info.input_components = greyscale ? 1 : 3;
  info.in_color_space = greyscale ? JCS_GRAYSCALE : JCS_RGB;
  jpeg_set_defaults(&info);
  std::vector<jpeg_scan_info> scans;
  if (!greyscale) {
    scans.push_back({3, {0, 1, 2, 0}, 0, 0, 0, 0});
    for (int c = 0; c < 3; ++c) {
      for (int k = 1; k < 64; ++k) scans.push_back({1, {c, 0, 0, 0}, k, k, 0, 0});
    }
    info.scan_info = scans.data();
    info.num_scans = static_cast<int>(scans.size());
  }
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    auto* row = const_cast<JSAMPLE*>(pixels.constScanLine(static_cast<int>(info.next_scanline)));
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  QByteArray bytes(reinterpret_cast<const char*>(buffer), static_cast<qsizetype>(size));
  std::free(buffer);
  return bytes;
}

// A disc of six places with one view each; views 1 and 4 are portrait. Every photo is one
// colour, so a decoded slot tells which photo it holds.
class CacheTest : public testing::Test {
 public:
  CacheTest() {
    data::EditionSource edition = fixtures::Edition({{"Alder", 10, 10},
                                                     {"Belford", 30, 30},
                                                     {"Corton", 50, 50},
                                                     {"Dunmere", 70, 70},
                                                     {"Elmer", 90, 90},
                                                     {"Fenwick", 110, 110}});
    for (size_t p = 0; p < edition.places.size(); ++p) {
      edition.places[p].views[0].portrait = p == 1 || p == 4;
      edition.places[p].views[0].photoCode = "AB" + std::to_string(10 + p);
    }
    EXPECT_TRUE(gazetteer_.UseTables(data::AssembleTables(edition)));
    for (int v = 0; v < gazetteer_.ViewCount(); ++v) WritePhoto(v);
    Fresh();
  }
  ~CacheTest() override {
    pictures_.reset();
    // The cache owns its workers: none is left once it is gone.
    EXPECT_EQ(pictures::TBackgdOpen::Living(), 0);
  }

  // A new cache and host, the old cache gone first.
  void Fresh() {
    pictures_.reset();
    host_ = FakeHost();
    pictures_ = std::make_unique<pictures::PictureCache>(gazetteer_, dir_.path() + "/", host_);
  }

  static QColor Colour(int v) { return QColor::fromHsv(v * 50, 200, 220); }
  QString Path(int v) const {
    return dir_.path() + "/" + gazetteer_.PhotoFileName(v).replace('\\', '/');
  }
  QString KeyName(int v) const { return gazetteer_.PhotoFileName(v).section('\\', -1); }

  QImage Picture(int v, QSize size = {}) const {
    if (size.isEmpty()) size = gazetteer_.IsPortrait(v) ? QSize(400, 600) : QSize(768, 512);
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Colour(v));
    return picture;
  }
  // The JPEG as it lies on the disc, scrambled for the view's key name.
  QByteArray Scrambled(int v, QByteArray jpeg) const {
    pictures::ScramblePhoto(jpeg, KeyName(v).toLatin1().constData());
    return jpeg;
  }
  void WriteBytes(int v, const QByteArray& bytes) {
    QFile::remove(Path(v));  // it may be a pipe
    fixtures::WriteFile(Path(v), bytes);
  }
  void WritePhoto(int v, QSize size = {}) {
    WriteBytes(v, Scrambled(v, builder::EncodeJpeg(Picture(v, size))));
  }

  // How a view's photo fails: not there, not a JPEG, or a pipe that holds the worker in its
  // open until it is released (with bytes that are not a JPEG).
  enum class Failure { kMissing, kGarbage, kHeldFifo };
  std::unique_ptr<fixtures::Fifo> Break(int v, Failure how) {
    switch (how) {
      case Failure::kMissing:
        QFile::remove(Path(v));
        return nullptr;
      case Failure::kGarbage:
        WriteBytes(v, QByteArray(5000, 'x'));
        return nullptr;
      case Failure::kHeldFifo: {
        auto fifo = std::make_unique<fixtures::Fifo>(Path(v));
        EXPECT_TRUE(fifo->Created());
        return fifo;
      }
    }
    return nullptr;
  }

  // Whether the image shows view v's colour.
  static bool Shows(const QImage* image, int v) {
    if (image == nullptr) return false;
    const QColor c = image->pixelColor(image->width() / 2, image->height() / 2);
    const QColor want = Colour(v);
    return std::abs(c.red() - want.red()) < 10 && std::abs(c.green() - want.green()) < 10 &&
           std::abs(c.blue() - want.blue()) < 10;
  }

  QTemporaryDir dir_;
  data::Gazetteer gazetteer_;
  FakeHost host_;
  std::unique_ptr<pictures::PictureCache> pictures_;
};

TEST_F(CacheTest, SlotsHoldScheduleAndAlternate) {
  pictures::PictureCache& cache = *pictures_;
  const QImage* a = cache.GetPicture(0);
  ASSERT_TRUE(Shows(a, 0));
  EXPECT_EQ(cache.WorkersStarted(), 1);
  const int shown = cache.ShownSlot();

  // A view already held comes back at once, from the same slot, without a worker.
  EXPECT_EQ(cache.GetPicture(0), a);
  EXPECT_EQ(cache.WorkersStarted(), 1);

  // Scheduling fills the other slot; asking for that view while it decodes waits for the
  // same decode.
  cache.SchedulePicture(1);
  EXPECT_EQ(cache.FillSlot(), 1 - shown);
  const QImage* b = cache.GetPicture(1);
  EXPECT_EQ(cache.WorkersStarted(), 2);
  ASSERT_TRUE(Shows(b, 1));
  EXPECT_EQ(b->size(), QSize(400, 600));  // portrait
  EXPECT_EQ(cache.ShownSlot(), 1 - shown);

  // The slot of the first view is now the one to fill, and becomes landscape again.
  cache.SchedulePicture(2);
  EXPECT_EQ(cache.FillSlot(), shown);
  const QImage* c = cache.GetPicture(2);
  EXPECT_EQ(c, a);
  EXPECT_TRUE(Shows(c, 2));
  EXPECT_EQ(c->size(), QSize(768, 512));
  // The same slot alternating between portrait and landscape.
  cache.SchedulePicture(4);
  EXPECT_TRUE(Shows(cache.GetPicture(4), 4));
  EXPECT_EQ(cache.Slot(1 - shown).size(), QSize(400, 600));
  EXPECT_TRUE(host_.messages.empty());
}

// How a cancelled or failing view fails, against the answer given on the error box. Both parts
// run without pauses: whatever the order in which a worker ends and the user-interface thread
// goes on, the outcome is the same.
TEST_F(CacheTest, ErrorReportsBelongToTheirDecodeAndNeverWaitOnThemselves) {
  struct Case {
    const char* name;
    Failure how;
    const char* message;
  };
  const Case cases[] = {
      {"missing", Failure::kMissing, kNotFound},
      {"garbage", Failure::kGarbage, kNotRead},
      {"held pipe", Failure::kHeldFifo, kNotRead},
  };
  for (const Case& c : cases) {
    for (const bool cancel : {false, true}) {
      const std::string name = std::string(c.name) + (cancel ? ", Cancel" : ", Retry");
      SCOPED_TRACE(name);

      // 1. A cancelled decode's report comes late, after the next decode has started (and, to
      // give a stray report something to act on, failed too). Only the next decode's own
      // failure is asked about; Retry restarts that decode alone, and Cancel quits through
      // a quit path that frees the cache from inside the box.
      {
        Watchdog watchdog(name + ": late report");
        Fresh();
        pictures::PictureCache& cache = *pictures_;
        ASSERT_TRUE(Shows(cache.GetPicture(0), 0));
        const std::unique_ptr<fixtures::Fifo> fifo = Break(2, c.how);
        QFile::remove(Path(5));
        host_.answers = {cancel};
        host_.beforeAnswer = [&] {
          if (!cancel) WritePhoto(5);
        };
        host_.onQuit = [&] { cache.FreePictures(); };
        const int before = cache.WorkersStarted();
        cache.SchedulePicture(2);
        const int slot = cache.FillSlot();
        cache.CancelPicture(false);
        EXPECT_EQ(cache.SlotView(slot), -1);
        if (fifo) fifo->Release(QByteArray(5000, 'x'));  // the worker opens it, after the cancel
        const QImage* image = cache.GetPicture(5);
        ASSERT_EQ(host_.messages.size(), 1u);
        EXPECT_EQ(host_.messages[0], QString::fromLatin1(kNotFound));
        if (cancel) {
          EXPECT_EQ(image, nullptr);
          EXPECT_TRUE(host_.quitting);
          EXPECT_EQ(host_.endedWith, 0);
          EXPECT_EQ(cache.FillSlot(), -1);  // freed
        } else {
          EXPECT_TRUE(Shows(image, 5));
          EXPECT_EQ(cache.WorkersStarted(), before + 3);
          // The cancelled view held no slot, so asking for it decodes it again.
          WritePhoto(2);
          EXPECT_TRUE(Shows(cache.GetPicture(2), 2));
          EXPECT_EQ(cache.WorkersStarted(), before + 4);
          EXPECT_EQ(host_.messages.size(), 1u);
        }
      }

      // 2. While the box of a failed decode is open, a timer under it cancels that decode and
      // waits (as the explore screen does before it shows another view). The answer then acts
      // on no decode: Retry starts none (the waiting request asks for its view again), and
      // Cancel quits through a quit path that destroys the cache from inside the box.
      {
        Watchdog watchdog(name + ": cancel under the box");
        Fresh();
        ASSERT_TRUE(Shows(pictures_->GetPicture(0), 0));
        const std::unique_ptr<fixtures::Fifo> fifo = Break(3, c.how);
        if (fifo) fifo->ReleaseLater(QByteArray(5000, 'x'));
        host_.answers = {cancel};
        host_.beforeAnswer = [&] {
          pictures_->CancelPicture(true);
          EXPECT_EQ(pictures_->LoadingView(), -1);
          if (!cancel) WritePhoto(3);
        };
        host_.onQuit = [&] { pictures_.reset(); };
        const int before = pictures_->WorkersStarted();
        const QImage* image = pictures_->GetPicture(3);
        ASSERT_EQ(host_.messages.size(), 1u);
        EXPECT_EQ(host_.messages[0], QString::fromLatin1(c.message));
        if (cancel) {
          EXPECT_EQ(image, nullptr);
          EXPECT_TRUE(pictures_ == nullptr);
          EXPECT_EQ(host_.endedWith, 0);
          // The worker whose report destroyed the cache ends once that report returned, and
          // goes with it.
          EXPECT_TRUE(PumpUntil([] { return pictures::TBackgdOpen::Living() == 0; }));
        } else {
          EXPECT_TRUE(Shows(image, 3));
          EXPECT_EQ(pictures_->WorkersStarted(), before + 2);
        }
      }
    }
  }
}

TEST_F(CacheTest, BrokenFilesAskToRetryOrCancel) {
  struct Case {
    const char* name;
    std::function<void(CacheTest&)> breakIt;
    const char* message;
  };
  const Case cases[] = {
      {"missing", [](CacheTest& t) { QFile::remove(t.Path(5)); }, kNotFound},
      {"garbage", [](CacheTest& t) { t.WriteBytes(5, QByteArray(5000, 'x')); }, kNotRead},
      {"wrong size", [](CacheTest& t) { t.WritePhoto(5, QSize(640, 480)); }, kNotRead},
      {"empty", [](CacheTest& t) { t.WriteBytes(5, QByteArray()); }, kNotRead},
      {"greyscale",
       [](CacheTest& t) { t.WriteBytes(5, t.Scrambled(5, UnwantedJpeg(t.Picture(5), true))); },
       kNotRead},
      {"progressive in 190 scans",
       [](CacheTest& t) { t.WriteBytes(5, t.Scrambled(5, UnwantedJpeg(t.Picture(5), false))); },
       kNotRead},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    c.breakIt(*this);
    // Retry once with the disc still broken, then put the photo back and retry again.
    host_.answers = {false, false};
    int asked = 0;
    host_.beforeAnswer = [&] {
      if (++asked == 2) WritePhoto(5);
    };
    EXPECT_TRUE(Shows(pictures_->GetPicture(5), 5));
    ASSERT_EQ(host_.messages.size(), 2u);
    EXPECT_EQ(host_.messages[0], QString::fromLatin1(c.message));
    EXPECT_EQ(pictures_->WorkersStarted(), 3);
  }

  // Cancel ends the program, and the waiting request with it.
  Fresh();
  QFile::remove(Path(5));
  host_.answers = {true};
  EXPECT_EQ(pictures_->GetPicture(5), nullptr);
  EXPECT_TRUE(host_.quitting);
  EXPECT_EQ(host_.endedWith, 0);
}

TEST_F(CacheTest, AFileCutShortStillDecodes) {
  QFile file(Path(0));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray whole = file.readAll();
  file.close();
  WriteBytes(0, whole.left(whole.size() * 2 / 3));
  const QImage* image = pictures_->GetPicture(0);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(pictures_->LoadStatus(), pictures::PictureCache::kDecoded);
  EXPECT_TRUE(Shows(image, 0));  // the top of the picture arrived
  EXPECT_TRUE(host_.messages.empty());
}

// The priority of the running worker itself, held in its open by a pipe until it is read.
TEST_F(CacheTest, WorkersRunAtLowestPriorityDuringTheSlideshow) {
  Watchdog watchdog("priority");
  for (const bool slideshow : {false, true}) {
    SCOPED_TRACE(slideshow ? "slideshow" : "explore");
    host_.slideshow = slideshow;
    const int view = slideshow ? 1 : 0;
    fixtures::Fifo fifo(Path(view));
    ASSERT_TRUE(fifo.Created());
    pictures_->SchedulePicture(view);
    EXPECT_EQ(pictures_->WorkerPriority(),
              slideshow ? QThread::LowestPriority : QThread::NormalPriority);
    fifo.Release(Scrambled(view, builder::EncodeJpeg(Picture(view))));
    EXPECT_TRUE(Shows(pictures_->GetPicture(view), view));
  }
}

}  // namespace
