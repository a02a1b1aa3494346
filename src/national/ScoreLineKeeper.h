#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

class MatchManager;

// Keeps the store's "skor1" on the current match's score line: "0 - 0" when the match scene loads,
// then the match manager's line ("T2 0-1 T1", away side first) after every goal. The national
// screens and the results recorder read it from there.
class ScoreLineKeeper : public engine::Component {
public:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void GoalScored(std::string scoreLine);

    engine::Ref<MatchManager> _manager;
};
