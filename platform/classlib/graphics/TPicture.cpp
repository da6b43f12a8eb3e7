#include "platform/classlib/graphics/TPicture.h"

#include <filesystem>

#include "platform/classlib/base/text.h"
#include "platform/classlib/graphics/TMetafile.h"
#include "platform/classlib/graphics/graphics_errors.h"

std::unique_ptr<TGraphic> CreateGraphic(const std::string& className) {
  if (SameText(className, "TBitmap")) return std::make_unique<TBitmap>();
  if (SameText(className, "TIcon")) return std::make_unique<TIcon>();
  if (SameText(className, "TMetafile")) return std::make_unique<TMetafile>();
  return nullptr;
}

void TPicture::Take(std::unique_ptr<TGraphic> graphic) {
  graphic_ = std::move(graphic);
  if (graphic_) graphic_->OnChange = [this] { Changed(); };
  Changed();
}

void TPicture::Assign(const TPersistent& source) {
  if (const auto* picture = dynamic_cast<const TPicture*>(&source)) {
    if (picture != this) SetGraphic(picture->Graphic());
    return;
  }
  if (const auto* graphic = dynamic_cast<const TGraphic*>(&source)) return SetGraphic(graphic);
  TPersistent::Assign(source);
}

void TPicture::SetGraphic(const TGraphic* graphic) {
  if (graphic == graphic_.get() && graphic) return;
  Take(graphic ? graphic->Clone() : nullptr);
}

TBitmap& TPicture::Bitmap() {
  if (!dynamic_cast<TBitmap*>(graphic_.get())) Take(std::make_unique<TBitmap>());
  return static_cast<TBitmap&>(*graphic_);
}

TIcon& TPicture::Icon() {
  if (!dynamic_cast<TIcon*>(graphic_.get())) Take(std::make_unique<TIcon>());
  return static_cast<TIcon&>(*graphic_);
}

void TPicture::LoadFromFile(const std::string& fileName) {
  const std::string extension = std::filesystem::path(fileName).extension().string();
  std::unique_ptr<TGraphic> graphic;
  if (SameText(extension, ".bmp")) graphic = std::make_unique<TBitmap>();
  if (SameText(extension, ".ico")) graphic = std::make_unique<TIcon>();
  if (SameText(extension, ".wmf")) graphic = std::make_unique<TMetafile>();
  if (!graphic) throw EInvalidGraphic("Unknown picture file extension (" + extension + ")");
  graphic->LoadFromFile(fileName);
  if (auto* icon = dynamic_cast<TIcon*>(graphic.get()); icon && icon->Empty())
    throw EInvalidGraphic(icon->LoadError());
  Take(std::move(graphic));
}

void TPicture::SaveToFile(const std::string& fileName) const {
  if (graphic_) graphic_->SaveToFile(fileName);
}

void TPicture::ReadData(std::span<const std::uint8_t> data) {
  if (data.empty()) throw EInvalidGraphic("Invalid picture data: the class name is missing");
  const std::size_t nameLength = data[0];
  if (nameLength > data.size() - 1)
    throw EInvalidGraphic("Invalid picture data: the class name is cut short");
  const std::string className(data.begin() + 1, data.begin() + 1 + static_cast<std::ptrdiff_t>(nameLength));
  if (className.empty()) return Take(nullptr);
  std::unique_ptr<TGraphic> graphic = CreateGraphic(className);
  if (!graphic) throw EInvalidGraphic("Invalid picture data: unknown picture class " + className);
  graphic->ReadData(data.subspan(1 + nameLength));
  Take(std::move(graphic));
}

std::vector<std::uint8_t> TPicture::WriteData() const {
  std::vector<std::uint8_t> data;
  if (!graphic_) return {0};
  const std::string name = graphic_->ClassName();
  data.push_back(static_cast<std::uint8_t>(name.size()));
  data.insert(data.end(), name.begin(), name.end());
  const std::vector<std::uint8_t> own = graphic_->WriteData();
  data.insert(data.end(), own.begin(), own.end());
  return data;
}
