// Pictures of forms for tests: the whole client area with every control, as Qt renders it on the
// offscreen platform.
#pragma once

#include <QImage>
#include <optional>
#include <string>

class TForm;

QImage GrabForm(TForm& form);
// Writes <dir>/<name>.png when the environment variable PW_SCREENSHOT_DIR names a folder
// (created when missing); returns the file written, or nullopt when none was asked for or the
// write failed.
std::optional<std::string> SaveFormScreenshot(TForm& form, const std::string& name);
