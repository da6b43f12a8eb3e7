// ShowModal waits through this service: the real one runs a nested event loop (timers and posted
// messages go on), the test one answers at once from a result per form or a callback, and fails
// the test for a form nobody answered instead of blocking.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class TForm;

class TModalService {
 public:
  virtual ~TModalService() = default;
  // Returns once Form.ModalDone().
  virtual void Wait(TForm& form) = 0;
};

class TEventLoopModal : public TModalService {
 public:
  void Wait(TForm& form) override;
};

class TModalAnswers : public TModalService {
 public:
  using Callback = std::function<void(TForm&)>;
  // Answers the form with this Name (or class name, ignoring case) with a fixed result.
  void Answer(const std::string& formName, int result) { results_[formName] = result; }
  // Runs for every modal form first; it may click buttons or set ModalResult.
  void OnModal(Callback callback) { callback_ = std::move(callback); }
  // Reports a form nobody answered; the default throws, tests install ADD_FAILURE.
  void OnUnanswered(std::function<void(const std::string&)> report) { unanswered_ = std::move(report); }
  // The names of the forms shown modally, in order.
  const std::vector<std::string>& Shown() const { return shown_; }

  void Wait(TForm& form) override;

 private:
  const int* FixedResult(const TForm& form) const;
  std::map<std::string, int> results_;
  Callback callback_;
  std::function<void(const std::string&)> unanswered_;
  std::vector<std::string> shown_;
};

TModalService& ModalService();
// Replaces the service; nullptr restores the event loop.
void SetModalService(std::shared_ptr<TModalService> service);
