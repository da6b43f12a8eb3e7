// The Qt side of a control: the event filter that turns the widget's events into the class
// library's, and the plain widget custom-drawn controls paint on.
#pragma once

#include <QObject>
#include <QWidget>
#include <exception>
#include <functional>

class TControl;

class ControlEventFilter : public QObject {
 public:
  ControlEventFilter(TControl& control, QObject* parent) : QObject(parent), control_(control) {}
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool Dispatch(QObject* watched, QEvent* event);
  TControl& control_;
};

class TCanvas;

// Calls the control's Paint from its paint event, with its canvas drawing on the widget.
class PaintedWidget : public QWidget {
 public:
  explicit PaintedWidget(TControl& control, TCanvas* canvas = nullptr) : control_(control), canvas_(canvas) {}
  void SetCanvas(TCanvas* canvas) { canvas_ = canvas; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  TControl& control_;
  TCanvas* canvas_;
};

// Exceptions never cross the event loop: handlers run through this, and what escapes them goes
// to the application's error box.
void RunHandler(const std::function<void()>& handler);
using EventErrorHandler = std::function<void(const std::exception&)>;
void SetEventErrorHandler(EventErrorHandler handler);
