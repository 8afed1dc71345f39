// Work spread over threads and taken back in order: this thread fills
// numbered slots with pieces of work, worker threads compute them, and this
// thread takes each back in the order it was filled. A fixed number of slots
// bounds what is in flight, whatever the input's size. Internal to the
// command-line tool (the batch on every core).
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>

namespace cli {

struct InOrderSteps {
  // This thread: puts the next piece in `slot`; false when there is none
  // (the slot stays unused and fill is not called again).
  std::function<bool(std::size_t slot)> fill;
  // A worker, numbered from 0: computes the piece in `slot`. May end early
  // once `stopping` is set (the piece is then never taken).
  std::function<void(std::size_t worker, std::size_t slot, const std::atomic<bool>& stopping)> compute;
  // This thread, in the order filled: false stops the run.
  std::function<bool(std::size_t slot)> take;
  // A worker, last, on its own thread (optional): what the thread holds
  // given back before it ends.
  std::function<void(std::size_t worker)> finish;
};

// Runs the steps on `workers` threads with at most `slots` pieces in flight;
// false when a take stopped it. Where no thread can be started, this thread
// computes each piece itself (as worker 0). An exception in a step ends the
// run and comes out here, in the order of the pieces, after the workers
// have stopped.
bool RunInOrder(std::size_t workers, std::size_t slots, const InOrderSteps& steps);

}  // namespace cli
