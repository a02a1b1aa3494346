#pragma once
#include <vector>

#include "engine/core/Object.h"

class Ball;
class CameraController;
class Goal;
class MatchManager;
class PitchMarkings;
class Player;
class TimeManager;

// The match scene's objects as the drawing sees them, looked up once when a match scene appears and
// kept as weak references, so a frame never searches the scene and a scene that goes leaves nothing
// dangling. Refresh each frame: it finds the objects again only when the ball has changed (a new
// scene) and says whether there is a match to draw.
class MatchSceneView {
public:
    bool Refresh();
    // True the first frame a (new) match scene is seen; Refresh clears it next time.
    bool changed() const { return _changed; }

    Ball* ball() const { return _ball.Get(); }
    CameraController* camera() const { return _camera.Get(); }
    MatchManager* manager() const { return _manager.Get(); }
    TimeManager* clock() const { return _clock.Get(); }
    PitchMarkings* markings() const { return _markings.Get(); }
    const std::vector<engine::Ref<Player>>& players() const { return _players; }
    const std::vector<engine::Ref<Goal>>& goals() const { return _goals; }

private:
    void Resolve(Ball* ball);

    engine::Ref<Ball> _ball;
    engine::Ref<CameraController> _camera;
    engine::Ref<MatchManager> _manager;
    engine::Ref<TimeManager> _clock;
    engine::Ref<PitchMarkings> _markings;
    std::vector<engine::Ref<Player>> _players;
    std::vector<engine::Ref<Goal>> _goals;
    bool _changed = false;
};
