// The small services beside the frame loop: the log, layer names, type names and the wall clock.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>

#include "EngineTestSupport.h"
#include "engine/core/Clock.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

using namespace engine;
using enginetest::LogCapture;

namespace infield {
// Exercises four services behind static functions by setting them up, calling them and comparing
// exact results. The log sink, the layer names and the clock source outlive the test that changes
// them, so each change is undone: LogCapture when it leaves scope, the standard error test by
// hand, LayerNames in TearDown, and the clock test by setting an empty source. The empty types in
// the named namespaces serve only as input for ShortTypeName.
struct WaitMainState {};
} // namespace infield
namespace outer::inner {
struct Holder {
    struct Nested {};
};
template <typename T>
struct Box {};
} // namespace outer::inner

namespace {

TEST(DebugLog, TheSinkHearsMessagesAndWarningsApart) {
    LogCapture log;
    Debug::Log("kick-off");
    Debug::LogWarning("offside");
    // Stops the test on a wrong count, because the indexing below would read past the end of a
    // shorter list.
    ASSERT_EQ(log.entries.size(), 2u);
    EXPECT_EQ(log.entries[0], std::make_pair(LogKind::Message, std::string("kick-off")));
    EXPECT_EQ(log.entries[1], std::make_pair(LogKind::Warning, std::string("offside")));
}

TEST(DebugLog, ANestedSinkHandsBackToTheOuterOne) {
    LogCapture outer;
    {
        // The inner capture takes the message alone, and the end of its block has to put the outer
        // sink back before the next message.
        LogCapture inner;
        Debug::Log("inner");
        EXPECT_EQ(inner.entries.size(), 1u);
    }
    Debug::Log("outer");
    ASSERT_EQ(outer.entries.size(), 1u);
    EXPECT_EQ(outer.entries[0].second, "outer");
}

TEST(DebugLog, WithoutASinkItWritesToStandardError) {
    // SetSink returns the sink it replaces, which is kept so that it can be reinstalled below.
    const Debug::Sink previous = Debug::SetSink({});
    ::testing::internal::CaptureStderr();
    Debug::Log("plain");
    Debug::LogWarning("careful");
    const std::string written = ::testing::internal::GetCapturedStderr();
    Debug::SetSink(previous);
    EXPECT_EQ(written, "plain\nwarning: careful\n");
}

TEST(ShortTypeName, DropsNamespacesAndEnclosingClasses) {
    EXPECT_EQ(ShortTypeName<infield::WaitMainState>(), "WaitMainState");
    EXPECT_EQ(ShortTypeName<outer::inner::Holder::Nested>(), "Nested");
    // Only the outer name is shortened. Cutting at the last "::" of the whole string would leave
    // "WaitMainState>".
    EXPECT_EQ(ShortTypeName<outer::inner::Box<infield::WaitMainState>>(), "Box<infield::WaitMainState>");
    EXPECT_EQ(ShortTypeName<int>(), "int");
    EXPECT_EQ(ShortTypeName(typeid(infield::WaitMainState)), ShortTypeName(std::type_index(typeid(infield::WaitMainState))));
}

class LayerNames : public ::testing::Test {
protected:
    // An empty name makes a layer unnamed again, so names given in one test are not found in the
    // next.
    void TearDown() override {
        LayerMask::SetLayerName(8, "");
        LayerMask::SetLayerName(9, "");
    }
};

TEST_F(LayerNames, BuiltInLayersAreNamed) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1); // unnamed layers are not found by an empty name
    EXPECT_EQ(LayerMask::LayerToName(5), "UI");
    EXPECT_EQ(LayerMask::LayerToName(-1), "");
    EXPECT_EQ(LayerMask::LayerToName(32), "");
}

TEST_F(LayerNames, NamedLayersMakeMasks) {
    LayerMask::SetLayerName(8, "Ball");
    LayerMask::SetLayerName(9, "Player");
    LayerMask::SetLayerName(40, "Ignored"); // out of range: nothing changes
    EXPECT_EQ(LayerMask::NameToLayer("Ball"), 8);
    EXPECT_EQ(LayerMask::NameToLayer("Ignored"), -1);
    // Each layer sets the bit of its own number: 256 | 512 = 768.
    EXPECT_EQ(LayerMask::GetMask({"Ball", "Player"}), (1u << 8) | (1u << 9));
    // An unknown name adds no bit. Its lookup result of -1 must not be used as a shift count.
    EXPECT_EQ(LayerMask::GetMask({"Ball", "Unknown"}), 1u << 8);
    EXPECT_EQ(LayerMask::GetMask({}), 0u);
}

TEST(WallClock, AnInstalledSourceIsWhatTheGameReads) {
    const auto fixed = std::chrono::system_clock::time_point(std::chrono::hours(24 * 365 * 30));
    Clock::SetSource([fixed] { return fixed; });
    EXPECT_EQ(Clock::Now(), fixed);
    EXPECT_EQ(Clock::Now(), fixed);
    // Without this the frozen time would stay installed for later tests.
    Clock::SetSource({});
}

} // namespace
