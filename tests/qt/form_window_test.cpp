// The Qt backend draws a form model offscreen at its twips size and keeps
// the widgets in step with the model.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>

#include "forms/windows.h"
#include "game/game.h"
#include "qt/form_window.h"
#include "qt/qt_ui.h"

using namespace morvask;

namespace {

class SampleForm : public forms::Form {
 public:
  explicit SampleForm(Game& g) : Form(g, "SampleForm") {}
  int clicks = 0;
  void Design() override {
    caption = "Sample";
    width = 6000;
    height = 4500;
    backColor = forms::colors::Black;
    borderStyle = 3;
    auto& l = Add(forms::ControlKind::Label, "lblTitle");
    l.left = 300;
    l.top = 300;
    l.width = 3000;
    l.height = 600;
    l.caption = "&Duel";
    l.foreColor = forms::colors::White;
    l.backColor = forms::colors::Blue;
    l.font.bold = true;
    auto& b = Add(forms::ControlKind::Button, "cmdGo");
    b.left = 300;
    b.top = 1200;
    b.width = 1500;
    b.height = 450;
    b.caption = "Go";
  }
  void OnClick(forms::Control& c) override {
    if (c.name == "cmdGo") C("lblTitle").caption = "Clicked " + std::to_string(++clicks);
  }
};

}  // namespace

TEST(QtBackend, RendersAFormAtItsSizeAndFollowsTheModel) {
  qt::QtUi ui;
  Game game(ui, std::filesystem::temp_directory_path());
  ui.Attach(game);
  auto& form = game.windows.Get<SampleForm>(game);
  forms::Show(game, form);
  qt::FormWindow* window = ui.WindowOf(form);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->width(), 6000 / 15 - 8);
  EXPECT_EQ(window->height(), 4500 / 15 - 30);

  QImage image = window->grab().toImage();
  ASSERT_FALSE(image.isNull());
  // Not blank: the black background and the blue label both show.
  EXPECT_EQ(QColor(image.pixel(5, 5)), QColor(Qt::black));
  EXPECT_EQ(QColor(image.pixel(30, 30)), QColor(Qt::blue));
  image.save(QString::fromStdString((std::filesystem::temp_directory_path() / "morvask_sample_form.png").string()));

  auto* label = window->findChild<QLabel*>();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), "Duel");  // the mnemonic mark is not drawn
  auto* button = window->findChild<QPushButton*>();
  ASSERT_NE(button, nullptr);
  button->click();
  EXPECT_EQ(form.clicks, 1);
  EXPECT_EQ(label->text(), "Clicked 1");
  forms::Unload(game, form);
  EXPECT_EQ(ui.WindowOf(form), nullptr);
}
