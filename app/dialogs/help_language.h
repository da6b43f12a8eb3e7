// The help language as the Global parameters window keeps it in its two radio buttons. The tip
// of the day reads it; the About window's help buttons change it.
#pragma once

class HelpLanguage {
 public:
  virtual ~HelpLanguage() = default;
  virtual bool IsEnglish() const = 0;
  // Checks "English" or "Francais", which sets the application's help file.
  virtual void SetEnglish(bool english) = 0;
};
