// The pictures of the help page, drawn from the game's art: small boards that show the rule of
// the path, the status strip with its clock, the two menus and a few tile faces.
#pragma once

#include <string>
#include <vector>

#include "GameArt.h"

namespace kestrano::help {

struct Cell {
  int col;
  int row;
};

// A small board written as text: one string per field row, "x" a filler tile, "." an empty cell,
// a letter one of the two tiles of the pair. The ring of empty cells is added around it.
struct BoardExample {
  const char* file;
  std::vector<std::string> rows;
  std::vector<Cell> route;  // the pair's first cell, the turns, the second cell (board grid)
  bool refused;             // true: the route has too many turns and the pair stays
};

// The board examples of the page, in the order the page shows them.
const std::vector<BoardExample>& boardExamples();

// Each writer draws one picture into the file and returns false when it cannot be written.
bool writeBoard(const GameArt& art, const BoardExample& example, const std::string& path);
bool writeStatusStrip(const GameArt& art, const std::string& path);
bool writeGameMenu(const GameArt& art, const std::string& path);
bool writeAboutMenu(const GameArt& art, const std::string& path);
bool writeTileSamples(const GameArt& art, const std::string& path);
bool writeObstacle(const GameArt& art, const std::string& path);

}  // namespace kestrano::help
