/*
 * Carries one player's match values as a plain record that owns its strings and keeps no link to
 * the squad member it came from. A record starts with zero ratings and empty names, and is filled
 * by conversion from a PlayerDto, by RatingsOf, or through the setters.
 */
#pragma once
#include <string>

#include "game/data/PlayerDto.h"

// A player as the match reads it: the ratings, the names and the corner flag of a squad member, without
// its squad id and position.
class InGamePlayerDto {
public:
    // Also stands in for an empty squad slot when InGameTeamDto converts its players.
    InGamePlayerDto() = default;
    // Explicit, so a squad member never turns into a match player unasked, which would drop its id
    // and position unnoticed.
    explicit InGamePlayerDto(const PlayerDto& player);
    // The ratings and the corner flag only, names left empty: how substitutes are carried in a match.
    static InGamePlayerDto RatingsOf(const PlayerDto& player);

    float Accuracy() const { return _accuracy; }
    // Like the other rating setters, stores the value as given without clamping, so keeping it in
    // range is up to the caller.
    void SetAccuracy(float value) { _accuracy = value; }
    float DiveSpeed() const { return _diveSpeed; }
    void SetDiveSpeed(float value) { _diveSpeed = value; }
    float GoalKeeping() const { return _goalKeeping; }
    void SetGoalKeeping(float value) { _goalKeeping = value; }
    // Reads the field that conversion fills from the squad member's JumpDistance; the dive and
    // jump distance are one value here.
    float DiveDistance() const { return _jumpDistance; }
    void SetDiveDistance(float value) { _jumpDistance = value; }
    float JumpHeight() const { return _jumpHeight; }
    void SetJumpHeight(float value) { _jumpHeight = value; }
    float Power() const { return _power; }
    void SetPower(float value) { _power = value; }
    float Reach() const { return _reach; }
    void SetReach(float value) { _reach = value; }
    float Speed() const { return _speed; }
    void SetSpeed(float value) { _speed = value; }
    float Tackling() const { return _tackling; }
    void SetTackling(float value) { _tackling = value; }
    const std::string& Firstname() const { return _firstname; }
    // Taken by value and moved, so a temporary string is handed over without a copy.
    void SetFirstname(std::string value) { _firstname = std::move(value); }
    const std::string& Lastname() const { return _lastname; }
    void SetLastname(std::string value) { _lastname = std::move(value); }
    const std::string& KitName() const { return _kitName; }
    void SetKitName(std::string value) { _kitName = std::move(value); }
    const std::string& KitNumber() const { return _kitNumber; }
    void SetKitNumber(std::string value) { _kitNumber = std::move(value); }
    bool CanJoinCornerKick() const { return _canJoinCornerKick; }
    void SetCanJoinCornerKick(bool value) { _canJoinCornerKick = value; }

private:
    float _accuracy = 0.0f;
    float _diveSpeed = 0.0f;
    float _goalKeeping = 0.0f;
    float _jumpDistance = 0.0f;
    float _jumpHeight = 0.0f;
    float _power = 0.0f;
    float _reach = 0.0f;
    float _speed = 0.0f;
    float _tackling = 0.0f;
    std::string _firstname;
    std::string _lastname;
    std::string _kitName;
    std::string _kitNumber;
    bool _canJoinCornerKick = false;
};
