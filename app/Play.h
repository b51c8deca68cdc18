// Dealing a tableau and handing it to the player: one sequence shared by the four moments a
// tableau is dealt (a party's first tableau, the next one after a cleared board, and the same one
// again after giving up or after the time ran out). What differs between them is a plan.
#pragma once

namespace kestrano {

struct Game;

// What happens to the hint count when the tableau is dealt.
enum class HintsOnDeal {
  Unchanged,  // a replay keeps the count
  Reset,      // a new party starts with three
  OneMore,    // a cleared tableau earns one more, up to three
};

struct DealPlan {
  // The party's next tableau is chosen and dealt on a bare area; otherwise the tableau in play
  // is dealt again over its own cells.
  bool chooseNext = false;
  // The music of the new tableau plays while it is dealt.
  bool musicDuringDeal = false;
  // The tableau counts as in play from before the deal, the pending events run once and the
  // pointer shows the hourglass until the player can play.
  bool announce = false;
  // The three-digit number is drawn again.
  bool showNumber = false;
  HintsOnDeal hints = HintsOnDeal::Unchanged;
  // The input lock taken by the removal or hint that cleared the previous board is released.
  bool releaseLock = false;
};

inline constexpr DealPlan kFirstTableau{
    .chooseNext = true, .announce = true, .showNumber = true, .hints = HintsOnDeal::Reset};
inline constexpr DealPlan kNextTableau{.chooseNext = true,
                                       .musicDuringDeal = true,
                                       .showNumber = true,
                                       .hints = HintsOnDeal::OneMore,
                                       .releaseLock = true};
// A replay after giving up leaves the number as it stands; after a time-out it shows "000" and
// is drawn again.
inline constexpr DealPlan kReplayAfterGivingUp{.announce = true};
inline constexpr DealPlan kReplayAfterTimeOut{.announce = true, .showNumber = true};

// Deals with the main window disabled and the clock stopped, then shows the number, the best-time
// marker and the hints as the plan says, drops the selection and starts the clock with the
// window taking input again. Lets pending events run.
void dealAndResume(Game& game, const DealPlan& plan);

}  // namespace kestrano
