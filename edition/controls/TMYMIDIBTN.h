// A button that sends a fixed MIDI message to its bank type's output device: hexadecimal digit
// pairs, each "c" standing for the channel digit. Its Kind changes only its glyph.
#pragma once

#include <string>

#include "edition/controls/TMYBUTTON.h"

class TMYMIDIBTN : public TMYBUTTON {
 public:
  explicit TMYMIDIBTN(TComponent* owner);
  std::string ClassName() const override { return "TMYMIDIBTN"; }

  std::string MIDImsg;  // published, with OnClick and WithBitmap

  // Sends whatever bytes the pairs denote as one long message; a pair that is not hexadecimal
  // raises EConvertError and sends nothing.
  void SendMessage(TObject* sender);
  void CopyFrom(const TMYBUTTON& other) override;
};
