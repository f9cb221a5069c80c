#pragma once

#include "game/puzzle/ingame.h"

namespace pixeltale {

// How the cursor cell steps over a size x size board, by the arrow keys of the desktop or the
// control pad. x runs from the left, y from the bottom.
enum class Arrow { Left, Right, Up, Down };

// Moving the cursor alone: `cells` steps, wrapping round the board's edges.
IndexPair WrapStep(IndexPair cursor, Arrow arrow, int cells, int size);

// Extending a run from `start`: the cursor moves along the run's axis without wrapping, the
// direction follows which side of the start it is on; an arrow across the run's axis does nothing.
struct RunStep {
  IndexPair cursor;
  MouseDirection direction;
};
RunStep ExtendRun(IndexPair start, IndexPair cursor, MouseDirection direction, Arrow arrow, int cells, int size);

// Seconds between the steps of a held arrow for the stored speed (0 slow, 1 normal, 2 fast);
// a speed outside those is normal.
float RepeatDelay(int speed);

}  // namespace pixeltale
