#pragma once
// The front end's menus built by hand, every field bound to a plain widget (no layout, no drawing),
// so the game manager's states can be driven in tests without the layout files. Widget ids follow the
// layout's path convention ("home/kickOff", "settings/halfLength4").
namespace engine {
class Transform;
}
struct GameData;

namespace frontendtest {

void BuildTestMenus(engine::Transform* parent, const GameData& data);

} // namespace frontendtest
