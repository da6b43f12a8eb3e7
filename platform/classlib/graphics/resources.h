// The program's own pictures, by resource name (ignoring case): bitmaps "SpinUp", "SpinDown",
// "Image_Sample0".."Image_Sample8", "Logo" (the About window's), "Tip" (the tip window's), the
// main window's button glyphs "NewBank", "GlobalParameters", "About", "Leave", the virtual
// keyboard's octaves "Octave1" to "Octave7"; icons "Icon00".."Icon11" and the main window's
// "Main1", "Main2"; the cursor "HAND". An unknown name raises EResNotFound.
#pragma once

#include <QCursor>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/classlib/graphics/TBitmap.h"
#include "platform/classlib/graphics/TIcon.h"

std::unique_ptr<TBitmap> LoadBitmapResource(std::string_view name);
std::unique_ptr<TIcon> LoadIconResource(std::string_view name);
// Needs a QGuiApplication, as every cursor does.
QCursor LoadCursorResource(std::string_view name);

// The names of every resource of a kind ("bmp", "ico", "cur"), without extension.
std::vector<std::string> ResourceNames(std::string_view kind);
