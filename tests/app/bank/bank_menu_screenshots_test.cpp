// Pictures of the bank window's three menus opened, for a bank type and for a library type, each
// drawn under its menu-bar item as the user sees it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <cstdio>

#include "core/settings/TGLOBAL.h"
#include "midi/ports/system_ports.h"
#include "platform/classlib/forms/screenshot.h"
#include "platform/classlib/menus/TMainMenu.h"
#include "tests/app/bank/bank_commands_support.h"

namespace {

using namespace banktest;
using BankMenuScreenshots = BankCommandsFixture;

// The form with Menu open below its item; empty when the menu did not show.
QImage WithMenuOpen(TFBank& bank, QMenuBar& bar, QAction& item) {
  QMenu* menu = item.menu();
  if (!menu) return {};
  const QRect at = bar.actionGeometry(&item);
  menu->popup(bar.mapToGlobal(at.bottomLeft()));
  QCoreApplication::processEvents();
  const QImage picture = menu->grab().toImage();
  menu->hide();
  const QImage form = GrabForm(bank);
  const QPoint place = bar.mapTo(bank.Widget(), at.bottomLeft());
  QImage whole(std::max(form.width(), place.x() + picture.width()),
               std::max(form.height(), place.y() + picture.height()), QImage::Format_ARGB32);
  whole.fill(Qt::white);
  QPainter painter(&whole);
  painter.drawImage(0, 0, form);
  painter.drawImage(place, picture);
  return whole;
}

TEST_F(BankMenuScreenshots, TheThreeMenusOpen) {
  GlobalSettings = std::make_unique<TGLOBAL>();
  GlobalSettings->SetMidiOut(std::make_unique<MidiOutputPort>());
  struct Case {
    const char* Type;
    const char* Name;
  } cases[] = {{"Roland D-50 patches", "bank"}, {"Library", "library"}};
  for (const Case& c : cases) {
    TFBank* bank = Open(Shipped(c.Type), "My sounds", false);
    bank->SetFileName("/home/user/banks/mine.bnk");
    ShowAt(*bank, 0, 0);
    auto* bar = bank->Widget()->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    const QList<QAction*> items = bar->actions();
    ASSERT_EQ(items.size(), 4);
    const char* menus[] = {"file", "midi", "copy"};
    for (int k = 0; k < 3; ++k) {
      const QImage picture = WithMenuOpen(*bank, *bar, *items[k]);
      ASSERT_FALSE(picture.isNull()) << menus[k];
      const char* dir = std::getenv("PW_SCREENSHOT_DIR");
      if (!dir || !*dir) continue;
      QDir().mkpath(dir);
      const QString path = QDir(dir).filePath(QString("bank_menu_%1_%2.png").arg(c.Name, menus[k]));
      if (picture.save(path, "PNG")) std::printf("screenshot: %s\n", path.toStdString().c_str());
    }
    bank->Close();
  }
  GlobalSettings.reset();
}

}  // namespace
