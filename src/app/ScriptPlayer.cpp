#include "app/ScriptPlayer.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/scene/GameObject.h"
#include "engine/ui/FindWidget.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widget.h"

namespace app {

namespace {

const std::map<std::string, engine::KeyCode>& KeyNames() {
    static const std::map<std::string, engine::KeyCode> names{
        {"Escape", engine::KeyCode::Escape},   {"Return", engine::KeyCode::Return},
        {"Enter", engine::KeyCode::KeypadEnter}, {"Space", engine::KeyCode::Space},
        {"Up", engine::KeyCode::UpArrow},      {"Down", engine::KeyCode::DownArrow},
        {"Left", engine::KeyCode::LeftArrow},  {"Right", engine::KeyCode::RightArrow},
        {"Tab", engine::KeyCode::Tab}};
    return names;
}

bool WholeNumber(const std::string& word, long min, long max, long& out) {
    try {
        std::size_t used = 0;
        out = std::stol(word, &used);
        return used == word.size() && out >= min && out <= max;
    } catch (...) {
        return false;
    }
}

// The shown widget with that id, searched over every live object.
engine::ui::Widget* ShownWidget(const std::string& id) {
    for (engine::ui::Widget* widget : engine::GameObject::FindObjectsOfType<engine::ui::Widget>())
        if (engine::ui::IdMatches(widget->id, id) && widget->IsShown()) return widget;
    return nullptr;
}

} // namespace

std::optional<ScriptPlayer> ScriptPlayer::Load(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read the script " + path;
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path, error);
}

std::optional<ScriptPlayer> ScriptPlayer::Parse(const std::string& text, const std::string& label, std::string& error) {
    ScriptPlayer player;
    player._label = label;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::istringstream words(line);
        Command command;
        command.line = number;
        if (!(words >> command.verb) || command.verb[0] == '#') continue;
        for (std::string word; words >> word;) command.words.push_back(word);
        const auto bad = [&](const std::string& problem) {
            error = label + ":" + std::to_string(number) + ": " + problem;
            return std::nullopt;
        };
        const std::size_t n = command.words.size();
        long value = 0;
        if (command.verb == "press" || command.verb == "expect" || command.verb == "capture") {
            if (n != 1) return bad(command.verb + " needs one word");
        } else if (command.verb == "key") {
            if (n != 1 || !KeyNames().contains(command.words[0]))
                return bad("key needs one of Escape, Return, Enter, Space, Up, Down, Left, Right, Tab");
        } else if (command.verb == "tap") {
            long y = 0;
            if (n != 2 || !WholeNumber(command.words[0], 0, 100000, value) || !WholeNumber(command.words[1], 0, 100000, y))
                return bad("tap needs two whole numbers, x and y in pixels");
        } else if (command.verb == "frames") {
            if (n != 1 || !WholeNumber(command.words[0], 1, 1000000, value))
                return bad("frames needs a whole number from 1 to 1000000");
        } else {
            return bad("no command '" + command.verb + "' (press, key, tap, frames, capture, expect)");
        }
        player._commands.push_back(std::move(command));
    }
    return player;
}

std::optional<int> ScriptPlayer::Fail(const Command& command, const std::string& problem) const {
    std::fprintf(stderr, "brennicup: %s:%d: %s\n", _label.c_str(), command.line, problem.c_str());
    return kScriptFailed;
}

std::optional<int> ScriptPlayer::AfterFrame(engine::Vec2 screen, const Capture& capture) {
    if (_waitFrames > 0 && --_waitFrames > 0) return std::nullopt;
    while (_next < _commands.size()) {
        const Command& command = _commands[_next++];
        const std::string& word = command.words.empty() ? command.verb : command.words[0];
        if (command.verb == "press") {
            engine::ui::Widget* widget = ShownWidget(word);
            if (!widget || !widget->Rect()) return Fail(command, "no widget '" + word + "' is shown");
            const engine::Vec2 centre = widget->Rect()->ScreenRect().Centre();
            // The input system counts from the bottom-left corner.
            _source.SetMousePosition({centre.x, screen.y - centre.y});
            _source.HoldMouseButton(0);
            _source.ReleaseMouseButton(0);
            _waitFrames = kFramesAfterPress;
            return std::nullopt;
        }
        if (command.verb == "tap") {
            _source.SetMousePosition({std::stof(command.words[0]), screen.y - std::stof(command.words[1])});
            _source.HoldMouseButton(0);
            _source.ReleaseMouseButton(0);
            _waitFrames = kFramesAfterPress;
            return std::nullopt;
        }
        if (command.verb == "key") {
            _source.TapKey(KeyNames().at(word));
            _waitFrames = kFramesAfterPress;
            return std::nullopt;
        }
        if (command.verb == "frames") {
            _waitFrames = std::stoi(word);
            return std::nullopt;
        }
        if (command.verb == "capture") {
            std::string error;
            if (!capture(word, error)) return Fail(command, error);
            continue;
        }
        if (command.verb == "expect") {
            if (!ShownWidget(word)) return Fail(command, "expected widget '" + word + "' is not shown");
            continue;
        }
    }
    return 0;
}

} // namespace app
