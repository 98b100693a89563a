#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <chrono>
#include <deque>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "atlas-make/jpeg_writer.h"
#include "data/gazetteer.h"
#include "pictures/keystream.h"
#include "pictures/picture_cache.h"
#include "support/fixtures.h"

namespace {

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
  void QuitProgram() override { quitting = true; }
  bool Quitting() const override { return quitting; }
  bool SlideshowVisible() const override { return slideshow; }
  void EndProcess(int code) override { endedWith = code; }

  std::vector<QString> messages;
  std::deque<bool> answers;  // true: Cancel
  std::function<void()> beforeAnswer;
  bool quitting = false;
  bool slideshow = false;
  int endedWith = -1;
};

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
    pictures_ = std::make_unique<pictures::PictureCache>(gazetteer_, dir_.path() + "/", host_);
  }
  ~CacheTest() override { pictures_.reset(); }

  static QColor Colour(int v) { return QColor::fromHsv(v * 50, 200, 220); }
  QString Path(int v) const {
    return dir_.path() + "/" + gazetteer_.PhotoFileName(v).replace('\\', '/');
  }
  QString KeyName(int v) const { return gazetteer_.PhotoFileName(v).section('\\', -1); }

  void WritePhoto(int v, QSize size = {}) {
    if (size.isEmpty()) size = gazetteer_.IsPortrait(v) ? QSize(400, 600) : QSize(768, 512);
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Colour(v));
    QByteArray bytes = builder::EncodeJpeg(picture);
    pictures::ScramblePhoto(bytes, KeyName(v).toLatin1().constData());
    fixtures::WriteFile(Path(v), bytes);
  }

  // Whether the image shows view v's colour.
  static bool Shows(const QImage* image, int v) {
    if (image == nullptr) return false;
    const QColor c = image->pixelColor(image->width() / 2, image->height() / 2);
    const QColor want = Colour(v);
    return std::abs(c.red() - want.red()) < 10 && std::abs(c.green() - want.green()) < 10 &&
           std::abs(c.blue() - want.blue()) < 10;
  }

  void WaitForLoad() {
    while (pictures_->LoadingView() != -1)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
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

TEST_F(CacheTest, ACancelledViewDecodesAgainAndReportsNothing) {
  pictures::PictureCache& cache = *pictures_;
  cache.GetPicture(0);

  // View 2's photo is a pipe, so its worker cannot get past opening it before the cancel.
  const QByteArray pipe = QFile::encodeName(Path(2));
  QFile::remove(Path(2));
  ASSERT_EQ(mkfifo(pipe.constData(), 0600), 0);
  cache.SchedulePicture(2);
  int slot = cache.FillSlot();
  cache.CancelPicture(false);
  EXPECT_EQ(cache.SlotView(slot), -1);
  ::close(::open(pipe.constData(), O_WRONLY));  // the worker opens it now, and sees the cancel
  WaitForLoad();

  // A missing photo: by the time the waiting cancel comes, its worker has usually failed and
  // waits to hand over; the cancel takes the hand-over itself instead of waiting forever.
  QFile::remove(Path(3));
  cache.SchedulePicture(3);
  slot = cache.FillSlot();
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  cache.CancelPicture(true);
  EXPECT_EQ(cache.SlotView(slot), -1);
  EXPECT_EQ(cache.LoadingView(), -1);

  for (int i = 0; i < 20; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  EXPECT_TRUE(host_.messages.empty());
  QFile::remove(Path(2));
  WritePhoto(2);
  const int before = cache.WorkersStarted();
  EXPECT_TRUE(Shows(cache.GetPicture(2), 2));
  EXPECT_EQ(cache.WorkersStarted(), before + 1);
}

TEST_F(CacheTest, BrokenFilesAskToRetryOrCancel) {
  struct Case {
    const char* name;
    std::function<void(CacheTest&)> breakIt;
    const char* message;
  };
  const Case cases[] = {
      {"missing", [](CacheTest& t) { QFile::remove(t.Path(5)); },
       "File not found - insert Vantiqo Roduzir CD and retry"},
      {"garbage", [](CacheTest& t) { fixtures::WriteFile(t.Path(5), QByteArray(5000, 'x')); },
       "File not read - replace Vantiqo Roduzir CD and retry"},
      {"wrong size", [](CacheTest& t) { t.WritePhoto(5, QSize(640, 480)); },
       "File not read - replace Vantiqo Roduzir CD and retry"},
      {"empty", [](CacheTest& t) { fixtures::WriteFile(t.Path(5), QByteArray()); },
       "File not read - replace Vantiqo Roduzir CD and retry"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host_ = FakeHost();
    pictures_ = std::make_unique<pictures::PictureCache>(gazetteer_, dir_.path() + "/", host_);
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
  host_ = FakeHost();
  pictures_ = std::make_unique<pictures::PictureCache>(gazetteer_, dir_.path() + "/", host_);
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
  fixtures::WriteFile(Path(0), whole.left(whole.size() * 2 / 3));
  const QImage* image = pictures_->GetPicture(0);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(pictures_->LoadStatus(), pictures::PictureCache::kDecoded);
  EXPECT_TRUE(Shows(image, 0));  // the top of the picture arrived
  EXPECT_TRUE(host_.messages.empty());
}

TEST_F(CacheTest, WorkersRunAtLowestPriorityDuringTheSlideshow) {
  pictures_->GetPicture(0);
  EXPECT_FALSE(pictures_->LastWorkerLowPriority());
  host_.slideshow = true;
  pictures_->GetPicture(1);
  EXPECT_TRUE(pictures_->LastWorkerLowPriority());
}

}  // namespace
