// The checks a shipped edition layout must pass, over the stored layouts of the bank types as
// the bank-type file holds them: every parameter a control names exists in its type (also with
// every offset the window can be given), every navigator and go-to link finds a window, every
// condition finds its control, and no two windows of a type share a caption.
#pragma once

#include <string>
#include <vector>

class TSET;
class TSLIST;

struct LayoutProblem {
  std::string BankType;
  std::string Window;   // the window's caption
  std::string Control;  // empty for a problem of the window as a whole
  std::string What;
  // "bank type 'T', window 'W', control 'C': what"
  std::string Text() const;
};

// The problems of the stored layouts of BankType; Types gives the bank types links may name.
std::vector<LayoutProblem> CheckLayoutRecords(const TSET& bankType, const TSLIST& types);

// Builds the windows of BankType through the installed edition-window factory and reports what
// the builder refused or warned about.
std::vector<LayoutProblem> BuildLayoutWindows(TSET& bankType);
