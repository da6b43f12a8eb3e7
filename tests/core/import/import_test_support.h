// A small bank type and the replaceable windows for the import tests.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/banktype/ImportFormat.h"
#include "core/banktype/TSET.h"
#include "core/common/confirm.h"
#include "core/common/progress.h"
#include "core/sounds/SoundNode.h"
#include "tests/core/codec/test_bytes.h"

// Two sounds of four bytes in raw data, one message each: F0 7D, the sound, F7. Names are kept
// beside the data.
inline std::unique_ptr<TSET> MakeSmallType() {
  auto type = std::make_unique<TSET>(nullptr);
  type->Name = "Small";
  type->SoundSize = 4;
  type->SoundsPerBank = 2;
  type->DataFormat = 1;
  type->DumpMode = 1;
  type->SoundTemplate = "F07DdF7";
  type->MidiChannel = 1;
  return type;
}

inline std::vector<Bytes> SoundsOf(const SoundList& list) {
  std::vector<Bytes> sounds;
  for (const SoundNode* node = list.get(); node; node = node->Next.get()) sounds.push_back(node->Data);
  return sounds;
}

// Installs a recording progress window and confirmation dialog for the test's lifetime.
class ImportWindows {
 public:
  ImportWindows() {
    auto progress = std::make_unique<RecordingProgressWindow>();
    auto confirm = std::make_unique<RecordingConfirmDialog>();
    Progress = progress.get();
    Confirm = confirm.get();
    oldProgress_ = SetProgressWindow(std::move(progress));
    oldConfirm_ = SetConfirmDialog(std::move(confirm));
  }
  ~ImportWindows() {
    SetProgressWindow(std::move(oldProgress_));
    SetConfirmDialog(std::move(oldConfirm_));
  }
  ImportWindows(const ImportWindows&) = delete;
  ImportWindows& operator=(const ImportWindows&) = delete;

  RecordingProgressWindow* Progress;
  RecordingConfirmDialog* Confirm;

 private:
  std::unique_ptr<ProgressWindow> oldProgress_;
  std::unique_ptr<ConfirmDialog> oldConfirm_;
};

// A file in a folder of its own, removed with the object.
class TempFile {
 public:
  explicit TempFile(const Bytes& bytes, const std::string& name = "import.syx") {
    folder_ = std::filesystem::temp_directory_path() /
              ("pw-import-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)) + "-" + name);
    std::filesystem::create_directories(folder_);
    Path = (folder_ / name).string();
    std::ofstream(Path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  ~TempFile() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;

  std::string Path;

 private:
  std::filesystem::path folder_;
};
