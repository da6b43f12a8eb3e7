// A picture holding one graphic (bitmap, icon or metafile) or none. Its stored Data property is
// the graphic's class name as a short string ("TBitmap", "TIcon", "TMetafile") and the graphic's data.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/classlib/base/objects.h"
#include "platform/classlib/graphics/TBitmap.h"
#include "platform/classlib/graphics/TGraphic.h"
#include "platform/classlib/graphics/TIcon.h"

class TPicture : public TPersistent {
 public:
  TPicture() = default;
  TPicture(const TPicture&) = delete;
  TPicture& operator=(const TPicture&) = delete;
  std::string ClassName() const override { return "TPicture"; }

  // From a picture or a graphic (copied); anything else raises EConvertError.
  void Assign(const TPersistent& source) override;

  TGraphic* Graphic() const { return graphic_.get(); }
  // A copy of the graphic, or none for nullptr.
  void SetGraphic(const TGraphic* graphic);
  // The bitmap (icon) it holds; a picture holding something else is given an empty one.
  TBitmap& Bitmap();
  TIcon& Icon();
  int Width() const { return graphic_ ? graphic_->Width() : 0; }
  int Height() const { return graphic_ ? graphic_->Height() : 0; }

  // By the file's extension: .bmp, .ico, .wmf; raises EInvalidGraphic for others or bad data.
  void LoadFromFile(const std::string& fileName);
  void SaveToFile(const std::string& fileName) const;

  // The stored Data property; bad data raises EInvalidGraphic naming what was wrong and leaves
  // the picture as it was (an icon that cannot be read becomes an empty icon, as icons do).
  void ReadData(std::span<const std::uint8_t> data);
  std::vector<std::uint8_t> WriteData() const;

  std::function<void()> OnChange;

 private:
  void Take(std::unique_ptr<TGraphic> graphic);
  void Changed() {
    if (OnChange) OnChange();
  }

  std::unique_ptr<TGraphic> graphic_;
};

// A new, empty graphic of a stored class name (ignoring case); nullptr for unknown names.
std::unique_ptr<TGraphic> CreateGraphic(const std::string& className);
