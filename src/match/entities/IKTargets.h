#pragma once

namespace engine {
class Transform;
}

// Six points placed around a ball where a goalkeeper's hands and feet can reach for it.
struct IKTargets {
    engine::Transform* IkTargetBack = nullptr;
    engine::Transform* IkTargetBottom = nullptr;
    engine::Transform* IkTargetFront = nullptr;
    engine::Transform* IkTargetLeft = nullptr;
    engine::Transform* IkTargetRight = nullptr;
    engine::Transform* IkTargetTop = nullptr;
};
