#include "platform/midi_player.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include "support/smf.h"

namespace {

using platform::MidiPlayer;

// Runs the event loop for `ms` milliseconds.
void Wait(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

// Counts a player's end notifications.
struct Ends {
  explicit Ends(MidiPlayer& player)
      : connection(QObject::connect(&player, &MidiPlayer::finished, [this] { ++count; })) {}
  ~Ends() { QObject::disconnect(connection); }
  Ends(const Ends&) = delete;
  Ends& operator=(const Ends&) = delete;
  int count = 0;
  QMetaObject::Connection connection;
};

// A tune of one note lasting `seconds`, written to a file of the folder.
QString WriteTune(const QTemporaryDir& folder, double seconds, const QString& name = "tune.mid") {
  const QString path = folder.filePath(name);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return {};
  file.write(smf::OneNote(static_cast<uint32_t>(seconds * 960)));  // 960 ticks a second
  return path;
}

// The number of `finished` signals by the time the tune has surely ended, and when the first
// came, in milliseconds after Play (-1 when none came within `waitMs`).
struct Ending {
  int count = 0;
  qint64 ms = -1;
};
Ending PlayAndWait(MidiPlayer& player, int waitMs) {
  const Ends spy(player);
  QElapsedTimer clock;
  clock.start();
  Ending ending;
  player.Play();
  EXPECT_EQ(spy.count, 0) << "notified within Play";
  // Until the limit, or a while after the first end, long enough to see a second one.
  while (clock.elapsed() < waitMs && (ending.ms < 0 || clock.elapsed() < ending.ms + 300)) {
    Wait(5);
    if (ending.ms < 0 && spy.count > 0) ending.ms = clock.elapsed();
  }
  ending.count = spy.count;
  return ending;
}

// A short tune ends with one notification about when it ends; played again, it notifies
// again. The timing window is generous: the test build is slow and the clock is the sound.
TEST(MidiPlayer, NotifiesOnceWhenTheTuneEnds) {
  QTemporaryDir folder;
  MidiPlayer player;
  ASSERT_TRUE(player.Open(WriteTune(folder, 0.4)));
  EXPECT_NEAR(player.Verdict().seconds, 0.4, 1e-9);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    const Ending ending = PlayAndWait(player, 3000);
    EXPECT_EQ(ending.count, 1);
    EXPECT_GE(ending.ms, 350);
    EXPECT_LE(ending.ms, 2000);
    EXPECT_FALSE(player.IsPlaying());
  }
}

// Stop and Close end the tune without a notification, and a new Play after Stop counts on
// its own; Play while playing starts again with one notification in all.
TEST(MidiPlayer, StopAndCloseSilenceTheEnd) {
  QTemporaryDir folder;
  const QString path = WriteTune(folder, 0.3);
  for (const bool close : {false, true}) {
    SCOPED_TRACE(close ? "Close" : "Stop");
    MidiPlayer player;
    ASSERT_TRUE(player.Open(path));
    const Ends spy(player);
    player.Play();
    Wait(100);
    EXPECT_TRUE(player.IsPlaying());
    if (close)
      player.Close();
    else
      player.Stop();
    EXPECT_FALSE(player.IsPlaying());
    Wait(800);
    EXPECT_EQ(spy.count, 0);
  }
  MidiPlayer player;
  ASSERT_TRUE(player.Open(path));
  const Ends spy(player);
  player.Play();
  Wait(100);
  player.Play();
  Wait(1500);
  EXPECT_EQ(spy.count, 1);
}

// A file that cannot be played is open, ends at once (after Play has returned) and is never
// handed to the synthesizer; so does a Play with nothing open.
TEST(MidiPlayer, UnplayableFilesEndAtOnce) {
  QTemporaryDir folder;
  const auto write = [&](const char* name, const QByteArray& bytes) {
    QFile file(folder.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return file.fileName();
  };
  struct Case {
    const char* what;
    QString path;
  };
  const Case cases[] = {
      {"missing", folder.filePath("none.mid")},
      {"a folder", folder.path()},
      {"text", write("readme.mid", "This is not music.\n")},
      {"tempo 0", write("tempo0.mid", smf::OneNote(480, 0))},
      {"three hours", write("long.mid", smf::OneNote(3 * 3600 * 960))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MidiPlayer player;
    EXPECT_FALSE(player.Open(c.path));
    EXPECT_FALSE(player.Verdict().reason.isEmpty());
    const Ending ending = PlayAndWait(player, 300);
    EXPECT_EQ(ending.count, 1);
    EXPECT_LE(ending.ms, 100);
  }
  MidiPlayer closed;
  EXPECT_EQ(PlayAndWait(closed, 200).count, 1);
}

// Without the soundfont, or with the file gone after Open (it was read whole), the tune
// still runs its time in silence and its end is notified.
TEST(MidiPlayer, MissingSoundFontOrVanishedFileStillEnds) {
  QTemporaryDir folder;
  const QString path = WriteTune(folder, 0.4);
  {
    MidiPlayer player(folder.filePath("missing.sf2"));
    ASSERT_TRUE(player.Open(path));
    const Ending ending = PlayAndWait(player, 2500);
    EXPECT_EQ(ending.count, 1);
    EXPECT_GE(ending.ms, 350);
  }
  {
    MidiPlayer player;
    ASSERT_TRUE(player.Open(path));
    ASSERT_TRUE(QFile::remove(path));
    const Ending ending = PlayAndWait(player, 2500);
    EXPECT_EQ(ending.count, 1);
    EXPECT_GE(ending.ms, 350);
  }
}

// Destroying a player while it plays joins its thread and drops the end.
TEST(MidiPlayer, DestroyedWhilePlaying) {
  QTemporaryDir folder;
  const QString path = WriteTune(folder, 0.2);
  int ends = 0;
  {
    MidiPlayer player;
    QObject::connect(&player, &MidiPlayer::finished, [&ends] { ++ends; });
    ASSERT_TRUE(player.Open(path));
    player.Play();
    Wait(50);
  }
  Wait(400);
  EXPECT_EQ(ends, 0);
}

}  // namespace
