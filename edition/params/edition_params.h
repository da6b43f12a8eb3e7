// What an edition control needs of its edition window to show and change the bound sound. The
// window implements it; tests put a fake in its place.
//
// Parameters are named by index as a control's Lsb names them: a data byte below the sound size,
// a virtual parameter from it upward, -1 for none. Parent is the control's own parent (the window
// or a container): it selects the offset the window adds (its part offset, a container's group
// offset). Values are displayed values.
#pragma once

#include <cstdint>

class TObject;

struct ParamRange {
  std::int32_t Min = 0;
  std::int32_t Max = 0;
  // A maximum below the minimum (a layout's mistake) leaves nothing to choose from.
  bool Empty() const { return Max < Min; }
};

class EditionParams {
 public:
  virtual ~EditionParams() = default;

  // Whether a sound is bound to the window.
  virtual bool HasSound() const = 0;
  // The value of parameter Index; 0 for -1, for an index the sound lacks or without a sound.
  virtual std::int32_t GetParam(const TObject* parent, std::int32_t index) const = 0;
  // Writes a value and refreshes the window's controls that show it, Sender's refresh told that
  // the change came from Sender. A value out of range or an index outside the sound writes nothing.
  virtual void SetParam(TObject* sender, const TObject* parent, std::int32_t index, std::int32_t value) = 0;
  // Whether a control bound to Lsb under Parent shows the data byte Index (the offset added).
  virtual bool DependsOn(const TObject* parent, std::int32_t index, std::int32_t lsb) const = 0;
  // The displayed range of a parameter, from the parameter definitions that apply to it.
  virtual ParamRange DisplayRange(std::int32_t index) const = 0;
};
