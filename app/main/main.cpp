// pwapp: the program's entry point.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Patchwright 1.3.0");
  QWidget mainWindow;
  mainWindow.setWindowTitle(QApplication::applicationName());
  mainWindow.resize(480, 80);
  mainWindow.show();
  return app.exec();
}
