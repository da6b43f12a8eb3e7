// How Multi Copy asks which import format reads a foreign file. The format chooser window answers
// it once the program installs it; until then no format is chosen and no file is added.
#pragma once

#include <memory>
#include <string>

struct ImportFormat;

class FormatChooser {
 public:
  virtual ~FormatChooser() = default;
  // The format chosen for FileName; nullptr when the user keeps no format.
  virtual const ImportFormat* ChooseFormat(const std::string& fileName) = 0;
};

class NoFormatChooser : public FormatChooser {
 public:
  const ImportFormat* ChooseFormat(const std::string&) override { return nullptr; }
};

// Installs the chooser and gives back the previous one.
std::unique_ptr<FormatChooser> SetFormatChooser(std::unique_ptr<FormatChooser> chooser);
FormatChooser& CurrentFormatChooser();
