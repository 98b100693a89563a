#include "platform/midi_player.h"

#include <alsa/asoundlib.h>
#include <fluidsynth.h>

#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMetaObject>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace platform {
namespace {

Q_LOGGING_CATEGORY(lcMidi, "pelmory.midi", QtWarningMsg)

// FluidSynth's messages go to the debug level of the program's own category, silent unless
// switched on (QT_LOGGING_RULES="pelmory.midi.debug=true"); the sound library's messages,
// which tell of missing sound cards, are dropped.
void LogFluid(int level, const char* message, void*) {
  qCDebug(lcMidi) << "FluidSynth" << level << message;
}
void QuietAlsa(const char*, int, const char*, int, const char*, ...) {}

void QuietLibraries() {
  static std::once_flag once;
  std::call_once(once, [] {
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
      fluid_set_log_function(level, LogFluid, nullptr);
    snd_lib_error_set_handler(QuietAlsa);
  });
}

constexpr int kRenderFrames = 512;  // about 12 ms of sound at 44.1 kHz
constexpr std::chrono::milliseconds kWatchPeriod(20);

}  // namespace

// The synthesizer and its soundfont, loaded at the first playing and kept.
struct MidiPlayer::Synth {
  fluid_settings_t* settings = nullptr;
  fluid_synth_t* synth = nullptr;
  bool sounds = false;  // the soundfont loaded
  double rate = 44100;

  explicit Synth(const QString& soundFont) {
    settings = new_fluid_settings();
    // The player's clock is the sound rendered, by the audio output or by our own thread.
    fluid_settings_setstr(settings, "player.timing-source", "sample");
    fluid_settings_setint(settings, "synth.lock-memory", 0);
    fluid_settings_setint(settings, "synth.verbose", 0);
    fluid_settings_getnum(settings, "synth.sample-rate", &rate);
    synth = new_fluid_synth(settings);
    if (synth != nullptr && QFileInfo(soundFont).isFile())
      sounds =
          fluid_synth_sfload(synth, QFile::encodeName(soundFont).constData(), 1) != FLUID_FAILED;
    if (!sounds) qCDebug(lcMidi) << "no soundfont at" << soundFont << "- the music is silent";
  }
  ~Synth() {
    if (synth != nullptr) delete_fluid_synth(synth);
    delete_fluid_settings(settings);
  }
  Synth(const Synth&) = delete;
  Synth& operator=(const Synth&) = delete;
};

// One playing of the tune: FluidSynth's file player, the audio output if one opened, and a
// thread that renders into nothing when none did, or else watches the player. The thread
// reports the end once, through the owner's event queue.
struct MidiPlayer::Session {
  fluid_synth_t* synth = nullptr;
  fluid_player_t* player = nullptr;
  fluid_audio_driver_t* driver = nullptr;
  std::thread thread;
  std::mutex mutex;
  std::condition_variable wake;
  bool stopping = false;  // guarded by mutex

  ~Session() {
    {
      const std::lock_guard<std::mutex> lock(mutex);
      stopping = true;
    }
    wake.notify_all();
    if (thread.joinable()) thread.join();
    if (driver != nullptr) delete_fluid_audio_driver(driver);  // stops the audio thread
    if (player != nullptr) {
      fluid_player_stop(player);
      delete_fluid_player(player);
    }
    if (synth != nullptr) fluid_synth_all_sounds_off(synth, -1);
  }

  // The player has passed the tune's last event (the tick count is known once the file has
  // been read), or has given up on the file.
  bool Over() const {
    if (fluid_player_get_status(player) != FLUID_PLAYER_PLAYING) return true;
    const int total = fluid_player_get_total_ticks(player);
    return total > 0 && fluid_player_get_current_tick(player) >= total;
  }

  // Sleeps until `until`; false when the session is being stopped.
  bool Wait(std::chrono::steady_clock::time_point until) {
    std::unique_lock<std::mutex> lock(mutex);
    return !wake.wait_until(lock, until, [this] { return stopping; });
  }

  void Run(double rate, const std::function<void()>& ended) {
    using Clock = std::chrono::steady_clock;
    std::vector<float> scratch(2 * kRenderFrames);
    const auto block = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(kRenderFrames / rate));
    Clock::time_point next = Clock::now();
    while (!Over()) {
      if (driver == nullptr) {
        // Render one block into the scratch buffer, which moves the player's clock on, then
        // wait until that block would have been heard.
        fluid_synth_write_float(synth, kRenderFrames, scratch.data(), 0, 2, scratch.data(), 1, 2);
        next += block;
      } else {
        next = Clock::now() + kWatchPeriod;
      }
      if (!Wait(next)) return;
    }
    ended();
  }
};

QString MidiPlayer::DefaultSoundFont() {
  return QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2");
}

MidiPlayer::MidiPlayer(QString soundFont, QObject* parent)
    : QObject(parent), soundFont_(std::move(soundFont)) {
  QuietLibraries();
}

MidiPlayer::~MidiPlayer() {
  EndSession();
}

bool MidiPlayer::Open(const QString& path) {
  Close();
  QFile file(path);
  QByteArray bytes;
  if (!file.open(QIODevice::ReadOnly)) {
    verdict_.reason = QStringLiteral("cannot be read: %1").arg(file.errorString());
  } else if (file.size() > 64 * 1024 * 1024) {
    verdict_.reason = QStringLiteral("too large for a tune");
  } else {
    bytes = file.readAll();
    verdict_ = MidiGuard::Check(bytes);
  }
  if (verdict_.playable) {
    tune_ = bytes;
  } else {
    qCDebug(lcMidi) << path << "is not played:" << verdict_.reason;
  }
  return verdict_.playable;
}

void MidiPlayer::Play() {
  EndSession();
  const quint64 play = ++play_;
  endPending_ = true;
  if (tune_.isEmpty()) {
    QMetaObject::invokeMethod(
        this, [this, play] { Ended(play); }, Qt::QueuedConnection);
    return;
  }
  if (!synth_) synth_ = std::make_unique<Synth>(soundFont_);

  auto session = std::make_unique<Session>();
  session->synth = synth_->synth;
  if (session->synth != nullptr) session->player = new_fluid_player(session->synth);
  if (session->player == nullptr ||
      fluid_player_add_mem(session->player, tune_.constData(), static_cast<size_t>(tune_.size())) !=
          FLUID_OK ||
      fluid_player_play(session->player) != FLUID_OK) {
    session.reset();
    QMetaObject::invokeMethod(
        this, [this, play] { Ended(play); }, Qt::QueuedConnection);
    return;
  }
  // Sound when an audio output opens; otherwise the session renders into nothing.
  if (synth_->sounds) session->driver = new_fluid_audio_driver(synth_->settings, synth_->synth);
  qCDebug(lcMidi) << (session->driver != nullptr ? "playing" : "playing without sound");

  Session* running = session.get();
  const double rate = synth_->rate;
  session->thread = std::thread([this, running, rate, play] {
    running->Run(rate, [this, play] {
      QMetaObject::invokeMethod(
          this, [this, play] { Ended(play); }, Qt::QueuedConnection);
    });
  });
  session_ = std::move(session);
}

void MidiPlayer::Stop() {
  ++play_;
  EndSession();
}

void MidiPlayer::Close() {
  Stop();
  tune_.clear();
  verdict_ = MidiGuard::Verdict();
  verdict_.reason = QStringLiteral("no tune is open");
}

bool MidiPlayer::IsPlaying() const {
  return endPending_;
}

void MidiPlayer::Ended(quint64 play) {
  if (play != play_ || !endPending_) return;
  EndSession();
  emit finished();
}

void MidiPlayer::EndSession() {
  endPending_ = false;
  session_.reset();
}

}  // namespace platform
