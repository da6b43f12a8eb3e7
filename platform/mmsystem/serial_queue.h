// Runs tasks one at a time in the order they were posted: on a thread of its own, or, for the
// deterministic loopback, when the test pumps (RunPumpedTasks).
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

class SerialQueue {
 public:
  explicit SerialQueue(bool threaded);
  ~SerialQueue();  // runs nothing more; joins the thread
  SerialQueue(const SerialQueue&) = delete;
  SerialQueue& operator=(const SerialQueue&) = delete;

  void Post(std::function<void()> task);

 private:
  struct State {
    std::mutex lock;
    std::condition_variable wake;
    std::deque<std::function<void()>> tasks;
    bool stopping = false;
  };
  static void run(State& state);
  static void runOne(State& state);

  std::shared_ptr<State> state_ = std::make_shared<State>();
  bool threaded_;
  std::thread thread_;
};

// Runs pumped tasks until none is left (tasks they post included); returns how many ran.
int RunPumpedTasks();
// Waits (without polling) until every queue, threaded or pumped, has no task left or running.
// For pumped queues, runs them.
void WaitUntilMidiIdle();
