/*
 * Checks that a finger held on the screen is withheld from the screens beneath while an advert
 * shows, and counts again once it closes.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/ads/Advertising.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneManager.h"
#include "game/frontend/FrontEnd.h"

namespace {

TEST(TouchToContinueTest, AFingerOnAShowingAdvertIsTheAdvertsAndNotTheScreensBeneath) {
    engine::Runtime::Reset();
    engine::Input::ResetState();
    engine::Advertising::Reset();
    engine::Platform::SetHeadless(false);
    engine::SceneManager::CreateScene("Loading");
    auto input = std::make_unique<engine::InputSystem>();
    engine::ScriptedInputSource finger;
    input->AddSource(&finger);
    engine::Runtime::AddSystem(input.get());
    engine::Advertising::Initialize("HOUSE");

    engine::Advertising::ShowInterstitial({});
    finger.BeginTouch(0, {640, 360});
    engine::Runtime::Step(1.0f / 60.0f);
    ASSERT_EQ(engine::Input::touchCount(), 1);
    EXPECT_FALSE(frontend::ScreenTouched());
    engine::Advertising::Close();
    // No step runs in between, so the same finger counts as soon as the advert is closed.
    EXPECT_TRUE(frontend::ScreenTouched());

    input->RemoveSource(&finger);
    // The runtime was given a raw pointer to the input system, so it lets go before the system is
    // destroyed.
    engine::Runtime::Reset();
    input.reset();
    engine::Advertising::Reset();
    engine::Platform::SetHeadless(std::nullopt);
}

} // namespace
