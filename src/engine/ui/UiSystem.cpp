/*
 * Turns a frame's mouse and menu-button input into widget presses, slider values and focus moves.
 * SampleInput lays out the canvases, runs the pointer before the navigation, and lays out again if
 * either acted. Hit tests and cancel walk the shown widgets backwards, so the one drawn last is
 * met first. The held and the focused widget carry over between frames, and each is tested for
 * usability again before it is pressed.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Navigation.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace engine::ui {

namespace {

UiSystem*& CurrentSystem() {
    static UiSystem* current = nullptr;
    return current;
}

// Also the filter for hit tests: a shown widget of another kind lying over a button does not block
// the click.
bool Clickable(const Widget* w) {
    return dynamic_cast<const Button*>(w) || dynamic_cast<const Toggle*>(w) || dynamic_cast<const Slider*>(w);
}

Rect RectOf(const Widget& w) {
    const RectTransform* t = w.Rect();
    return t ? t->ScreenRect() : Rect{};
}

// The object under a canvas that holds the widget: the screen (menu) it belongs to.
const GameObject* ScreenOf(const Widget& w) {
    // Stops just below the nearest canvas: for canvas > menu > row > button it gives menu. With no
    // canvas above, it gives the root object.
    const Transform* t = &w.transform();
    while (t->parent() && !t->parent()->gameObject().GetComponent<Canvas>()) t = t->parent();
    return &t->gameObject();
}

std::vector<Widget*> Focusable() {
    std::vector<Widget*> widgets = Layout::ShownWidgets();
    // Erasing keeps the order of the rest, so back() is still the focusable widget drawn last,
    // which MoveFocus relies on.
    std::erase_if(widgets, [](Widget* w) { return !w->focusable || !w->IsUsable(); });
    return widgets;
}

} // namespace

UiSystem::UiSystem() { CurrentSystem() = this; }

UiSystem::~UiSystem() {
    Runtime::RemoveSystem(this);
    // A system built later may have taken the slot, and destroying the older one must not clear
    // it.
    if (CurrentSystem() == this) CurrentSystem() = nullptr;
}

UiSystem* UiSystem::Current() { return CurrentSystem(); }

void UiSystem::SetScreenSize(float width, float height) {
    Screen::SetSize(static_cast<int>(std::lround(width)), static_cast<int>(std::lround(height)));
}

void UiSystem::SampleInput() {
    const Vec2 screen = ScreenSize();
    Layout::ApplyToCanvases(screen.x, screen.y);
    // Kept in two variables because calling both inside one || would skip the navigation whenever
    // the pointer acted.
    const bool pointerActed = HandlePointer();
    const bool navigationActed = HandleNavigation();
    // Again after a press, a slider's move or a focus change, so whatever it built or showed has its
    // place before anything reads it; a frame without one keeps the layout it has.
    if (pointerActed || navigationActed) Layout::ApplyToCanvases(screen.x, screen.y);
}

Widget* UiSystem::WidgetAt(Vec2 point) {
    Layout::CollectShownWidgets(_shown);
    for (auto it = _shown.rbegin(); it != _shown.rend(); ++it)
        if (Clickable(*it) && (*it)->IsUsable() && RectOf(**it).Contains(point)) return *it;
    return nullptr;
}

bool UiSystem::HandlePointer() {
    const Vec3 mouse = Input::mousePosition();
    // The input system counts from the bottom-left corner; the ui from the top-left.
    const Vec2 point{mouse.x, ScreenSize().y - mouse.y};
    // A press on empty space stores null, so dragging onto a button and releasing there is no
    // click.
    if (Input::GetMouseButtonDown(0)) _pressed = WidgetAt(point);
    Widget* pressed = _pressed.Get();
    if (!pressed) return false;
    // A widget disabled or hidden while held loses the press for good, even if it is usable again
    // before the release.
    if (!pressed->IsUsable()) {
        _pressed.Reset();
        return false;
    }
    bool acted = false;
    if (auto* slider = dynamic_cast<Slider*>(pressed)) {
        const Rect r = RectOf(*slider);
        if (r.width > 0) {
            // With the slider at x 100 and 200 wide, a pointer at 150 gives 0.25; at 350 the 1.25
            // is clamped to 1.
            slider->SetNormalizedValue(std::clamp((point.x - r.x) / r.width, 0.0f, 1.0f));
            acted = true;
        }
    }
    // The second test ends the hold even if no frame reported the button going up.
    if (Input::GetMouseButtonUp(0) || !Input::GetMouseButton(0)) {
        _pressed.Reset();
        if (!dynamic_cast<Slider*>(pressed) && WidgetAt(point) == pressed) {
            pressed->Press();
            acted = true;
        }
    }
    return acted;
}

bool UiSystem::HandleNavigation() {
    bool acted = false;
    if (Input::GetButtonDown(InputMapping::kUiUp)) acted |= MoveFocus({0, -1});
    if (Input::GetButtonDown(InputMapping::kUiDown)) acted |= MoveFocus({0, 1});
    if (Input::GetButtonDown(InputMapping::kUiLeft)) acted |= MoveFocus({-1, 0});
    if (Input::GetButtonDown(InputMapping::kUiRight)) acted |= MoveFocus({1, 0});
    if (Input::GetButtonDown(InputMapping::kUiSubmit))
        if (Widget* focused = _focused.Get(); focused && focused->IsUsable()) {
            // Only while it is on screen: a canvas that hides the others may have come up over it.
            Layout::CollectShownWidgets(_shown);
            if (std::find(_shown.begin(), _shown.end(), focused) != _shown.end()) {
                focused->Press();
                acted = true;
            }
        }
    if (Input::GetButtonDown(InputMapping::kUiCancel)) {
        Layout::CollectShownWidgets(_shown);
        // Stops after one press, so a single cancel cannot close several stacked screens.
        for (auto it = _shown.rbegin(); it != _shown.rend(); ++it)
            if ((*it)->cancel && (*it)->IsUsable()) {
                (*it)->Press();
                acted = true;
                break;
            }
    }
    return acted;
}

bool UiSystem::MoveFocus(Vec2 direction) {
    const std::vector<Widget*> candidates = Focusable();
    if (candidates.empty()) return false;
    Widget* focused = _focused.Get();
    if (!focused || std::find(candidates.begin(), candidates.end(), focused) == candidates.end()) {
        // The focus shows up on the first widget of the screen drawn last.
        const GameObject* top = ScreenOf(*candidates.back());
        _focused = *std::find_if(candidates.begin(), candidates.end(), [top](Widget* w) { return ScreenOf(*w) == top; });
        return true;
    }
    // Up and down fall through, so the focus can still leave a slider.
    if (auto* slider = dynamic_cast<Slider*>(focused); slider && direction.y == 0) {
        slider->Step(direction.x > 0 ? 1 : -1);
        return true;
    }
    std::vector<Rect> rects;
    for (Widget* w : candidates) rects.push_back(RectOf(*w));
    // The rects share the candidates' order, so the result indexes both; a negative one leaves the
    // focus where it was.
    const int next = NearestInDirection(RectOf(*focused), rects, direction);
    if (next < 0) return false;
    _focused = candidates[static_cast<std::size_t>(next)];
    return true;
}

} // namespace engine::ui
