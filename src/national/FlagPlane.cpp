/*
 * Writes the chosen country's flag path and a shader name into the renderer on `go`; the two Start
 * methods differ just in the preference key they pass to Dress.
 */
#include "national/FlagPlane.h"

#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "national/FlagImages.h"
#include "national/NationalKeys.h"

namespace {

constexpr const char* kPlaneShader = "Diffuse";

} // namespace

void planeImage::Start() { Dress(NationalKeys::SelectedTeam1); }

void planeImage2::Start() { Dress(NationalKeys::SelectedTeam2); }

void planeImage::Dress(const char* countryKey) {
    if (!go) return;
    auto* material = go->GetComponent<FlagPlaneRenderer>();
    if (!material) return;
    // Only the name is set; no picture is read here.
    material->mainTexture = national::FlagImages::ResourcePath(engine::PlayerPrefs::GetString(countryKey));
    material->shader = kPlaneShader;
}
