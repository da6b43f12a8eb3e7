// What the import dialog decides without a window: how its file dialog is set up for a format,
// and when "&Import" may be pressed.
#pragma once

#include <string>

struct ImportFormat;

struct ImportFileDialogSetup {
  std::string InitialDir;
  std::string Filter;
  std::string DefaultExt;
  int FilterIndex = 1;
  bool operator==(const ImportFileDialogSetup&) const = default;
};

// The format's folder and files first; without a format, every file.
ImportFileDialogSetup ImportFileDialog(const ImportFormat* format);
// A file and a format are both chosen.
bool ImportRunEnabled(const std::string& fileName, const std::string& formatText);
