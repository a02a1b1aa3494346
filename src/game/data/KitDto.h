#pragma once
#include <string>

#include "engine/math/Math.h"

// One kit of a team. The pictures are resource names; the outfield texture's name ("BlueKit",
// "RedKit", ...) is also what the players read back to tint their shirts.
class KitDto {
public:
    const engine::Color& Color() const { return _color; }
    void SetColor(const engine::Color& value) { _color = value; }
    const std::string& Name() const { return _name; }
    void SetName(std::string value) { _name = std::move(value); }
    const std::string& ImgIcon() const { return _imgIcon; }
    void SetImgIcon(std::string value) { _imgIcon = std::move(value); }
    const std::string& GoalKeeperKit() const { return _goalKeeperKit; }
    void SetGoalKeeperKit(std::string value) { _goalKeeperKit = std::move(value); }
    const std::string& InFieldPlayerKit() const { return _inFieldPlayerKit; }
    void SetInFieldPlayerKit(std::string value) { _inFieldPlayerKit = std::move(value); }

private:
    engine::Color _color;
    std::string _name;
    std::string _imgIcon;
    std::string _goalKeeperKit;
    std::string _inFieldPlayerKit;
};
