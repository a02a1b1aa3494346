#pragma once
#include <string>

// What every tactic has: the name the menus show.
class Tactic {
public:
    virtual ~Tactic() = default;

    const std::string& Name() const { return _name; }
    void SetName(std::string value) { _name = std::move(value); }

private:
    std::string _name;
};
