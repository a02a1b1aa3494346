#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {

class Transform;

// Keeps a label turned towards the main camera: every frame, after everything has moved, its object
// looks at the camera (the first active object tagged kMainCameraTag). The camera is looked up once
// and again only when it goes.
class BillBoard : public Component {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    void LateUpdate() override;

    // The camera being faced, or null while there is none.
    Transform* Camera() const { return _camera.Get(); }

private:
    Ref<Transform> _camera;
};

} // namespace engine
