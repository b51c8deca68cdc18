// frmListeBest: the best time and holder of every tableau, 23 lines at a time, scrolled by the
// four arrow buttons of its strip (and by the mouse wheel and the moving keys), closed by its
// close box (or Enter or Escape).
#pragma once

#include <string>
#include <vector>

#include "dialogs/DialogWindow.h"

namespace kestrano::dialogs {

class ListeBest {
 public:
  // Builds every line from the best times as they stand now and prints the first page.
  explicit ListeBest(Game& game);

  void showModal() { dialog_.showModal(); }
  DialogWindow& dialog() { return dialog_; }
  platform::PictureArea& pctListe() { return pctListe_; }
  // The tableau whose line is at the top of the list.
  int topLine() const { return topLine_; }

 private:
  void pctFdScrollMouseUp(int y);
  // Up and Down move the list by a line, Page Up and Page Down by a page as the strip's double
  // arrows do, Home and End to the first and the last page.
  bool listKey(const platform::KeyEvent& key);
  // Moves the view, then holds it between the first and the last page, then redraws it whole.
  void scroll(int lines);
  void printListe();

  Game& game_;
  DialogWindow dialog_;
  platform::PictureArea& pctListe_;
  platform::PictureArea& pctFdScroll_;
  std::vector<std::string> listLines_;  // UTF-8
  int topLine_ = 0;
  int lastTopLine_ = 0;
};

}  // namespace kestrano::dialogs
