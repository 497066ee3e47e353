// The eight sample start boards, the same in both programs.
#pragma once

#include <array>

#include "board/board.h"

// Sample board k at index k - 1.
extern const std::array<Puzzle, 8> TABULEIROS_MENU;
