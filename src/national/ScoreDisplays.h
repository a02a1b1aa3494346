#pragma once
#include <string>

#include "engine/scene/Component.h"

// The small score displays of the national screens. Each keeps its text in `t1` for the screen's
// label to show.

// The full-time score: every frame the result line of the two chosen countries, with play frozen
// (time scale 0) while it is up. The screen that leaves it sets the time scale back to 1.
class replaceMatchOverSkor : public engine::Component {
public:
    std::string t1;
    void Update() override;
};

// The score between the halves and on the screens around the match: every frame the result line.
class macArasi : public engine::Component {
public:
    std::string t1;
    void Update() override;
};

// The record of the last ten results, read once when the screen starts: the entries in slot order
// with a blank line between.
class scoreYaz : public engine::Component {
public:
    std::string t1;
    void Start() override;
};
