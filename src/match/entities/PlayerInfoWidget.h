#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

// What a player needs of the small labels above its head (control marker, direction arrow, recovery
// meter, name): a root object the states show and hide, and a text the name label is set up with.
// The labels' own drawing and behaviour build on this.
class PlayerInfoWidget : public engine::Component {
public:
    engine::GameObject* Root() const { return _root; }
    void SetRoot(engine::GameObject* root) { _root = root; }

    // Sets the label up with its text; labels without text ignore it.
    virtual void Init(const std::string& text) { _text = text; }
    const std::string& Text() const { return _text; }

    // How much of the label's meter is still filled, 0 to 1 (the recovery meter of a fallen player
    // empties as he gets his breath back); labels without a meter ignore it.
    float MeterFill() const { return _meterFill; }
    void SetMeterFill(float fill) { _meterFill = fill; }

    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }

protected:
    void SetText(const std::string& text) {
        if (_text != text) _text = text; // unchanged text costs nothing, as labels refresh every frame
    }

    // Without a root of its own the widget shows and hides its object.
    void SetShown(bool shown) {
        engine::GameObject* target = _root ? _root : &gameObject();
        target->SetActive(shown);
    }

private:
    engine::GameObject* _root = nullptr;
    std::string _text;
    float _meterFill = 1.0f;
};
