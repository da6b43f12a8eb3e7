// "Choose built-in icon": the twelve built-in bank-type icons. A click on one gives it to the
// main window's last bank type, which stores the icon by its name. Nothing shows the window.
#pragma once

#include <array>

#include "platform/classlib/forms/TForm.h"

class TImage;
class TSET;

inline constexpr int kBuiltInIcons = 12;

// The icon text a bank type stores for a built-in icon: "*** " and the image's name.
std::string BuiltInIconText(const std::string& imageName);

class TFIcon : public TForm {
 public:
  explicit TFIcon(TComponent* owner);
  std::string ClassName() const override { return "TFIcon"; }

  // Shared by the twelve images.
  void Icon00Click(TObject* sender);

  std::array<TImage*, kBuiltInIcons> Icon{};  // Icon00 .. Icon11

 private:
  void BuildControls();
};
