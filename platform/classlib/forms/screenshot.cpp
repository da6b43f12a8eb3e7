#include "platform/classlib/forms/screenshot.h"

#include <QDir>
#include <QPixmap>
#include <cstdlib>

#include "platform/classlib/forms/TForm.h"

QImage GrabForm(TForm& form) {
  return form.Widget()->grab().toImage();
}

std::optional<std::string> SaveFormScreenshot(TForm& form, const std::string& name) {
  const char* dir = std::getenv("PW_SCREENSHOT_DIR");
  if (!dir || !*dir) return std::nullopt;
  if (!QDir().mkpath(QString::fromLocal8Bit(dir))) return std::nullopt;
  QString path = QDir(QString::fromLocal8Bit(dir)).filePath(QString::fromStdString(name) + ".png");
  if (!GrabForm(form).save(path, "PNG")) return std::nullopt;
  return path.toStdString();
}
