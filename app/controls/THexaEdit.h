// A one-line edit for SysEx templates: upper-case hexadecimal digits and the placeholder letters
// its flags allow, each at most once. Without any placeholder, leaving the field pads an odd
// number of digits with a leading "0" before OnExit. Pasted text is taken as it is.
#pragma once

#include "app/controls/hexa_edit_rules.h"
#include "platform/classlib/controls/TEdit.h"

class THexaEdit : public TEdit {
 public:
  explicit THexaEdit(TComponent* owner) : TEdit(owner) {}
  std::string ClassName() const override { return "THexaEdit"; }

  // The placeholder letters allowed: a address, l length, d data, c channel, k checksum,
  // n sound number.
  bool Witha = false;
  bool Withl = false;
  bool Withd = false;
  bool Withc = false;
  bool Withk = false;
  bool Withn = false;

  bool HandleKeyPress(char& key) override;

 protected:
  void DoExit() override;

 private:
  HexaLetters Letters() const { return {Witha, Withl, Withd, Withc, Withk, Withn}; }
};
