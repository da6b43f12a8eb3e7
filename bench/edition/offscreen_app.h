// The one QApplication of an edition benchmark, on the offscreen platform, which otherwise warns at
// every activation that it cannot raise a window.
#pragma once

#include <QApplication>

inline void QuietRaise(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.contains("does not support raise")) return;
  qt_message_output(type, context, message);
}

inline QApplication& OffscreenApp() {
  static int argc = 1;
  static char name[] = "edition_bench";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QuietRaise);
    return new QApplication(argc, argv);
  }();
  return *app;
}
