#include "platform/classlib/controls/TScrollBar.h"

#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>

#include "platform/classlib/controls/control_widgets.h"

namespace {

TScrollCode CodeOf(int action) {
  switch (action) {
    case QAbstractSlider::SliderSingleStepAdd:
      return scLineDown;
    case QAbstractSlider::SliderSingleStepSub:
      return scLineUp;
    case QAbstractSlider::SliderPageStepAdd:
      return scPageDown;
    case QAbstractSlider::SliderPageStepSub:
      return scPageUp;
    case QAbstractSlider::SliderToMinimum:
      return scTop;
    case QAbstractSlider::SliderToMaximum:
      return scBottom;
    default:
      return scTrack;
  }
}

}  // namespace

TScrollBar::TScrollBar(TComponent* owner) : TWinControl(owner, new QScrollBar(Qt::Horizontal)) {
  clicksFromMouse_ = false;
  SetTabStop(true);
  Bar()->setRange(min_, max_);
  Bar()->setPageStep(largeChange_);
  QObject::connect(Bar(), &QScrollBar::actionTriggered, Bar(),
                   [this](int action) { RunHandler([&] { UserAction(action); }); });
  QObject::connect(Bar(), &QScrollBar::sliderReleased, Bar(),
                   [this] { RunHandler([this] { UserReleased(); }); });
  QObject::connect(Bar(), &QScrollBar::valueChanged, Bar(),
                   [this](int value) { RunHandler([&] { ValueFromWidget(value); }); });
  SetBounds(0, 0, 121, 16);
}

QScrollBar* TScrollBar::Bar() const {
  return static_cast<QScrollBar*>(Widget());
}

void TScrollBar::SetKind(TScrollBarKind value) {
  if (value == kind_) return;
  kind_ = value;
  if (Bar()) Bar()->setOrientation(value == sbVertical ? Qt::Vertical : Qt::Horizontal);
  SetBounds(Left(), Top(), Height(), Width());
}

void TScrollBar::SetParams(int position, int min, int max) {
  if (max < min) max = min;
  min_ = min;
  max_ = max;
  int clamped = std::clamp(position, min, max);
  bool changed = clamped != position_;
  position_ = clamped;
  if (Bar()) {
    QSignalBlocker block(Bar());
    Bar()->setRange(min_, max_);
    Bar()->setValue(position_);
  }
  if (changed) Change();
}

void TScrollBar::SetSmallChange(int value) {
  smallChange_ = value;
  if (Bar()) Bar()->setSingleStep(value);
}

void TScrollBar::SetLargeChange(int value) {
  largeChange_ = value;
  if (Bar()) Bar()->setPageStep(value);
}

// Qt has moved the slider but not yet the value: the handler may move it elsewhere.
void TScrollBar::UserAction(int action) {
  if (action == QAbstractSlider::SliderNoAction) return;
  int position = Bar()->sliderPosition();
  Scroll(CodeOf(action), position);
  position = std::clamp(position, min_, max_);
  if (position != Bar()->sliderPosition()) Bar()->setSliderPosition(position);
}

void TScrollBar::UserReleased() {
  int position = Bar()->sliderPosition();
  Scroll(scPosition, position);
  SetPosition(position);
  int end = position_;
  Scroll(scEndScroll, end);
}

void TScrollBar::ValueFromWidget(int value) {
  if (value == position_) return;
  position_ = value;
  Change();
}
