#pragma once
#include <string>

namespace app {

// `--screen NAME`: builds the menus over the loaded scene (with the formation templates, if the scene
// has none) and shows that screen of the gallery. False with a one-line reason for an unknown name.
bool OpenScreenPreview(const std::string& name, std::string& error);

} // namespace app
