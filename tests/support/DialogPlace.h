// Where a dialog stands in the main window: centred over it, so each box of the dialog's own (a
// click area, a text box, the whole face) lies there moved by the dialog's top left corner. The
// tests click the dialogs' buttons and look at their faces through these.
#pragma once

#include <utility>

#include "dialogs/DialogLayout.h"
#include "game/Geometry.h"

namespace kestrano::testing {

// The dialog's top left corner in the window.
inline int dialogLeft(dialogs::DialogId dialog) {
  return (geometry::kWindowWidth - dialogs::dialogLayout(dialog).width) / 2;
}
inline int dialogTop(dialogs::DialogId dialog) {
  return (geometry::kWindowHeight - dialogs::dialogLayout(dialog).height) / 2;
}

// A box of the dialog in the window; the whole dialog for an empty box.
inline geometry::Box dialogBoxInWindow(dialogs::DialogId dialog, geometry::Box r = {}) {
  if (r.w == 0) {
    const dialogs::DialogLayout& d = dialogs::dialogLayout(dialog);
    r = {0, 0, d.width, d.height};
  }
  return {dialogLeft(dialog) + r.x, dialogTop(dialog) + r.y, r.w, r.h};
}

// The middle of a box of the dialog in the window, where a player clicks it.
inline std::pair<int, int> dialogPointInWindow(dialogs::DialogId dialog, geometry::Box r) {
  const geometry::Box box = dialogBoxInWindow(dialog, r);
  return {box.x + box.w / 2, box.y + box.h / 2};
}

}  // namespace kestrano::testing
