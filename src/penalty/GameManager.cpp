/*
 * Runs the shoot-out as alternating turns. Update picks the side from the parity of `vurusCount`;
 * the turn casts a ray through a screen point to find the target, and a coroutine raises the
 * launch event after a short wind-up. `_run` is cleared for the kick and set again at the end of
 * Reset, so no turn starts while the ball is in flight. Goals arrive through the goal trigger and
 * are credited by `siraKimde`. Once the shoot-out is over, ShowResult runs every frame instead.
 */
#include "penalty/GameManager.h"

#include <cstdio>
#include <string>

#include "common/ResultPicture.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "penalty/Ball.h"
#include "penalty/Goal.h"
#include "penalty/GoalKeeper.h"
#include "penalty/GoalKeeperFSM.h"
#include "penalty/GoalTrigger.h"
#include "penalty/KickerShirt.h"
#include "penalty/RPGMovement.h"
#include "penalty/goalkeeper/IdleMainState.h"
#include "scenes/GameLayers.h"
#include "scenes/PenaltySceneLayout.h"

namespace L = PenaltySceneLayout;
using engine::Vec2;
using engine::Vec3;

namespace penalty {

namespace {

constexpr float kStartDelay = 1.0f;
constexpr float kComputerDelay = 3.0f;
constexpr float kFreezeDelay = 3.0f;
constexpr float kKickWindUp = 0.2f;
// Reset waits this long and then kBeforeNextKick, so 5 + 1 = 6 seconds pass before another turn
// can begin.
constexpr float kShotInFlight = 5.0f;
constexpr float kBeforeNextKick = 1.0f;
constexpr float kMinDiveSpeed = 1.0f, kMaxDiveSpeed = 3.5f;
// A touch this close to the left or right of the screen (pixels) aims a little further out.
constexpr float kLeftEdge = 500.0f, kRightEdge = 999.0f, kEdgeShift = 10.0f;
// The computer aims within this share of the screen round its middle.
constexpr float kComputerAimLow = 0.4f, kComputerAimHigh = 0.6f;
// A computer aim this near x = 2 m moves by up to a metre or two; then every aim moves 2 m aside.
constexpr float kNudgeLow = 1.8f, kNudgeHigh = 2.2f, kSideStep = 2.0f;

std::string Number(int value) { return std::to_string(value); }

} // namespace

void GameManager::Start() {
    // ShowResult freezes time and the start delay counts scaled time, so a shoot-out begun at
    // scale 0 would never get going.
    engine::Time::timeScale = 1.0f;
    if (_ball && _goalKeeper)
        _ball->OnBallLaunched.Add<&GoalKeeper::Instance_OnBallLaunched>(_goalKeeper);
    if (_goal && _goal->GoalTrigger) _goal->GoalTrigger->OnCollidedWithBall.Add<&GameManager::HandleGoal>(this);
    if (_ball) {
        OnBallLaunch.Add<&Ball::Instance_OnBallLaunch>(_ball);
        // Reset returns the ball to this pose after a kick.
        _ballInitPos = _ball->transform().position();
        _ballInitRot = _ball->transform().rotation();
    }
    winsText.text = Number(StoredWins());
    PlayKicker("rest");
    // One draw chooses the kicking orders of both sides, so they come from the same set; a value
    // other than 1 or 2 means the third.
    const int set = engine::Random::Range(1, 4);
    secilen1 = set == 2 ? olasilikEv2 : set == 1 ? olasilikEv1 : olasilikEv3;
    secilen2 = set == 2 ? olasilikRakip2 : set == 1 ? olasilikRakip1 : olasilikRakip3;
    // Stored before the first turn because WearShirt looks the colours up by these keys.
    engine::PlayerPrefs::SetString(VisitKey, "Red");
    engine::PlayerPrefs::SetString(LocalKey, "Blue");
    shader1 = FlagShader;
}

int GameManager::StoredWins() { return engine::PlayerPrefs::GetInt(WinsKey); }

void GameManager::Update() {
    // Unscaled time keeps this advancing after ShowResult has set the time scale to 0.
    ps1.Advance(engine::Time::unscaledDeltaTime);
    if (zaman < kStartDelay) {
        zaman += engine::Time::deltaTime;
        return;
    }
    // Also holds back the result: the last shot can still score until Reset has finished.
    if (!_run) return;
    char counter[16];
    std::snprintf(counter, sizeof counter, " %d", vurusCount);
    if (totalText.text != counter) totalText.text = counter;
    if (IsOver()) {
        ShowResult();
        return;
    }
    // An odd count is the user's turn. Both turns raise the count by one even when the aim finds
    // no target, so the sides keep alternating.
    if (vurusCount % 2 == 1)
        UserTurn();
    else
        ComputerTurn();
}

void GameManager::ShowResult() {
    zamanSon += engine::Time::deltaTime;
    // The scene plays on for three seconds before it freezes; the result objects below are shown
    // from the first frame.
    if (zamanSon >= kFreezeDelay) engine::Time::timeScale = 0.0f;
    if (_score < _score2) {
        lost.SetActive(true);
    } else if (_score > _score2) {
        ps1.Play();
        // This method runs every frame, so the flag is cleared at once to count the win a single
        // time.
        if (toplamWinsBool) {
            toplamWinsBool = false;
            engine::PlayerPrefs::SetInt(WinsKey, StoredWins() + 1);
            // The total on screen includes the win just recorded.
            winsText.text = Number(StoredWins());
        }
        win.SetActive(true);
    } else {
        draw.SetActive(true);
    }
    home1.SetActive(true);
    share1.SetActive(true);
}

// Moves a point near either side further out and raises a low one to half the screen height. On a
// screen 1080 high, (400, 200) becomes (390, 540) and (1200, 700) becomes (1210, 700).
Vec2 GameManager::AdjustedTouchPoint(Vec2 pointer, int screenWidth, int screenHeight) {
    if (pointer.x < kLeftEdge) pointer.x -= kEdgeShift;
    else if (pointer.x > kRightEdge) pointer.x += kEdgeShift;
    // The integer division drops the half pixel: a height of 721 gives 360.
    const float half = static_cast<float>(screenHeight / 2);
    if (pointer.y < half) pointer.y = half;
    return pointer;
}

// Writes `target` only when it returns true; without a main camera or a hit the caller's value
// stays untouched.
bool GameManager::AimThrough(Vec2 screenPoint, Vec3& target) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    const engine::Ray ray = camera->ScreenPointToRay(screenPoint);
    engine::RaycastHit hit;
    // The mask limits the ray to the aim layer, so the ball, keeper or other scenery on other
    // layers cannot stop it. Collide lets it hit trigger colliders too.
    if (!engine::Physics::Raycast(ray.origin, ray.direction, hit, engine::Mathf::Infinity, 1u << GameLayers::PenaltyAim,
                                  engine::QueryTriggerInteraction::Collide))
        return false;
    target = hit.point;
    return true;
}

void GameManager::UserTurn() {
    WearShirt(LocalKey, secilen1, oyuncuNumaraCounter);
    ShowFlagOf(UserTeamKey);
    ok.SetActive(true);
    okRakip.SetActive(false);
    if (!engine::Input::GetMouseButtonDown(0)) return;
    siraKimde = 1;
    // Counted before the aim is known, so a press that finds no target still uses up the kick.
    // `_run` then stays true and the computer's turn follows on the next frame.
    vurusCount += 1;
    const Vec3 pointer = engine::Input::mousePosition();
    const Vec2 point = AdjustedTouchPoint({pointer.x, pointer.y}, engine::Screen::width(), engine::Screen::height());
    Vec3 target;
    if (AimThrough(point, target)) {
        _run = false;
        // Has to be set before the coroutine starts, which invokes it after the wind-up.
        tempBallLaunch = OnBallLaunch;
        if (tempBallLaunch.HasListeners()) StartCoroutine(topaVur(target));
        // Needed whenever `_run` has been cleared, even if nothing listens for the launch: Reset
        // sets it back to true, and without that no further turn would come.
        StartCoroutine(Reset());
    }
    oyuncuNumaraCounter += 1;
}

void GameManager::ComputerTurn() {
    WearShirt(VisitKey, secilen2, oyuncuNumaraCounter2);
    if (ps) ps->SetActive(true);
    // Adds up over the frames of this turn and is zeroed after the kick, so the computer waits
    // about three seconds each time.
    zamanRakip += engine::Time::deltaTime;
    if (zamanRakip < kComputerDelay) return;
    ShowFlagOf(ComputerTeamKey);
    ok.SetActive(false);
    okRakip.SetActive(true);
    siraKimde = 0;
    vurusCount += 1;
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    Vec2 point{engine::Random::Range(kComputerAimLow, kComputerAimHigh) * width,
               engine::Random::Range(kComputerAimLow, kComputerAimHigh) * height};
    // Raises aims below mid-height: a draw of 0.45 becomes 0.5, so the computer's aims end up
    // between 50 and 60 percent of the height.
    if (point.y < height / 2.0f) point.y = height / 2.0f;
    Vec3 target;
    if (AimThrough(point, target)) {
        _run = false;
        tempBallLaunch = OnBallLaunch;
        if (tempBallLaunch.HasListeners()) StartCoroutine(topaVur2(target));
        StartCoroutine(Reset());
    }
    zamanRakip = 0.0f;
    oyuncuNumaraCounter2 += 1;
}

const std::vector<std::string>* GameManager::ShirtsOfColour(const std::string& colour) const {
    if (colour == "Blue") return &maviler;
    if (colour == "Yellow") return &sarilar;
    if (colour == "Red") return &kirmizilar;
    if (colour == "Green") return &yesiller;
    return nullptr;
}

void GameManager::WearShirt(const std::string& colourKey, const KickerOrders::Order& order, int kicksTaken) {
    // An unknown colour, or a list too short for the entry, leaves the shirt as it was.
    const std::vector<std::string>* shirts = ShirtsOfColour(engine::PlayerPrefs::GetString(colourKey));
    const int entry = KickerOrders::EntryFor(order, kicksTaken);
    if (!psRenderer || !shirts || entry < 0 || entry >= static_cast<int>(shirts->size())) return;
    const std::string& texture = (*shirts)[static_cast<std::size_t>(entry)];
    if (psRenderer->mainTexture != texture) psRenderer->mainTexture = texture;
}

void GameManager::ShowFlagOf(const char* teamKey) {
    const std::string country = engine::PlayerPrefs::GetString(teamKey);
    // The user's turn calls this every frame, so the work is skipped while the country is
    // unchanged and a texture is set.
    if (country == rend.country && !rend.texture.empty()) return;
    rend.country = country;
    rend.texture = FlagsFolder + country;
    rend.shader = shader1;
    if (flagBoardPicture) flagBoardPicture->sprite = rend.texture;
}

void GameManager::PlayKicker(const char* animation) {
    if (!ps) return;
    if (engine::Animator* animator = ps->GetComponent<engine::Animator>()) animator->Play(animation);
}

void GameManager::FaceGoalKeeper() {
    if (!ps || !_goalKeeper) return;
    engine::Transform& kicker = ps->transform();
    Vec3 keeper = _goalKeeper->transform().position();
    // Levelling the point with the kicker makes LookAt turn it sideways without tilting it.
    keeper.y = kicker.position().y;
    if (engine::Vector3::Distance(keeper, kicker.position()) > 1e-3f) kicker.LookAt(keeper);
}

engine::Routine GameManager::topaVur(Vec3 target) {
    FaceGoalKeeper();
    // Keeps the aimed x and y but moves the depth to the goal line, so the computed flight ends
    // there wherever the ray hit.
    target.z = L::GoalLineZ;
    PlayKicker(engine::Random::Range(1, 3) == 1 ? "pass" : "shoot");
    co_await engine::WaitForSeconds{kKickWindUp};
    tempBallLaunch.Invoke(_ballKickForce, target);
}

engine::Routine GameManager::topaVur2(Vec3 target) {
    FaceGoalKeeper();
    const int nudge = engine::Random::Range(-1, 3);
    // The nudge comes before the side step. An x of 2.0 with a nudge of 1 becomes 3.0, and then
    // 5.0 for "pass" or 1.0 for "shoot".
    if (target.x > kNudgeLow && target.x < kNudgeHigh) target.x += static_cast<float>(nudge);
    target.z = L::GoalLineZ;
    if (engine::Random::Range(1, 3) == 1) {
        PlayKicker("pass");
        target.x += kSideStep;
    } else {
        PlayKicker("shoot");
        target.x -= kSideStep;
    }
    co_await engine::WaitForSeconds{kKickWindUp};
    tempBallLaunch.Invoke(_ballKickForce, target);
}

// Waits out the shot, puts ball and keeper back, waits again and reopens play. The ball is stopped
// twice, before it is moved and again once it is reactivated.
engine::Routine GameManager::Reset() {
    co_await engine::WaitForSeconds{kShotInFlight};
    if (_ball) {
        _ball->Stop();
        _ball->transform().SetPosition(_ballInitPos);
        _ball->transform().SetRotation(_ballInitRot);
        _ball->gameObject().SetActive(false);
    }
    if (_goalKeeper) {
        // The change to idle is skipped while the state machine has no current state.
        if (_goalKeeper->FSM && _goalKeeper->FSM->CurrentState()) _goalKeeper->FSM->ChangeState<IdleMainState>();
        _goalKeeper->transform().SetPosition(L::KeeperSpot);
        if (_goalKeeper->RPGMovement) _goalKeeper->RPGMovement->Reset();
        // Drawn anew after each kick, so the keeper's dive speed varies from shot to shot.
        _goalKeeper->_diveSpeed = engine::Random::Range(kMinDiveSpeed, kMaxDiveSpeed);
    }
    co_await engine::WaitForSeconds{kBeforeNextKick};
    _run = true;
    if (_ball) {
        _ball->gameObject().SetActive(true);
        _ball->Stop();
    }
    if (_goal && _goal->GoalTrigger) _goal->GoalTrigger->gameObject().SetActive(true);
    totalSayi += 1;
}

// Credits the side that kicked last. Both turns set `siraKimde` before the launch, 1 for the user
// and 0 for the computer; another value scores nothing.
void GameManager::HandleGoal() {
    if (siraKimde == 1) {
        _score += 1;
        _scoreText.text = Number(_score);
    } else if (siraKimde == 0) {
        _score2 += 1;
        _scoreText2.text = Number(_score2);
    }
}

// Tries the home scene first and then the fallback. If neither is registered, the index stays -1
// and the result screen remains, with its time scale unchanged.
void GameManager::home() {
    int index = -1;
    if (engine::SceneManager::HasScene(HomeSceneIndex)) index = HomeSceneIndex;
    else if (engine::SceneManager::HasScene(FallbackHomeSceneIndex)) index = FallbackHomeSceneIndex;
    if (index < 0) {
        engine::Debug::Log("Shoot-out: no home screen in this build (scene 3 or 4); staying on the result");
        return;
    }
    // ShowResult may have frozen time, and the next scene would otherwise start at scale 0.
    engine::Time::timeScale = 1.0f;
    engine::SceneManager::LoadScene(index);
}

void GameManager::screenShot() { ResultPicture::CaptureAndShare(); }

} // namespace penalty
