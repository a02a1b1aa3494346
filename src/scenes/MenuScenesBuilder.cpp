/*
 * Assembles three menu screens by one recipe: load the layout onto a new canvas, put the screen's
 * component on the layout's root, then connect button ids to that component's methods. The hub
 * also needs its link table and an object that is reused between visits, both handed over before
 * its buttons are wired. Button ids are plain strings that have to match the layout files, so
 * renaming one means changing both places.
 */
#include "scenes/MenuScenesBuilder.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "match/management/OnScreenControls.h"
#include "national/LinkTable.h"
#include "national/MenuButtons.h"
#include "national/PersistentGameObject.h"
#include "ui/LayoutLoader.h"
#include "ui/MenuFactory.h"

namespace {

constexpr const char* LinksFile = "links.json";

// Shared by the start-up check and the hub, so both read the same file in the same way.
LinkTable LoadLinks(const std::filesystem::path& dataFolder) {
    return datafile::LoadLinkTable(dataFolder / LinksFile, LinksFile);
}

// A canvas named after the screen, the front end's backdrop and the screen's own layout above it.
ui::BuiltLayout Screen(const char* name, const std::string& layoutFile, const MenuScenesConfig& config) {
    const std::filesystem::path uiFolder = config.dataFolder / "ui";
    ui::LoadUiLooks(uiFolder);
    engine::GameObject* canvas = engine::GameObject::Create(name);
    canvas->AddComponent<engine::ui::Canvas>();
    canvas->AddComponent<engine::ui::RectTransform>();
    ui::LayoutLoader loader(uiFolder);
    // The backdrop's own result is dropped. Only ids from the screen's layout can be wired by the
    // caller.
    loader.Build("background.json", &canvas->transform());
    return loader.Build(layoutFile, &canvas->transform());
}

// Target is deduced from both the pointer and the method, so they must name the same class; a
// method inherited from a base would not compile here. The listener keeps the raw target pointer,
// so the target has to live as long as the button can be clicked.
template <typename Target>
void Wire(const ui::BuiltLayout& layout, const std::string& id, Target* target, void (Target::*operation)()) {
    layout.Require<engine::ui::Button>(id).onClick.AddListener([target, operation] { (target->*operation)(); });
}

// The kept object from an earlier visit, or a new one carrying the registered on-screen controls
// (configured before it wakes, so it publishes them).
PersistentGameObject* KeptControlsObject() {
    engine::GameObject* object = engine::GameObject::Find(PersistentGameObject::ObjectName);
    // An object of the right name without the component is not returned; it falls through and gets
    // the component below. Only when no object is found is a new one created, which keeps repeated
    // hub visits from piling up copies.
    if (object)
        if (auto* kept = object->GetComponent<PersistentGameObject>()) return kept;
    if (!object) object = engine::GameObject::Create(PersistentGameObject::ObjectName);
    object->SetActive(false);
    auto* kept = object->AddComponent<PersistentGameObject>();
    // Has to be set while the object is inactive, before SetActive(true) wakes the component.
    kept->go1 = OnScreenControls::Registered();
    object->SetActive(true);
    return kept;
}

} // namespace

// The table is discarded, as only a failure matters here; the hub reads the file again when it is
// built.
void MenuScenesBuilder::CheckData(const std::filesystem::path& dataFolder) { LoadLinks(dataFolder); }

void MenuScenesBuilder::BuildEntry(engine::Scene&, const MenuScenesConfig& config) {
    const ui::BuiltLayout layout = Screen(EntryName, "entry.json", config);
    auto* entry = layout.root->AddComponent<giris>();
    Wire(layout, "entry/start", entry, &giris::ac);
}

void MenuScenesBuilder::BuildHub(engine::Scene&, const MenuScenesConfig& config) {
    const ui::BuiltLayout layout = Screen(HubName, "hub.json", config);
    auto* hub = layout.root->AddComponent<MenuScript>();
    hub->links = LoadLinks(config.dataFolder);
    hub->pgo = KeptControlsObject();
    Wire(layout, "hub/match", hub, &MenuScript::match);
    Wire(layout, "hub/match2", hub, &MenuScript::match2);
    Wire(layout, "hub/penalty", hub, &MenuScript::penalty);
    Wire(layout, "hub/scores", hub, &MenuScript::scores);
    Wire(layout, "hub/rateUs", hub, &MenuScript::rateUs);
    Wire(layout, "hub/privacy", hub, &MenuScript::privacy);
}

void MenuScenesBuilder::BuildPenaltyIntro(engine::Scene&, const MenuScenesConfig& config) {
    const ui::BuiltLayout layout = Screen(PenaltyIntroName, "penaltyIntro.json", config);
    auto* intro = layout.root->AddComponent<penalti>();
    Wire(layout, "penaltyIntro/shootOut", intro, &penalti::shootOut);
    Wire(layout, "penaltyIntro/acDemo", intro, &penalti::acDemo);
}
