/*
 * Checks how scenes are registered, built, switched and torn down, and what becomes of the objects
 * and components in them. Components write lines such as "menu.Awake" to the fixture's journal, so
 * a test can compare the order of callbacks as well as their number. LoadScene, LoadSceneAsync and
 * Destroy only take effect inside a later or current Runtime::Step, so tests look at the state
 * before and after a step. Ref handles tell whether an object still exists, since a raw pointer
 * must not be followed once its object is gone.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "EngineTestSupport.h"

using namespace engine;
using enginetest::EngineTest;
using enginetest::kFrame;
using enginetest::LogCapture;
using enginetest::Recorder;
using enginetest::Scripted;

namespace {

using Lines = std::vector<std::string>;

// Records the names of loaded scenes in the order sceneLoaded reports them. The destructor removes
// the same method and object pair that the constructor added, so the event doesn't go on calling a
// listener that no longer exists.
class SceneLoadListener {
public:
    SceneLoadListener() { SceneManager::sceneLoaded.Add<&SceneLoadListener::OnLoaded>(this); }
    ~SceneLoadListener() { SceneManager::sceneLoaded.Remove<&SceneLoadListener::OnLoaded>(this); }
    void OnLoaded(Scene& scene) { loaded.push_back(scene.name); }
    std::vector<std::string> loaded;
};

// Two registered scenes: "Menu" (build index 0) with a camera, "Match" (1) with a ball and a pitch.
class SceneManagerTest : public EngineTest {
protected:
    // The builders only run when their scene is loaded. They capture this to reach the journal, so
    // they must not be run after the fixture is gone.
    void SetUp() override {
        EngineTest::SetUp();
        SceneManager::RegisterScene("Menu", 0, [this](Scene&) {
            GameObject::Create("MenuCamera")->AddComponent<Recorder>(journal, "menu");
        });
        SceneManager::RegisterScene("Match", 1, [this](Scene&) {
            GameObject::Create("Ball")->AddComponent<Recorder>(journal, "ball");
            GameObject::Create("Pitch");
        });
    }
    // The registry is static and its builders point into this fixture, so it is emptied here,
    // after the base class has shut down, to keep them out of the next test.
    void TearDown() override {
        EngineTest::TearDown();
        SceneManager::ClearRegistry();
    }
    // Follows the active scene without a null check, so it needs a scene to be active.
    static std::string ActiveName() { return SceneManager::GetActiveScene()->name; }

    SceneLoadListener listener;
};

TEST_F(SceneManagerTest, ScenesAreKnownByNameAndBuildIndex) {
    EXPECT_TRUE(SceneManager::HasScene("Menu"));
    EXPECT_TRUE(SceneManager::HasScene(1));
    EXPECT_FALSE(SceneManager::HasScene("Penalty"));
    EXPECT_FALSE(SceneManager::HasScene(7));
    EXPECT_EQ(SceneManager::SceneNameOf(1), "Match");
    EXPECT_EQ(SceneManager::SceneNameOf(7), "");
    // Index 1 must be given up as index 5 is taken, or the old number would still lead to "Match".
    // The null builder does no harm here because the scene isn't loaded afterwards.
    SceneManager::RegisterScene("Match", 5, nullptr); // registering again moves the name
    EXPECT_FALSE(SceneManager::HasScene(1));
    EXPECT_EQ(SceneManager::SceneNameOf(5), "Match");
}

// The whole load happens inside the call: by the time it returns, the builder has run, the
// components have had Awake and OnEnable, and sceneLoaded has fired. Start isn't in the journal,
// because it waits for the first frame.
TEST_F(SceneManagerTest, LoadSceneNowBuildsWakesAndAnnounces) {
    Scene& scene = SceneManager::LoadSceneNow("Menu");
    EXPECT_EQ(&scene, SceneManager::GetActiveScene());
    EXPECT_EQ(scene.name, "Menu");
    EXPECT_EQ(scene.buildIndex, 0);
    EXPECT_NE(GameObject::Find("MenuCamera"), nullptr);
    EXPECT_EQ(journal.lines, (Lines{"menu.Awake", "menu.OnEnable"}));
    EXPECT_EQ(listener.loaded, (Lines{"Menu"}));
    EXPECT_EQ(SceneManager::sceneCount(), 1);
}

TEST_F(SceneManagerTest, LoadSceneSwitchesAtTheEndOfTheFrame) {
    SceneManager::LoadSceneNow("Menu");
    GameObject* camera = GameObject::Find("MenuCamera");
    // The request is made in the middle of the frame's updates, so this also shows that the scene
    // which asked isn't torn down under its own running hook.
    camera->AddComponent<Scripted>(Scripted::Hooks{.update = [](Scripted&) { SceneManager::LoadScene("Match"); }});
    // Clearing both records drops the lines from loading "Menu", leaving just what the step itself
    // causes.
    listener.loaded.clear();
    journal.Clear();
    Runtime::Step(kFrame);
    // The old scene finishes its frame, goes, and only then the new one is built.
    EXPECT_EQ(journal.lines, (Lines{"menu.Start", "menu.Update", "menu.LateUpdate", "menu.OnDisable",
                                    "menu.OnDestroy", "ball.Awake", "ball.OnEnable"}));
    EXPECT_EQ(ActiveName(), "Match");
    EXPECT_EQ(listener.loaded, (Lines{"Match"}));
    EXPECT_EQ(GameObject::Find("MenuCamera"), nullptr);
    EXPECT_NE(GameObject::Find("Ball"), nullptr);
}

// A request made between frames waits as well: "Menu" stays active until the next step ends, even
// though nothing is running when LoadScene is called.
TEST_F(SceneManagerTest, LoadSceneByBuildIndexWaitsForTheFrameEnd) {
    SceneManager::LoadSceneNow("Menu");
    SceneManager::LoadScene(1);
    EXPECT_EQ(ActiveName(), "Menu");
    Runtime::Step(kFrame);
    EXPECT_EQ(ActiveName(), "Match");
    EXPECT_EQ(SceneManager::GetActiveScene()->buildIndex, 1);
}

// Takes one frame longer than LoadScene: the first step leaves the operation open and "Menu"
// active, and the second swaps the scenes and marks it done. The returned operation stays readable
// after the switch, so a caller can poll isDone and progress.
TEST_F(SceneManagerTest, LoadSceneAsyncCompletesAtTheEndOfTheNextFrame) {
    SceneManager::LoadSceneNow("Menu");
    listener.loaded.clear();
    const auto operation = SceneManager::LoadSceneAsync("Match");
    ASSERT_NE(operation, nullptr);
    EXPECT_FALSE(operation->isDone);
    Runtime::Step(kFrame);
    EXPECT_FALSE(operation->isDone);
    EXPECT_EQ(ActiveName(), "Menu");
    EXPECT_TRUE(listener.loaded.empty());
    Runtime::Step(kFrame);
    EXPECT_TRUE(operation->isDone);
    EXPECT_EQ(operation->progress, 1.0f);
    EXPECT_EQ(ActiveName(), "Match");
    EXPECT_EQ(listener.loaded, (Lines{"Match"}));

    const auto byIndex = SceneManager::LoadSceneAsync(0);
    Frames(2);
    EXPECT_TRUE(byIndex->isDone);
    EXPECT_EQ(ActiveName(), "Menu");
}

TEST_F(SceneManagerTest, UnknownScenesAreRefusedWithTheirName) {
    // Gives true only if the call throws a runtime_error whose text contains the name or number. A
    // call that returns normally gives false, and another type of exception passes through and
    // fails the test.
    const auto throwsNaming = [](const std::function<void()>& load, const std::string& what) {
        try {
            load();
        } catch (const std::runtime_error& e) {
            return std::string(e.what()).find(what) != std::string::npos;
        }
        return false;
    };
    // The error comes from the request itself, with no step needed, even for the calls that put
    // the load off to a frame's end.
    EXPECT_TRUE(throwsNaming([] { SceneManager::LoadScene("Penalty"); }, "Penalty"));
    EXPECT_TRUE(throwsNaming([] { SceneManager::LoadScene(42); }, "42"));
    EXPECT_TRUE(throwsNaming([] { SceneManager::LoadSceneAsync("Penalty"); }, "Penalty"));
    EXPECT_TRUE(throwsNaming([] { SceneManager::LoadSceneNow("Penalty"); }, "Penalty"));
}

// Outside a frame an unknown scene throws to the caller; inside one the frame has to take it. The
// message must be logged once, LateUpdate must still run in the same step, and the current scene
// must stay.
TEST_F(SceneManagerTest, AnUnknownSceneAskedForDuringAFrameIsLoggedAndTheFrameGoesOn) {
    LogCapture log;
    SceneManager::LoadSceneNow("Menu");
    GameObject::Find("MenuCamera")->AddComponent<Scripted>(
        Scripted::Hooks{.update = [](Scripted&) { SceneManager::LoadScene("Penalty"); }});
    journal.Clear();
    Runtime::Step(kFrame);
    EXPECT_EQ(log.CountContaining("Penalty"), 1);
    EXPECT_EQ(journal.Count("menu.LateUpdate"), 1);
    EXPECT_EQ(ActiveName(), "Menu");
}

// "First" is created before "Second", so its awake hook can only find "Second" if waking is held
// back until the builder has returned. If AddComponent woke it at once during a load, seen would
// stay null.
TEST_F(SceneManagerTest, ComponentsAwakeOnlyOnceTheWholeSceneIsBuilt) {
    GameObject* seen = nullptr;
    SceneManager::RegisterScene("Order", 2, [&](Scene&) {
        GameObject::Create("First")->AddComponent<Scripted>(
            Scripted::Hooks{.awake = [&](Scripted&) { seen = GameObject::Find("Second"); }});
        GameObject::Create("Second");
    });
    SceneManager::LoadSceneNow("Order");
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(seen->name, "Second");
}

TEST_F(SceneManagerTest, InactiveObjectsOfANewSceneStayAsleep) {
    // The recorder is added while the object is still active, and only then is the object switched
    // off. Because waking waits for the end of the builder, it must see the final state and leave
    // this one alone.
    SceneManager::RegisterScene("Hidden", 2, [this](Scene&) {
        GameObject* hidden = GameObject::Create("Hidden");
        hidden->AddComponent<Recorder>(journal, "hidden");
        hidden->SetActive(false);
    });
    SceneManager::LoadSceneNow("Hidden");
    EXPECT_TRUE(journal.lines.empty());
    // The true argument makes the search include inactive objects. The first activation then
    // delivers the Awake that the load held back, followed by OnEnable.
    GameObject::FindObjectOfType<Recorder>(true)->gameObject().SetActive(true);
    EXPECT_EQ(journal.lines, (Lines{"hidden.Awake", "hidden.OnEnable"}));
}

TEST_F(SceneManagerTest, KeptObjectsSurviveLoadsWithTheirChildren) {
    SceneManager::LoadSceneNow("Menu");
    GameObject* keeper = GameObject::Create("Keeper");
    auto* keeperRecorder = keeper->AddComponent<Recorder>(journal, "keeper");
    GameObject* child = GameObject::Create("KeeperChild", &keeper->transform());
    child->AddComponent<Recorder>(journal, "keeperChild");
    SceneManager::DontDestroyOnLoad(child); // a child takes its whole tree along
    const Ref<GameObject> keeperRef(keeper), childRef(child);

    // Two switches, away and back, show that being kept lasts for more than a single load.
    SceneManager::LoadScene("Match");
    Runtime::Step(kFrame);
    SceneManager::LoadScene("Menu");
    Runtime::Step(kFrame);
    journal.Clear();
    // The journal was cleared just before this step, so a count of 1 means each kept component is
    // updated once per frame and hasn't been entered twice by the loads.
    Runtime::Step(kFrame);

    ASSERT_TRUE(keeperRef);
    ASSERT_TRUE(childRef);
    EXPECT_EQ(child->transform().parent(), &keeper->transform());
    EXPECT_EQ(GameObject::Find("Keeper"), keeper);
    EXPECT_EQ(GameObject::Find("KeeperChild"), child);
    EXPECT_EQ(journal.Count("keeper.Update"), 1);
    EXPECT_EQ(journal.Count("keeperChild.Update"), 1);
    const auto recorders = GameObject::FindObjectsOfType<Recorder>();
    // Kept objects live outside the active scene, so the type search has to cover them too.
    EXPECT_NE(std::find(recorders.begin(), recorders.end(), keeperRecorder), recorders.end());
    EXPECT_EQ(ActiveName(), "Menu");
}

// An object's scene follows its parent in both directions. "Joined" is made in the active scene
// and moves in with the keeper; "Leaver" starts under the keeper and moves back to the active
// scene. The load at the end proves it by what survives: "Joined" does, "Leaver" doesn't.
TEST_F(SceneManagerTest, ParentingMovesAnObjectIntoItsParentsScene) {
    SceneManager::LoadSceneNow("Menu");
    GameObject* keeper = GameObject::Create("Keeper");
    SceneManager::DontDestroyOnLoad(keeper);
    GameObject* joined = GameObject::Create("Joined");
    joined->transform().SetParent(&keeper->transform());
    EXPECT_EQ(joined->scene(), keeper->scene());
    GameObject* leaver = GameObject::Create("Leaver", &keeper->transform());
    leaver->transform().SetParent(&GameObject::Find("MenuCamera")->transform());
    EXPECT_EQ(leaver->scene(), SceneManager::GetActiveScene());
    const Ref<GameObject> joinedRef(joined), leaverRef(leaver);
    SceneManager::LoadSceneNow("Match");
    EXPECT_TRUE(joinedRef);
    EXPECT_FALSE(leaverRef);
}

// Loading "Match" ends the scene in which the keeper was created but must not reach the keeper.
// Runtime::Reset clears kept objects as well, giving the single OnDestroy.
TEST_F(SceneManagerTest, OnlyTheResetEndsKeptObjects) {
    GameObject* keeper = GameObject::Create("Keeper");
    keeper->AddComponent<Recorder>(journal, "keeper");
    SceneManager::DontDestroyOnLoad(keeper);
    SceneManager::LoadSceneNow("Match");
    EXPECT_EQ(journal.Count("keeper.OnDestroy"), 0);
    Runtime::Reset();
    EXPECT_EQ(journal.Count("keeper.OnDestroy"), 1);
    EXPECT_EQ(GameObject::Find("Keeper"), nullptr);
}

// The usual manager: it keeps itself alive from its own Awake.
TEST_F(SceneManagerTest, AnObjectKeptFromAwakeDoesNotCostItsNeighboursTheirAwake) {
    // DontDestroyOnLoad takes "Manager" out of the scene while that scene's objects are being
    // woken. A walk by index over the shortened list would step over "Next", so both neighbours
    // are recorded.
    SceneManager::RegisterScene("Boot", 2, [this](Scene&) {
        GameObject::Create("Manager")->AddComponent<Scripted>(
            Scripted::Hooks{.awake = [](Scripted& self) { SceneManager::DontDestroyOnLoad(&self.gameObject()); }});
        GameObject::Create("Next")->AddComponent<Recorder>(journal, "next");
        GameObject::Create("Last")->AddComponent<Recorder>(journal, "last");
    });
    SceneManager::LoadSceneNow("Boot");
    EXPECT_EQ(journal.lines, (Lines{"next.Awake", "next.OnEnable", "last.Awake", "last.OnEnable"}));
}

// Here the object has already left the new scene when the builder returns, before the scene is
// woken. It must still get Awake and OnEnable, and get them just once.
TEST_F(SceneManagerTest, AnObjectKeptWhileTheSceneIsBuiltStillAwakes) {
    SceneManager::RegisterScene("Boot", 2, [this](Scene&) {
        GameObject* manager = GameObject::Create("Manager");
        manager->AddComponent<Recorder>(journal, "manager");
        SceneManager::DontDestroyOnLoad(manager);
    });
    SceneManager::LoadSceneNow("Boot");
    EXPECT_EQ(journal.lines, (Lines{"manager.Awake", "manager.OnEnable"}));
}

// The move happens during the update pass. "Mover" could be met a second time among the kept
// objects, and "Neighbour" could be skipped in the list it left; the counts of exactly 1 rule out
// both.
TEST_F(SceneManagerTest, AnObjectKeptDuringUpdateIsUpdatedOnceAndItsNeighbourToo) {
    GameObject::Create("Mover")->AddComponent<Scripted>(Scripted::Hooks{.update = [this](Scripted& self) {
        journal.Add("mover.Update");
        SceneManager::DontDestroyOnLoad(&self.gameObject());
    }});
    GameObject::Create("Neighbour")->AddComponent<Recorder>(journal, "neighbour");
    Runtime::Step(kFrame);
    EXPECT_EQ(journal.Count("mover.Update"), 1);
    EXPECT_EQ(journal.Count("neighbour.Update"), 1);
    EXPECT_EQ(journal.Count("neighbour.LateUpdate"), 1);
}

// Leaves something behind when it goes, as an effect spawned on destruction would.
Scripted::Hooks SpawnOnDestroy(enginetest::Journal& journal, std::string spawnName) {
    // The name is captured by value because the parameter is gone when the hook runs. The journal
    // is captured by reference, so it must outlive the object that carries the hook.
    return Scripted::Hooks{.onDestroy = [&journal, spawnName](Scripted&) {
        GameObject::Create(spawnName)->AddComponent<Recorder>(journal, spawnName);
    }};
}

// "debris" is born while "Menu" is being torn down. It wakes and is destroyed within the same
// load, so it neither leaks into "Match" nor goes without its OnDestroy. The keeper isn't
// destroyed by the load, so its own spawn comes only with the reset.
TEST_F(SceneManagerTest, ObjectsMadeWhileAnOldSceneIsTornDownGoWithIt) {
    SceneManager::LoadSceneNow("Menu");
    GameObject::Create("Spawner")->AddComponent<Scripted>(SpawnOnDestroy(journal, "debris"));
    GameObject* keeper = GameObject::Create("Keeper");
    keeper->AddComponent<Scripted>(SpawnOnDestroy(journal, "keptDebris"));
    SceneManager::DontDestroyOnLoad(keeper);
    SceneManager::LoadSceneNow("Match");
    EXPECT_EQ(ActiveName(), "Match");
    EXPECT_EQ(journal.Count("debris.Awake"), 1);
    EXPECT_EQ(journal.Count("debris.OnDestroy"), 1);
    EXPECT_EQ(GameObject::Find("debris"), nullptr);
    EXPECT_NE(GameObject::Find("Ball"), nullptr);
    EXPECT_NE(GameObject::Find("Keeper"), nullptr);

    // The reset ends the kept object too; what it leaves behind goes as well.
    Runtime::Reset();
    EXPECT_EQ(journal.Count("keptDebris.Awake"), 1);
    EXPECT_EQ(journal.Count("keptDebris.OnDestroy"), 1);
    EXPECT_EQ(SceneManager::GetActiveScene(), nullptr);
    EXPECT_EQ(SceneManager::sceneCount(), 0);
}

// Sets up one active object and an inactive one with a child, each carrying a Recorder, and the
// two top objects sharing the tag "Team". The child is never switched off itself; it is inactive
// only through its parent, so a search must look at the whole chain above an object.
class SceneSearch : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        visible = GameObject::Create("Player");
        visible->tag = "Team";
        visibleRecorder = visible->AddComponent<Recorder>(journal, "visible");
        hidden = GameObject::Create("Hidden");
        hidden->tag = "Team";
        hiddenRecorder = hidden->AddComponent<Recorder>(journal, "hidden");
        hidden->SetActive(false);
        underHidden = GameObject::Create("UnderHidden", &hidden->transform());
        underHidden->AddComponent<Recorder>(journal, "underHidden");
    }
    GameObject* visible = nullptr;
    GameObject* hidden = nullptr;
    GameObject* underHidden = nullptr;
    Recorder* visibleRecorder = nullptr;
    Recorder* hiddenRecorder = nullptr;
};

TEST_F(SceneSearch, FindSkipsInactiveObjects) {
    EXPECT_EQ(GameObject::Find("Player"), visible);
    EXPECT_EQ(GameObject::Find("Hidden"), nullptr);
    EXPECT_EQ(GameObject::Find("UnderHidden"), nullptr);
    EXPECT_EQ(GameObject::Find("Nobody"), nullptr);
    EXPECT_EQ(GameObject::FindWithTag("Team"), visible);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Team"), (std::vector<GameObject*>{visible}));
}

TEST_F(SceneSearch, FindObjectOfTypeSkipsInactiveUnlessAsked) {
    EXPECT_EQ(GameObject::FindObjectOfType<Recorder>(), visibleRecorder);
    EXPECT_EQ(GameObject::FindObjectsOfType<Recorder>().size(), 1u);
    // The three are "visible", "hidden" and "underHidden"; without the argument only the first
    // counts.
    EXPECT_EQ(GameObject::FindObjectsOfType<Recorder>(true).size(), 3u);
    visible->SetActive(false);
    EXPECT_EQ(GameObject::FindObjectOfType<Recorder>(), nullptr);
    EXPECT_EQ(GameObject::FindObjectOfType<Recorder>(true), visibleRecorder);
}

TEST_F(SceneSearch, SearchesSkipWhatIsBeingDestroyed) {
    // No step runs in this test, so the object still exists throughout and the searches have to go
    // by its pending mark.
    Destroy(visible);
    EXPECT_EQ(GameObject::Find("Player"), nullptr);
    EXPECT_EQ(GameObject::FindWithTag("Team"), nullptr);
    EXPECT_EQ(GameObject::FindObjectOfType<Recorder>(), nullptr);
    // Asking for inactive objects doesn't bring back pending ones, so the visible recorder is
    // passed over for the hidden one.
    EXPECT_EQ(GameObject::FindObjectOfType<Recorder>(true), hiddenRecorder);

    Destroy(hiddenRecorder); // a destroyed component is gone from searches at once
    EXPECT_EQ(hidden->GetComponent<Recorder>(), nullptr);
    // Of three recorders, one belongs to a pending object and one is pending itself, which leaves
    // "underHidden".
    EXPECT_EQ(GameObject::FindObjectsOfType<Recorder>(true).size(), 1u);
}

TEST_F(SceneSearch, SearchesSkipTheChildrenOfWhatIsBeingDestroyed) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", &parent->transform());
    auto* childRecorder = child->AddComponent<Recorder>(journal, "child");
    // With the player switched off, the child's recorder is the only active one, so a null result
    // later can only come from destroying its parent.
    visible->SetActive(false);
    ASSERT_EQ(GameObject::FindObjectOfType<Recorder>(), childRecorder);
    Destroy(parent);
    EXPECT_EQ(GameObject::Find("Child"), nullptr);
    EXPECT_EQ(GameObject::FindObjectOfType<Recorder>(), nullptr);
    const auto everything = GameObject::FindObjectsOfType<Recorder>(true);
    EXPECT_EQ(std::find(everything.begin(), everything.end(), childRecorder), everything.end());
}

// "Other" is created last, so parent and child have had their Update in the second frame when its
// hook calls Destroy. Neither gets a LateUpdate after that. The cleanup disables the whole tree
// before the first OnDestroy, so no OnDestroy sees a half-enabled tree.
TEST_F(EngineTest, DestroyWaitsForTheFrameEndAndTakesTheChildren) {
    GameObject* parent = GameObject::Create("Parent");
    parent->AddComponent<Recorder>(journal, "parent");
    GameObject* child = GameObject::Create("Child", &parent->transform());
    child->AddComponent<Recorder>(journal, "child");
    GameObject* other = GameObject::Create("Other");
    other->AddComponent<Scripted>(Scripted::Hooks{.update = [&](Scripted&) {
        if (Time::frameCount == 2) Destroy(parent);
    }});
    const Ref<GameObject> parentRef(parent), childRef(child);
    Runtime::Step(kFrame);
    journal.Clear();
    Runtime::Step(kFrame);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(journal.lines, (Lines{"parent.FixedUpdate", "child.FixedUpdate", "parent.Update", "child.Update",
                                    "parent.OnDisable", "child.OnDisable", "parent.OnDestroy", "child.OnDestroy"}));
    EXPECT_EQ(SceneManager::GetActiveScene()->GetRootGameObjects(), (std::vector<GameObject*>{other}));
}

TEST_F(EngineTest, DestroyBetweenFramesKeepsTheObjectUntilTheNextFrameEnds) {
    GameObject* object = GameObject::Create("Doomed");
    object->AddComponent<Recorder>(journal, "doomed");
    const Ref<GameObject> ref(object);
    Destroy(object);
    Destroy(object); // twice is the same as once
    // The cast picks the GameObject form, as a bare nullptr carries no type to choose by. A null
    // argument is accepted and does nothing.
    Destroy(static_cast<GameObject*>(nullptr));
    EXPECT_TRUE(ref);
    EXPECT_TRUE(object->destroyPending());
    Runtime::Step(kFrame);
    EXPECT_FALSE(ref);
    EXPECT_EQ(journal.Count("doomed.OnDestroy"), 1);
    // The object still exists during the next frame but is no longer updated, because it was
    // pending before the frame began.
    EXPECT_EQ(journal.Count("doomed.Update"), 0);
}

TEST_F(EngineTest, DestroyingAComponentLeavesItsObject) {
    GameObject* object = GameObject::Create("Object");
    auto* doomed = object->AddComponent<Recorder>(journal, "doomed");
    object->AddComponent<Recorder>(journal, "kept");
    const Ref<Component> doomedRef(doomed);
    Runtime::Step(kFrame);
    Destroy(doomed);
    Destroy(&object->transform()); // a transform goes only with its object
    // The doomed recorder still exists at this point, yet GetComponent already passes over it and
    // returns the next one.
    EXPECT_EQ(object->GetComponent<Recorder>()->label(), "kept");
    journal.Clear();
    Runtime::Step(kFrame);
    EXPECT_FALSE(doomedRef);
    EXPECT_EQ(journal.Count("doomed.OnDisable"), 1);
    EXPECT_EQ(journal.Count("doomed.OnDestroy"), 1);
    EXPECT_EQ(journal.Count("doomed.Update"), 0);
    EXPECT_EQ(journal.Count("kept.Update"), 1);
    EXPECT_EQ(object->components().size(), 2u); // the transform and "kept"
}

// Destroy(second) is called from inside the end-of-frame cleanup. The cleanup must also take
// requests that arrive while it runs, or "Second" would live on for another frame.
TEST_F(EngineTest, DestroyFromOnDestroyIsFinishedInTheSameFrame) {
    GameObject* second = GameObject::Create("Second");
    second->AddComponent<Recorder>(journal, "second");
    GameObject* first = GameObject::Create("First");
    first->AddComponent<Scripted>(Scripted::Hooks{.onDestroy = [&](Scripted&) { Destroy(second); }});
    const Ref<GameObject> secondRef(second);
    Destroy(first);
    Runtime::Step(kFrame);
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(journal.Count("second.OnDestroy"), 1);
}

// No step runs here. Awake and OnEnable come from AddComponent, which wakes a component at once on
// an active object outside a load; OnDisable and OnDestroy come before DestroyImmediate returns.
TEST_F(EngineTest, DestroyImmediateDoesNotWait) {
    GameObject* object = GameObject::Create("Object");
    object->AddComponent<Recorder>(journal, "object");
    const Ref<GameObject> ref(object);
    DestroyImmediate(object);
    EXPECT_FALSE(ref);
    EXPECT_EQ(journal.lines, (Lines{"object.Awake", "object.OnEnable", "object.OnDisable", "object.OnDestroy"}));
}

TEST_F(EngineTest, AnObjectThatNeverWokeGetsNoOnDestroy) {
    GameObject* object = GameObject::Create("Sleeper");
    // The object is switched off before the component is added, so Awake never runs. OnDisable and
    // OnDestroy answer earlier calls that didn't happen here, so the journal stays empty.
    object->SetActive(false);
    object->AddComponent<Recorder>(journal, "sleeper");
    Destroy(object);
    Runtime::Step(kFrame);
    EXPECT_TRUE(journal.lines.empty());
}

} // namespace
