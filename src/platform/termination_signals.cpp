/*
 * Turns SIGTERM and SIGINT into a Qt signal. The handler writes the signal number as one byte into
 * one end of a socket pair. A QSocketNotifier on the other end wakes the event loop, which reads
 * the bytes and emits received. The socket ends and the saved handlers are file-scope variables,
 * so only one object can hold them at a time.
 */
#include "platform/termination_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>

namespace platform {
namespace {

// The handler may only write to a descriptor: the signal's number goes down a socket pair
// whose other end the event loop watches.
int pipeEnds[2] = {-1, -1};
struct sigaction previousTerm {};
struct sigaction previousInt {};

void OnSignal(int signalNumber) {
  // write may change errno, and the interrupted code may be about to read it.
  const int saved = errno;
  const char byte = static_cast<char>(signalNumber);
  [[maybe_unused]] const ssize_t written = ::write(pipeEnds[0], &byte, 1);
  errno = saved;
}

}  // namespace

TerminationSignals::TerminationSignals() {
  // The non-blocking ends keep the handler from stalling when the buffer is full, and they let
  // Read stop once the socket is empty.
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, pipeEnds) != 0) {
    pipeEnds[0] = pipeEnds[1] = -1;
    return;
  }
  notifier_ = new QSocketNotifier(pipeEnds[1], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::Read);
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  // SA_RESTART lets system calls cut short by the signal resume rather than fail.
  action.sa_flags = SA_RESTART;
  ::sigaction(SIGTERM, &action, &previousTerm);
  ::sigaction(SIGINT, &action, &previousInt);
}

TerminationSignals::~TerminationSignals() {
  // When socketpair failed, no handlers were installed, so there is nothing to undo.
  if (pipeEnds[0] < 0) return;
  ::sigaction(SIGTERM, &previousTerm, nullptr);
  ::sigaction(SIGINT, &previousInt, nullptr);
  delete notifier_;
  ::close(pipeEnds[0]);
  ::close(pipeEnds[1]);
  pipeEnds[0] = pipeEnds[1] = -1;
}

// Drains every pending byte, emitting received once per byte, until read fails on the empty
// non-blocking end.
void TerminationSignals::Read() {
  char byte = 0;
  while (::read(pipeEnds[1], &byte, 1) == 1) emit received(static_cast<unsigned char>(byte));
}

}  // namespace platform
