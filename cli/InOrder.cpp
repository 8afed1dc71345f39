#include "cli/InOrder.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace cli {

namespace {

// The slots' hand-over between this thread and the workers.
struct Board {
  std::mutex mutex;
  std::condition_variable queued, finished;
  std::deque<std::size_t> queue;      // filled, not yet picked up
  std::vector<char> done;             // computed, not yet taken
  std::vector<std::exception_ptr> thrown;
  std::atomic<bool> stopping{false};
};

void Work(Board& board, const InOrderSteps& steps, std::size_t worker) {
  for (;;) {
    std::size_t slot = 0;
    {
      std::unique_lock<std::mutex> lock(board.mutex);
      board.queued.wait(lock, [&] { return board.stopping || !board.queue.empty(); });
      if (board.stopping) break;
      slot = board.queue.front();
      board.queue.pop_front();
    }
    std::exception_ptr thrown;
    try {
      steps.compute(worker, slot, board.stopping);
    } catch (...) {
      thrown = std::current_exception();
    }
    {
      const std::lock_guard<std::mutex> lock(board.mutex);
      board.done[slot] = 1;
      board.thrown[slot] = thrown;
    }
    board.finished.notify_one();  // only the taking thread waits for it
  }
  try {
    if (steps.finish) steps.finish(worker);
  } catch (...) {
    // nothing is left to tell it to: the thread ends all the same
  }
}

// The workers, stopped and joined however the run ends.
class Workers {
 public:
  explicit Workers(Board& board) : board_(board) {}
  ~Workers() {
    {
      const std::lock_guard<std::mutex> lock(board_.mutex);
      board_.stopping = true;
    }
    board_.queued.notify_all();
    for (std::thread& t : threads_) t.join();
  }
  Workers(const Workers&) = delete;
  Workers& operator=(const Workers&) = delete;

  // As many as the system gives, up to `count`.
  void Start(std::size_t count, const InOrderSteps& steps) {
    threads_.reserve(count);
    try {
      for (std::size_t w = 0; w < count; ++w) threads_.emplace_back(Work, std::ref(board_), std::cref(steps), w);
    } catch (const std::system_error&) {
      // fewer threads than asked for do the same work
    }
  }
  bool None() const { return threads_.empty(); }

 private:
  Board& board_;
  std::vector<std::thread> threads_;
};

}  // namespace

bool RunInOrder(std::size_t workers, std::size_t slots, const InOrderSteps& steps) {
  Board board;
  board.done.assign(slots, 0);
  board.thrown.resize(slots);
  Workers threads(board);
  threads.Start(workers, steps);
  std::size_t filled = 0, taken = 0;
  bool more = true;
  for (;;) {
    while (more && filled - taken < slots) {
      const std::size_t slot = filled % slots;
      more = steps.fill(slot);
      if (!more) break;
      ++filled;
      if (threads.None()) {
        steps.compute(0, slot, board.stopping);
        board.done[slot] = 1;
        break;  // taken before the next is filled
      }
      {
        const std::lock_guard<std::mutex> lock(board.mutex);
        board.queue.push_back(slot);
      }
      board.queued.notify_one();
    }
    if (taken == filled) return true;
    const std::size_t slot = taken % slots;
    std::exception_ptr thrown;
    {
      std::unique_lock<std::mutex> lock(board.mutex);
      board.finished.wait(lock, [&] { return board.done[slot] != 0; });
      board.done[slot] = 0;
      thrown.swap(board.thrown[slot]);
    }
    if (thrown) std::rethrow_exception(thrown);
    if (!steps.take(slot)) return false;
    ++taken;
  }
}

}  // namespace cli
