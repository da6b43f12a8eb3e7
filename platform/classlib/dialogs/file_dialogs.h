// TOpenDialog and TSaveDialog over a replaceable file-dialog service. FileName persists between
// uses; an empty InitialDir opens in the last folder used; FilterIndex is 1-based and is read back;
// DefaultExt is added to bare names; with ofFileMustExist only an existing file is accepted; no
// overwrite question is asked without ofOverwritePrompt; ofExtensionDifferent is set on return when
// the chosen extension is not DefaultExt.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/classlib/base/objects.h"
#include "platform/classlib/dialogs/file_filter.h"

enum TOpenOption {
  ofReadOnly,
  ofOverwritePrompt,
  ofHideReadOnly,
  ofNoChangeDir,
  ofShowHelp,
  ofNoValidate,
  ofAllowMultiSelect,
  ofExtensionDifferent,
  ofPathMustExist,
  ofFileMustExist,
  ofCreatePrompt,
  ofShareAware,
  ofNoReadOnlyReturn,
  ofNoTestFileCreate,
};

struct TOpenOptions {
  std::uint32_t bits = 0;
  bool Contains(TOpenOption o) const { return (bits >> o) & 1; }
  void Include(TOpenOption o) { bits |= 1u << o; }
  void Exclude(TOpenOption o) { bits &= ~(1u << o); }
};

struct FileDialogRequest {
  bool save = false;
  std::string title;
  std::string initialDir;  // the folder the dialog opens in
  std::string fileName;
  std::vector<FileFilter> filters;
  int filterIndex = 1;  // 1-based
  std::string defaultExt;
  TOpenOptions options;
};

struct FileDialogAnswer {
  std::string fileName;
  int filterIndex = 1;
};

class TFileDialogService {
 public:
  virtual ~TFileDialogService() = default;
  // The user's choice, or nullopt when cancelled.
  virtual std::optional<FileDialogAnswer> Run(const FileDialogRequest& request);
};

// Answers from a queue; an empty queue cancels. Records every request.
class TFileDialogAnswers : public TFileDialogService {
 public:
  void Push(std::optional<FileDialogAnswer> answer) { answers_.push_back(std::move(answer)); }
  std::optional<FileDialogAnswer> Run(const FileDialogRequest& request) override;
  std::vector<FileDialogRequest> requests;

 private:
  std::vector<std::optional<FileDialogAnswer>> answers_;
};

TFileDialogService& FileDialogService();
void SetFileDialogService(std::shared_ptr<TFileDialogService> service);  // nullptr: the desktop's

class TOpenDialog : public TComponent {
 public:
  explicit TOpenDialog(TComponent* owner) : TComponent(owner) {}
  std::string ClassName() const override { return "TOpenDialog"; }

  std::string FileName;
  std::string Filter;
  int FilterIndex = 1;
  std::string DefaultExt;
  std::string InitialDir;
  std::string Title;
  TOpenOptions Options;

  // True when the user chose a file; FileName, FilterIndex and Options then describe it.
  bool Execute();

 protected:
  virtual bool Saving() const { return false; }
};

class TSaveDialog : public TOpenDialog {
 public:
  using TOpenDialog::TOpenDialog;
  std::string ClassName() const override { return "TSaveDialog"; }

 protected:
  bool Saving() const override { return true; }
};
