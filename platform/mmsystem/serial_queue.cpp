#include "platform/mmsystem/serial_queue.h"

#include <memory>

namespace {

// Every pending task of every queue, so that tests can wait for quiet.
struct Activity {
  std::mutex lock;
  std::condition_variable idle;
  long pending = 0;
};

// Never destroyed: queues owned by other statics still report to it while the program exits.
Activity& activity() {
  static Activity* instance = std::make_unique<Activity>().release();
  return *instance;
}

void taskAdded() {
  Activity& a = activity();
  std::lock_guard guard(a.lock);
  ++a.pending;
}

void tasksDone(long n) {
  if (n == 0) return;
  Activity& a = activity();
  std::lock_guard guard(a.lock);
  a.pending -= n;
  if (a.pending == 0) a.idle.notify_all();
}

// Pumped work: the queues that have tasks waiting, in the order they got them.
struct PumpList {
  std::mutex lock;
  std::deque<std::function<void()>> runs;
};

PumpList& pumpList() {
  static PumpList instance;
  return instance;
}

}  // namespace

SerialQueue::SerialQueue(bool threaded) : threaded_(threaded) {
  if (threaded_) thread_ = std::thread([state = state_] { run(*state); });
}

SerialQueue::~SerialQueue() {
  long dropped = 0;
  {
    std::lock_guard guard(state_->lock);
    state_->stopping = true;
    dropped = static_cast<long>(state_->tasks.size());
    state_->tasks.clear();
  }
  state_->wake.notify_all();
  // The last owner may be one of its own tasks: the thread then ends by itself, holding the state.
  if (thread_.joinable()) {
    if (thread_.get_id() == std::this_thread::get_id()) {
      thread_.detach();
    } else {
      thread_.join();
    }
  }
  tasksDone(dropped);
}

void SerialQueue::Post(std::function<void()> task) {
  taskAdded();
  {
    std::lock_guard guard(state_->lock);
    if (state_->stopping) {
      tasksDone(1);
      return;
    }
    state_->tasks.push_back(std::move(task));
  }
  if (threaded_) {
    state_->wake.notify_one();
    return;
  }
  PumpList& p = pumpList();
  std::lock_guard guard(p.lock);
  p.runs.push_back([state = state_] { runOne(*state); });
}

void SerialQueue::run(State& state) {
  for (;;) {
    std::function<void()> task;
    {
      std::unique_lock guard(state.lock);
      state.wake.wait(guard, [&state] { return state.stopping || !state.tasks.empty(); });
      if (state.stopping) return;
      task = std::move(state.tasks.front());
      state.tasks.pop_front();
    }
    task();
    tasksDone(1);
  }
}

// One pump entry per posted task; an entry of a queue that is gone finds nothing to run.
void SerialQueue::runOne(State& state) {
  std::function<void()> task;
  {
    std::lock_guard guard(state.lock);
    if (state.tasks.empty()) return;
    task = std::move(state.tasks.front());
    state.tasks.pop_front();
  }
  task();
  tasksDone(1);
}

int RunPumpedTasks() {
  int ran = 0;
  PumpList& p = pumpList();
  for (;;) {
    std::function<void()> next;
    {
      std::lock_guard guard(p.lock);
      if (p.runs.empty()) return ran;
      next = std::move(p.runs.front());
      p.runs.pop_front();
    }
    next();
    ++ran;
  }
}

void WaitUntilMidiIdle() {
  RunPumpedTasks();
  Activity& a = activity();
  std::unique_lock guard(a.lock);
  a.idle.wait(guard, [&a] { return a.pending <= 0; });
}
