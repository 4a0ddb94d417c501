/*
 * Builds windows in one shared look: StyleDuelWindow sets up the form itself, and the Add
 * functions put controls on it and hand each back by reference, so that a caller can go on
 * adjusting it. Labels and buttons share one placing step; picture boxes are placed on their own.
 */
#include "window_kit/form_style.h"

namespace morvask::kit {

forms::Font BoldFont(double size) {
  // The font's name is not set here, so it stays whatever forms::Font starts with.
  forms::Font f;
  f.bold = true;
  f.size = size;
  return f;
}

void StyleDuelWindow(forms::Form& form, const std::string& caption, int width, int height, bool controlBox) {
  form.caption = caption;
  form.width = width;
  form.height = height;
  form.backColor = forms::colors::Black;
  form.foreColor = forms::colors::White;
  form.font = BoldFont();
  form.borderStyle = 1;
  form.centered = true;
  form.maxButton = false;
  form.controlBox = controlBox;
}

namespace {

// A control of the given kind at its place and size, in the windows' bold font.
forms::Control& AddPlaced(forms::Form& form, forms::ControlKind kind, const std::string& name, int left, int top,
                          int width, int height, int index) {
  // This must stay a reference: a copy would take the settings below and leave the form's own
  // control unplaced.
  forms::Control& c = form.Add(kind, name, index);
  c.left = left;
  c.top = top;
  c.width = width;
  c.height = height;
  c.font = BoldFont();
  return c;
}

}  // namespace

forms::Control& AddLabel(forms::Form& form, const std::string& name, int left, int top, int width, int height,
                         const std::string& caption, int index) {
  forms::Control& c = AddPlaced(form, forms::ControlKind::Label, name, left, top, width, height, index);
  c.caption = caption;
  c.foreColor = forms::colors::White;
  c.backColor = forms::colors::Black;
  return c;
}

forms::Control& AddButton(forms::Form& form, const std::string& name, int left, int top, int width, int height,
                          const std::string& caption, int index) {
  forms::Control& c = AddPlaced(form, forms::ControlKind::Button, name, left, top, width, height, index);
  c.caption = caption;
  // Unlike a label, a button keeps the colours its control started with.
  return c;
}

forms::Control& AddPicture(forms::Form& form, const std::string& name, int left, int top, int width, int height,
                           int index) {
  // This does not go through AddPlaced, so a change of font there leaves picture boxes alone.
  forms::Control& c = form.Add(forms::ControlKind::PictureBox, name, index);
  c.left = left;
  c.top = top;
  c.width = width;
  c.height = height;
  c.backColor = forms::colors::Black;
  c.stretch = true;
  return c;
}

}  // namespace morvask::kit
