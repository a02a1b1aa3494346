#pragma once

// One side's figures of a match, as the statistics panel and the simulator's report show them.
struct SideStatistics {
    int goals = 0;
    // Goals the side was given by the opponents' own touch into their net.
    int ownGoalsFor = 0;
    int shots = 0;
    // Shots that went in or that the opposing keeper had to stop.
    int shotsOnTarget = 0;
    int passesTried = 0;
    // Passes a team-mate brought under control before anybody else touched the ball or play stopped.
    int passesCompleted = 0;
    int tacklesWon = 0;
    // Restarts the side took.
    int corners = 0;
    int throwIns = 0;
    int goalKicks = 0;
    // Match-clock seconds with the ball in play while the side had it.
    int possessionSeconds = 0;
};

// Both sides' figures. The home side is the user's.
struct MatchStatisticsFigures {
    SideStatistics home;
    SideStatistics away;

    // Shares of the possession in whole per cent; the two always add up to 100 (50 each before anybody
    // has had the ball).
    int HomePossessionPercent() const;
    int AwayPossessionPercent() const { return 100 - HomePossessionPercent(); }
};
