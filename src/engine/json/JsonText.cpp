/*
 * Parses JSON text into a document and, on failure, reports the key path and a one-line reason.
 * ParseJsonText hands the text to nlohmann's event parser, which calls PathTrackingBuilder for
 * each value, key and bracket. The builder writes into the caller's root and keeps a stack of open
 * containers, from which the path is read when something fails. A callback that returns false ends
 * the parse.
 */
#include "engine/json/JsonText.h"

#include <cstdio>
#include <utility>
#include <vector>

namespace engine {
namespace {

using Json = nlohmann::json;

// nlohmann's messages start with "[json.exception.parse_error.101] "; whoever edits the file needs
// only the rest.
std::string WithoutLibraryTag(const std::string& message) {
    // "[json.exception.parse_error.101] parse error" becomes "parse error"; a message without the
    // closing "] " is kept whole.
    if (!message.empty() && message.front() == '[') {
        const std::size_t end = message.find("] ");
        if (end != std::string::npos) return message.substr(end + 2);
    }
    return message;
}

// Builds the document from the parser's events while keeping track of where it is, so that a problem
// can name its key path. The parser itself keeps no recursion; the depth limit keeps everything that
// walks the document afterwards from recursing without bound.
class PathTrackingBuilder {
public:
    explicit PathTrackingBuilder(Json& root) : _root(root) {}

    bool null() { return Add(nullptr); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(Json::number_integer_t value) { return Add(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Add(value); }
    bool number_float(Json::number_float_t value, const std::string&) { return Add(value); }
    bool string(std::string& value) { return Add(std::move(value)); }
    bool binary(Json::binary_t& value) { return Add(Json::binary(std::move(value))); }

    bool start_object(std::size_t) { return Open(Json::object()); }
    bool start_array(std::size_t) { return Open(Json::array()); }
    bool key(std::string& name) {
        // The key is remembered here because its value arrives in a later event; Place() then uses
        // it to pick the slot.
        _frames.back().key = name;
        return true;
    }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
        // 406 is a number too large for a double ("1e999").
        Fail(error.id == 406 ? std::string("number out of range")
                             : "not valid JSON: " + WithoutLibraryTag(error.what()));
        return false;
    }

    const JsonTextProblem& Problem() const { return _problem; }

private:
    struct Frame {
        // Points into the document being built. A list can move its items when it grows, but it
        // only grows once the child container has been closed and its frame popped, so the
        // pointers on the stack stay valid.
        Json* node;
        std::string key;       // the member being read, in an object
        std::size_t index = 0; // the item being read, in a list
    };

    Json* Place(Json value) {
        if (_frames.empty()) {
            _root = std::move(value);
            return &_root;
        }
        Frame& parent = _frames.back();
        if (parent.node->is_array()) {
            parent.node->push_back(std::move(value));
            return &parent.node->back();
        }
        // A repeated key finds the existing slot, so the last value wins.
        Json& slot = (*parent.node)[parent.key];
        slot = std::move(value);
        return &slot;
    }

    // Counts finished items, so the index names the one being read: after two items of a list, a
    // bad third is reported at [2].
    void Advance() {
        if (!_frames.empty() && _frames.back().node->is_array()) ++_frames.back().index;
    }

    template <typename T>
    bool Add(T&& value) {
        // Parentheses matter: with braces, nlohmann's json could wrap the value in a one-element
        // array.
        Place(Json(std::forward<T>(value)));
        Advance();
        return true;
    }

    bool Open(Json container) {
        // Checked before the container is placed, so 64 may be open at once and the 65th stops the
        // parse.
        if (_frames.size() >= static_cast<std::size_t>(kMaxJsonDepth)) {
            Fail("nested too deeply (more than " + std::to_string(kMaxJsonDepth) + " levels)");
            return false;
        }
        Json* node = Place(std::move(container));
        _frames.push_back(Frame{node, {}, 0});
        return true;
    }

    bool Close() {
        // The finished container's frame must go first, so that Advance() counts it as one item of
        // its parent.
        _frames.pop_back();
        Advance();
        return true;
    }

    std::string Path() const {
        std::string path;
        // An object whose first key has not been read adds nothing, so an error just after the
        // brace in {"teams":[{ gives "teams[0]".
        for (const Frame& frame : _frames) {
            if (frame.node->is_array()) {
                path += '[';
                path += std::to_string(frame.index);
                path += ']';
            } else if (!frame.key.empty()) {
                if (!path.empty()) path += ".";
                path += frame.key;
            }
        }
        return path;
    }

    void Fail(std::string problem) {
        _problem.keyPath = OneLine(Path());
        _problem.problem = OneLine(problem);
    }

    Json& _root;
    std::vector<Frame> _frames;
    JsonTextProblem _problem;
};

} // namespace

std::optional<Json> ParseJsonText(std::string_view text, JsonTextProblem& problem) {
    Json root;
    PathTrackingBuilder builder(root);
    bool parsed = false;
    try {
        parsed = Json::sax_parse(text.begin(), text.end(), &builder);
    } catch (const Json::exception& error) {
        problem = {{}, OneLine("not valid JSON: " + WithoutLibraryTag(error.what()))};
        return std::nullopt;
    }
    if (!parsed) {
        // The builder's problem is filled only when a callback failed; on success the caller's
        // `problem` is left untouched.
        problem = builder.Problem();
        return std::nullopt;
    }
    return root;
}

std::string OneLine(std::string_view text) {
    std::string line;
    line.reserve(text.size());
    for (const char c : text) {
        // Where char is signed, UTF-8 bytes from 0x80 up would be negative and pass the "< 0x20"
        // test; the cast lets them through unescaped.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n') line += "\\n";
        else if (c == '\r') line += "\\r";
        else if (c == '\t') line += "\\t";
        else if (byte < 0x20 || byte == 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            line += escaped;
        } else {
            line += c;
        }
    }
    return line;
}

} // namespace engine
