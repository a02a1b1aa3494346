#pragma once

namespace engine {
class GameObject;
}
class PlayerInfoWidget;

// The labels over a player as the states leave them: shown or hidden through their root object
// (the widget's own object when it has no root).
namespace InfoWidgets {

engine::GameObject* RootOf(const PlayerInfoWidget* widget);
bool IsShown(const PlayerInfoWidget* widget);

} // namespace InfoWidgets
