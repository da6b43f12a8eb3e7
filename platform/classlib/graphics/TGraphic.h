// Base of the pictures a TPicture can hold (bitmap, icon, metafile): size, drawing into a
// rectangle, loading and saving, and the stored form a picture's Data property has.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/classlib/base/objects.h"

class QPainter;
class QRect;
class TStream;

class TGraphic : public TPersistent {
 public:
  TGraphic() = default;
  TGraphic(const TGraphic&) = delete;
  TGraphic& operator=(const TGraphic&) = delete;

  std::string ClassName() const override { return "TGraphic"; }

  virtual bool Empty() const = 0;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  // Paints the picture into `target`; an empty picture paints nothing.
  virtual void Draw(QPainter& painter, const QRect& target) const = 0;
  virtual std::unique_ptr<TGraphic> Clone() const = 0;

  // The bytes after the class name in a stored picture's Data property.
  virtual void ReadData(std::span<const std::uint8_t> data) = 0;
  virtual std::vector<std::uint8_t> WriteData() const = 0;

  // The picture's own file format; reading raises EInvalidGraphic for bad data.
  virtual void LoadFromStream(TStream& stream) = 0;
  virtual void SaveToStream(TStream& stream) const = 0;
  void LoadFromFile(const std::string& fileName);
  void SaveToFile(const std::string& fileName) const;

  std::function<void()> OnChange;

 protected:
  void Changed() {
    if (OnChange) OnChange();
  }
};

// Everything from the stream's position to its end.
std::vector<std::uint8_t> ReadRest(TStream& stream);
