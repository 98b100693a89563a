#pragma once

// The requests to end that come from outside: a desktop's logout (SIGTERM) and Ctrl+C (SIGINT).

#include <QObject>

class QSocketNotifier;

namespace platform {

// While it lives, SIGTERM and SIGINT no longer end the process at once: each is reported by
// `received` on the thread that made this object (the user-interface thread), so that the
// program can leave through its normal quit path. One at a time; the handlers that were there
// before come back when it goes.
class TerminationSignals final : public QObject {
  Q_OBJECT

 public:
  TerminationSignals();
  ~TerminationSignals() override;
  TerminationSignals(const TerminationSignals&) = delete;
  TerminationSignals& operator=(const TerminationSignals&) = delete;

 signals:
  void received(int signalNumber);

 private:
  void Read();

  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace platform
