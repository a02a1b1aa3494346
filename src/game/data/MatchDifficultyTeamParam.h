#pragma once

// The AI and physical parameters one difficulty gives one team. The values here are the defaults every
// row starts from; the difficulty table overrides them row by row. Distances are metres, speeds metres
// per second, the AI update frequency the seconds between two decisions.
// Note: the threat distances default to a larger minimum (5) than maximum (1); the players' marking
// reads them that way.
class MatchDifficultyTeamParam {
public:
    float AiUpdateFrequency() const { return _aiUpdateFrequency; }
    void SetAiUpdateFrequency(float value) { _aiUpdateFrequency = value; }
    float TightPressFrequency() const { return _tightPressFrequency; }
    void SetTightPressFrequency(float value) { _tightPressFrequency = value; }
    float DistancePassMax() const { return _distancePassMax; }
    void SetDistancePassMax(float value) { _distancePassMax = value; }
    float DistancePassMin() const { return _distancePassMin; }
    void SetDistancePassMin(float value) { _distancePassMin = value; }
    float DistanceShotValidMax() const { return _distanceShotValidMax; }
    void SetDistanceShotValidMax(float value) { _distanceShotValidMax = value; }
    float DistanceTendGoal() const { return _distanceTendGoal; }
    void SetDistanceTendGoal(float value) { _distanceTendGoal = value; }
    float DistanceThreatMax() const { return _distanceThreatMax; }
    void SetDistanceThreatMax(float value) { _distanceThreatMax = value; }
    float DistanceThreatMin() const { return _distanceThreatMin; }
    void SetDistanceThreatMin(float value) { _distanceThreatMin = value; }
    float DistanceThreatTrack() const { return _distanceThreatTrack; }
    void SetDistanceThreatTrack(float value) { _distanceThreatTrack = value; }
    float DistanceWonderMax() const { return _distanceWonderMax; }
    void SetDistanceWonderMax(float value) { _distanceWonderMax = value; }
    float VelocityLongPassArrive() const { return _velocityLongPassArrive; }
    void SetVelocityLongPassArrive(float value) { _velocityLongPassArrive = value; }
    float VelocityShortPassArrive() const { return _velocityShortPassArrive; }
    void SetVelocityShortPassArrive(float value) { _velocityShortPassArrive = value; }
    float VelocityShotArrive() const { return _velocityShotArrive; }
    void SetVelocityShotArrive(float value) { _velocityShotArrive = value; }
    float DiveDistance() const { return _diveDistance; }
    void SetDiveDistance(float value) { _diveDistance = value; }
    float DiveSpeed() const { return _diveSpeed; }
    void SetDiveSpeed(float value) { _diveSpeed = value; }
    float JogSpeed() const { return _jogSpeed; }
    void SetJogSpeed(float value) { _jogSpeed = value; }
    float JumpHeight() const { return _jumpHeight; }
    void SetJumpHeight(float value) { _jumpHeight = value; }
    float Power() const { return _power; }
    void SetPower(float value) { _power = value; }
    // Metres by which another player must be nearer the ball than the user's chaser before control
    // passes to him, so the user can follow whom he steers; 0: always the nearest. Read for the
    // user's side only.
    float ChaserSwitchMargin() const { return _chaserSwitchMargin; }
    void SetChaserSwitchMargin(float value) { _chaserSwitchMargin = value; }
    float Reach() const { return _reach; }
    void SetReach(float value) { _reach = value; }
    float Speed() const { return _speed; }
    void SetSpeed(float value) { _speed = value; }

private:
    float _aiUpdateFrequency = 0.5f;
    float _tightPressFrequency = 0.5f;
    float _distancePassMax = 15.0f;
    float _distancePassMin = 5.0f;
    float _distanceShotValidMax = 30.0f;
    float _distanceTendGoal = 3.0f;
    float _distanceThreatMax = 1.0f;
    float _distanceThreatMin = 5.0f;
    float _distanceThreatTrack = 1.0f;
    float _distanceWonderMax = 15.0f;
    float _velocityLongPassArrive = 15.0f;
    float _velocityShortPassArrive = 15.0f;
    float _velocityShotArrive = 30.0f;
    float _diveDistance = 1.0f;
    float _diveSpeed = 4.0f;
    float _jogSpeed = 4.0f;
    float _jumpHeight = 0.5f;
    float _power = 30.0f;
    float _reach = 0.5f;
    float _chaserSwitchMargin = 0.0f;
    float _speed = 3.5f;
};
