// The ball trail along a path, leg by leg.
#include "board/PathAnimation.h"

#include <algorithm>

#include "game/Game.h"
#include "game/Geometry.h"
#include "platform/Pacer.h"

namespace kestrano {

using namespace geometry;

namespace {

constexpr int sign(int v) {
  return (v > 0) - (v < 0);
}

class Trail {
 public:
  // Every ball appears and goes on deadlines counted from the trail's start.
  Trail(Game& game, Cell start) : game_(game), p_(start), pace_(game.ws) {}

  // One leg is straight: its step is taken once, from where the trail stands.
  void runLeg(Cell target) {
    const int dc = sign(target.col - p_.col);
    const int dr = sign(target.row - p_.row);
    while (p_ != target) {
      p_.col += dc;
      p_.row += dr;
      platform::ImageElement& ball = *game_.fdJong.imgBille[static_cast<std::size_t>(shown_)];
      ball.move(ballLeft(p_.col), ballTop(p_.row));
      ball.show();
      game_.ws.doEvents();
      ++shown_;
      pace_.pause(kBallPauseMs);
    }
  }

  Cell at() const { return p_; }

  // Hides the balls in the order they appeared, and one more that was never shown.
  void clear() {
    for (int j = 0; j <= shown_; ++j) {
      game_.fdJong.imgBille[static_cast<std::size_t>(j)]->hide();
      game_.ws.doEvents();
      pace_.pause(kBallClearPauseMs);
    }
  }

 private:
  Game& game_;
  Cell p_;
  int shown_ = 0;
  platform::Pacer pace_;
};

}  // namespace

int ballLeft(int col) {
  return std::clamp(cellAreaX(col) + (kCellWidth - kBallSize) / 2, 0, kBallMaxLeft);
}

int ballTop(int row) {
  return std::clamp(cellAreaY(row) + (kCellHeight - kBallSize) / 2, 0, kBallMaxTop);
}

void showPath(Game& game, Cell corner1, Cell corner2) {
  const GameState& s = game.state;
  const Cell second{s.secondCol, s.secondRow};
  Trail trail(game, Cell{s.firstCol, s.firstRow});
  trail.runLeg(corner1 == kNoCell ? second : corner1);
  if (trail.at() != second) {
    trail.runLeg(corner2 == kNoCell ? second : corner2);
    if (trail.at() != second) {
      trail.runLeg(second);
    }
  }
  trail.clear();
}

}  // namespace kestrano
