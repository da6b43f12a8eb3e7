// The one QApplication of a bank benchmark, on the offscreen platform.
#pragma once

#include <QApplication>

inline QApplication& OffscreenApp() {
  static int argc = 1;
  static char name[] = "bank_bench";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QApplication(argc, argv);
  }();
  return *app;
}
