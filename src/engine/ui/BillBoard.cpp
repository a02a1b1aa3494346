/*
 * Turns its object towards the tagged camera, searching for one only while the reference is empty.
 */
#include "engine/ui/BillBoard.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

void BillBoard::LateUpdate() {
    if (!_camera.Get()) {
        static const std::string tag = kMainCameraTag;
        if (GameObject* camera = GameObject::FindWithTag(tag)) _camera = &camera->transform();
    }
    Transform* camera = _camera.Get();
    if (!camera) return;
    // At practically the same spot there is no direction to face.
    if (glm::length(camera->position() - transform().position()) < 1e-6f) return;
    transform().LookAt(camera->position());
}

} // namespace engine
