/*
 * Turns a text script into checked commands and plays them between frames. Load reads the file and
 * hands it to Parse, which refuses the whole script at its first bad line, so AfterFrame can index
 * and convert words without checking again. AfterFrame first serves whatever wait is running, then
 * carries out commands until one needs frames to pass, fails or is the last. Its counters and the
 * _next index carry the state from one frame to the following one.
 */
#include "app/ScriptPlayer.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/ui/FindWidget.h"
#include "engine/ui/Layout.h"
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

// True only when the whole word is a number within min and max, both included. For "12x" stol
// stops after 2 of 3 characters, so the word is refused; text without a number, or one too large
// for a long, throws and is refused as well. After a refusal `out` may still have been changed.
bool WholeNumber(const std::string& word, long min, long max, long& out) {
    try {
        std::size_t used = 0;
        out = std::stol(word, &used);
        return used == word.size() && out >= min && out <= max;
    } catch (...) {
        return false;
    }
}

// The shown widget with that id, the topmost when several match: the same widgets, in the same
// drawing order, that the painter draws and a tap can reach. The list is kept between calls, since an
// `until` asks every frame.
engine::ui::Widget* ShownWidget(const std::string& id) {
    // One list serves every call, so this is for a single thread, and a returned widget is meant
    // to be used at once, not kept for a later frame.
    static std::vector<engine::ui::Widget*> shown;
    engine::ui::Layout::CollectShownWidgets(shown);
    for (auto it = shown.rbegin(); it != shown.rend(); ++it)
        if (engine::ui::IdMatches((*it)->id, id)) return *it;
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
    // Each verb with the words it takes and what they must be.
    struct Rule {
        // The verb as written in the script. The usage text is the whole message for any misuse,
        // be it a wrong word count or a bad value.
        const char* name;
        Verb verb;
        std::size_t words;
        const char* usage;
    };
    static constexpr Rule kRules[] = {
        {"press", Verb::Press, 1, "press needs one widget id"},
        {"key", Verb::Key, 1, "key needs one of Escape, Return, Enter, Space, Up, Down, Left, Right, Tab"},
        {"tap", Verb::Tap, 2, "tap needs two whole numbers, x and y in pixels"},
        {"frames", Verb::Frames, 1, "frames needs a whole number from 1 to 1000000"},
        {"capture", Verb::Capture, 1, "capture needs one file name"},
        {"expect", Verb::Expect, 1, "expect needs one widget id"},
        {"skip", Verb::Skip, 1, "skip needs a whole number from 1 to 1000000"},
        {"until", Verb::Until, 2, "until needs a widget id and a whole number of frames from 1 to 1000000"},
    };
    ScriptPlayer player;
    player._label = label;
    std::istringstream lines(text);
    std::string line;
    // Counts blank and comment lines too, so a message names the line an editor shows.
    for (int number = 1; std::getline(lines, line); ++number) {
        std::istringstream words(line);
        std::string name;
        // Reading by words also drops a carriage return at the line's end. A # starts a comment
        // only as the first character of the first word; after a command it counts as one more
        // word and the line is refused.
        if (!(words >> name) || name[0] == '#') continue;
        Command command;
        command.line = number;
        for (std::string word; words >> word;) command.words.push_back(word);
        const auto bad = [&](const std::string& problem) {
            error = label + ":" + std::to_string(number) + ": " + problem;
            return std::nullopt;
        };
        const Rule* rule = nullptr;
        for (const Rule& candidate : kRules)
            if (name == candidate.name) rule = &candidate;
        if (!rule) return bad("no command '" + name + "' (press, key, tap, frames, skip, capture, expect, until)");
        command.verb = rule->verb;
        long value = 0;
        // Checked first, and every later test starts with `fits`, so no word is looked at before
        // it is known to exist.
        bool fits = command.words.size() == rule->words;
        if (fits && rule->verb == Verb::Key) fits = KeyNames().contains(command.words[0]);
        if (fits && rule->verb == Verb::Tap)
            fits = WholeNumber(command.words[0], 0, 100000, value) && WholeNumber(command.words[1], 0, 100000, value);
        // The upper limit also keeps the number within an int, which AfterFrame converts it to for
        // `frames`.
        if (fits && (rule->verb == Verb::Frames || rule->verb == Verb::Skip))
            fits = WholeNumber(command.words[0], 1, 1000000, value);
        if (fits && rule->verb == Verb::Until) fits = WholeNumber(command.words[1], 1, 1000000, value);
        if (!fits) return bad(rule->usage);
        player._commands.push_back(std::move(command));
    }
    return player;
}

std::optional<int> ScriptPlayer::Fail(const Command& command, const std::string& problem) const {
    std::fprintf(stderr, "brennicup: %s:%d: %s\n", _label.c_str(), command.line, problem.c_str());
    return kScriptFailed;
}

void ScriptPlayer::TapAt(engine::Vec2 point, engine::Vec2 screen) {
    // The input system counts from the bottom-left corner.
    _source.SetMousePosition({point.x, screen.y - point.y});
    _source.HoldMouseButton(0);
    _source.ReleaseMouseButton(0);
    _waitFrames = kFramesAfterPress;
}

std::optional<int> ScriptPlayer::AfterFrame(engine::Vec2 screen, const Capture& capture) {
    // The command that sets a wait returns at once, and the count falls on the calls after it.
    // With 3, the next two calls return here and the third goes on, so `frames 1` resumes at the
    // very next call.
    if (_waitFrames > 0 && --_waitFrames > 0) return std::nullopt;
    if (_skipFramesLeft > 0 && --_skipFramesLeft > 0) return std::nullopt;
    if (_until) {
        // Kept as an index and not a pointer, so it still fits after the player is copied or
        // moved.
        const Command& until = _commands[*_until];
        if (!ShownWidget(until.words[0])) {
            // With N frames allowed, the widget is looked for on each of the N calls after the
            // command, and the Nth miss fails.
            if (--_untilFramesLeft > 0) return std::nullopt;
            return Fail(until, "widget '" + until.words[0] + "' was not shown within " + until.words[1] + " frames");
        }
        // Falls through to the loop, so the command after the `until` runs in this same call.
        _until.reset();
    }
    while (_next < _commands.size()) {
        // Moves on before the command runs, so a command that returns to wait is not repeated on
        // the next call.
        const Command& command = _commands[_next++];
        const std::string& word = command.words[0];
        switch (command.verb) {
        case Verb::Press: {
            engine::ui::Widget* widget = ShownWidget(word);
            // A shown widget without a rectangle has no centre to tap, so it is reported as not
            // shown.
            if (!widget || !widget->Rect()) return Fail(command, "no widget '" + word + "' is shown");
            TapAt(widget->Rect()->ScreenRect().Centre(), screen);
            return std::nullopt;
        }
        case Verb::Tap:
            TapAt({std::stof(command.words[0]), std::stof(command.words[1])}, screen);
            return std::nullopt;
        case Verb::Key:
            // The lookup cannot fail, since Parse accepted only names from this table.
            _source.TapKey(KeyNames().at(word));
            _waitFrames = kFramesAfterPress;
            return std::nullopt;
        case Verb::Frames:
            _waitFrames = std::stoi(word);
            return std::nullopt;
        case Verb::Skip:
            _skipFramesLeft = std::stol(word);
            return std::nullopt;
        case Verb::Capture: {
            std::string error;
            if (!capture(word, error)) return Fail(command, error);
            // Captures and passed expectations take no frame: the loop goes straight on and they
            // all see the same one.
            break;
        }
        case Verb::Expect:
            if (!ShownWidget(word)) return Fail(command, "expected widget '" + word + "' is not shown");
            break;
        case Verb::Until:
            // Already shown: no frame passes and drawing is not suspended.
            if (ShownWidget(word)) break;
            // _next already points past this command, so its own index is one less.
            _until = _next - 1;
            _untilFramesLeft = std::stol(command.words[1]);
            return std::nullopt;
        }
    }
    // An empty script ends here on its first call, and so does a script whose last wait has run
    // out.
    return 0;
}

} // namespace app
