// "Quadratic mixture": a new sound mixed byte by byte from four sounds of the edited sound's bank,
// weighted by a click in a circle whose corners stand for the four lists. The edition window's
// Quadratic mixture command names the window to mix into (SetEditor) and shows this one beside it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/banks/bank_editors.h"
#include "edition/tools/mixture_rules.h"
#include "edition/tools/mixture_target.h"
#include "platform/classlib/forms/TForm.h"

class EditionWindow;
class TBitBtn;
class TButton;
class TCombobox2;
class TLabel;
class TPaintBox;

// A reference to an edition window that reads as nullptr once the window is destroyed, when the
// window is a control (the program's are); other windows (tests') are taken as they are.
class EditionWindowRef {
 public:
  EditionWindowRef& operator=(EditionWindow* window);
  EditionWindow* Get() const;

 private:
  EditionWindow* window_ = nullptr;
  bool guarded_ = false;
  std::weak_ptr<const int> life_;
};

class TFQuad : public TForm {
 public:
  explicit TFQuad(TComponent* owner);
  ~TFQuad() override;
  std::string ClassName() const override { return "TFQuad"; }

  TCombobox2* nLeft = nullptr;
  TCombobox2* nTop = nullptr;
  TCombobox2* nRight = nullptr;
  TCombobox2* nBottom = nullptr;
  // Each weight label's Tag holds its weight in hundredths of a percent.
  TLabel* pLeft = nullptr;
  TLabel* pTop = nullptr;
  TLabel* pRight = nullptr;
  TLabel* pBottom = nullptr;
  TPaintBox* Circle = nullptr;
  TPaintBox* Pointeur = nullptr;
  TButton* Update = nullptr;
  TBitBtn* BitBtn1 = nullptr;

  // 1 while a mixture runs.
  std::uint8_t Busy = 0;
  // The sounds chosen in nTop, nBottom, nRight and nLeft, nullptr without a choice. Their data is
  // read only at Update, once they are found again among the edited bank's sounds.
  const SoundNode* TopData = nullptr;
  const SoundNode* BottomData = nullptr;
  const SoundNode* RightData = nullptr;
  const SoundNode* LeftData = nullptr;
  // The edition window whose bound sound receives the mixture.
  EditionWindowRef Editor;

  void SetEditor(EditionWindow* editor) { Editor = editor; }
  // The weights the four labels hold.
  MixWeights Weights() const;

  void FormCreate(TObject* sender);
  void FormActivate(TObject* sender);
  void nTopChange(TObject* sender);
  void nBottomChange(TObject* sender);
  void nLeftChange(TObject* sender);
  void nRightChange(TObject* sender);
  void CircleMouseDown(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
  void UpdateClick(TObject* sender);
  void CirclePaint(TObject* sender);
  void PointeurPaint(TObject* sender);
  void ExitClick(TObject* sender);

 private:
  // A list, the data field it sets and the sounds behind its entries.
  struct SourceList {
    TCombobox2* Combo = nullptr;
    const SoundNode** Data = nullptr;
    std::vector<SoundChoice> Choices;
  };

  void BuildControls();
  TCombobox2* MakeList(const char* name, int left, int top, TNotifyEvent onChange);
  TLabel* MakeWeight(const char* name, int left, int top);
  // The edited sound and its bank, when both are alive and the sound has data.
  std::optional<MixtureTarget> Target() const;
  // Nothing to mix: the lists are emptied and Update hidden.
  void EmptyLists();
  void SourceChange(SourceList& list);

  // Left, top, right, bottom: the order in which activation runs their change handlers.
  std::array<SourceList, 4> lists_;
};

// The program's mixture window once it is made; nullptr before and after.
extern TFQuad* FQuad;
