#pragma once

// Fixed facts about a match.
struct GameDefinesNew {
    // Players in a side, goalkeeper included.
    static constexpr int _playerNum = 11;
};
