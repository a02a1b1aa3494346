/*
 * Looks a gallery screen up by name, makes sure the formation templates and the menus exist, then
 * lets the screen show itself.
 */
#include "app/ScreenPreview.h"

#include "engine/scene/GameObject.h"
#include "game/data/FormationManager.h"
#include "scenes/GameSetup.h"
#include "ui/GraphicsManager.h"
#include "ui/MenuFactory.h"
#include "ui/ScreenGallery.h"

namespace app {

bool OpenScreenPreview(const std::string& name, std::string& error) {
    const ui::GalleryScreen* screen = ui::FindGalleryScreen(name);
    if (!screen) {
        // The reason lists every known name, each after a space: with screens A and B it ends in
        // "(try A B)". Nothing has been created at this point.
        error = "there is no screen named '" + name + "' (try";
        for (const ui::GalleryScreen& known : ui::GalleryScreens()) {
            error += ' ';
            error += known.name;
        }
        error += ")";
        return false;
    }
    const GameData& data = GameSetup::Data();
    if (!FormationManager::Instance())
        engine::GameObject::Create("FormationManager")->AddComponent<FormationManager>()->LoadTemplates(data.formations);
    GraphicsManager* graphics = GraphicsManager::Instance();
    // Menus already present are reused, so a second preview does not build another set.
    if (!graphics) graphics = ui::MenuFactory::Build(nullptr, data);
    screen->show(*graphics, data);
    return true;
}

} // namespace app
