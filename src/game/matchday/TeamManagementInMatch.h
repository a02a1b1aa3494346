#pragma once

class Team;
class TeamDto;
struct GameData;

// Brings the user's team-management changes into the running match when the in-match or half-time
// team-management screen closes, for the home (user's) team:
//  1. its live formation is replaced by a fresh copy of the template of the record's formation type,
//     under the team's formation root, and becomes the team's formation;
//  2. the match-day team takes the attack and defence tactics of the record's types;
//  3. every one of the eleven (list position i) takes child i of the new formation's attacking,
//     defending, current-home and kick-off roots as its four points and the current home as its home
//     region, the ten ratings and the corner flag of the record's player i, and the effective values
//     worked out again from the team's difficulty values and those ratings (dive distance, dive speed,
//     jump height, power and reach as the team's value times the rating; rotation speed as the
//     player's rotation speed times his speed rating; sprint speed as the team's jog speed plus the
//     team's speed above it times the speed rating), and the tactics' forward-run, long-ball and
//     pressing values;
//  4. the substitutes become the record's players from position 11 on, ratings and corner flag only.
//
// What cannot be applied is skipped with a warning and the match plays on as it was in that
// respect: no template of the chosen type keeps the old formation, a tactic missing from the tables
// keeps the old tactic, a player the record lacks keeps his ratings.
void ApplyTeamManagementToMatch(Team& homeTeam, const TeamDto& userTeam, const GameData& data);
