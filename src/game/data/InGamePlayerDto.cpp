/*
 * Turns a squad member into a match player in two stages: RatingsOf copies the ratings and the
 * corner flag, and the converting constructor delegates to it before adding the names and kit
 * details.
 */
#include "game/data/InGamePlayerDto.h"

InGamePlayerDto::InGamePlayerDto(const PlayerDto& player) : InGamePlayerDto(RatingsOf(player)) {
    _firstname = player.Firstname();
    _lastname = player.Lastname();
    _kitName = player.KitName();
    _kitNumber = player.KitNumber();
}

InGamePlayerDto InGamePlayerDto::RatingsOf(const PlayerDto& player) {
    // Starts from the default constructor, so the delegation ends here.
    InGamePlayerDto result;
    result._accuracy = player.Accuracy();
    result._diveSpeed = player.DiveSpeed();
    result._goalKeeping = player.GoalKeeping();
    result._jumpDistance = player.JumpDistance();
    result._jumpHeight = player.JumpHeight();
    result._power = player.Power();
    result._reach = player.Reach();
    result._speed = player.Speed();
    result._tackling = player.Tackling();
    result._canJoinCornerKick = player.CanJoinCornerKick();
    return result;
}
