#pragma once
#include <string>

#include "engine/scene/Component.h"

// The picture on one of the stadium's flag planes: the texture by resource name and the shader it is
// drawn with. The match's renderer draws every plane whose texture it has; without one the plane is
// not drawn (a country without a flag, or none chosen).
class FlagPlaneRenderer : public engine::Component {
public:
    std::string mainTexture;
    std::string shader;
};

// Dresses the flag plane `go` in the flag of a chosen country when it starts (its creation step, once
// `go` is set): the home country
// ("selectedTeam1") for planeImage, the visitor ("selectedTeam2") for planeImage2. The plane's material
// becomes a new one with the "Diffuse" shader and "Flags2/" + the country as its main texture.
class planeImage : public engine::Component {
public:
    engine::GameObject* go = nullptr;
    void Start() override;

protected:
    void Dress(const char* countryKey);
};

class planeImage2 : public planeImage {
public:
    void Start() override;
};
