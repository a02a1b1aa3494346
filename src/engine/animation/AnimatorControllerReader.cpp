/*
 * Turns JSON text into a filled AnimatorController, or throws an AnimatorControllerError that
 * names the source and the place in the document. Read parses the text, then the builder walks the
 * tree with Reader, which holds the type and range checks and words the failures. Names are
 * resolved to list indexes on the way, so parameters are read before clips, clips before layers,
 * and the states of a layer before its transitions. The controller being filled is the shared
 * state: later steps look names up in the indexes that earlier steps wrote.
 */
#include "engine/animation/AnimatorControllerReader.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/animation/AnimatorControllerError.h"
#include "engine/animation/StateMachineBehaviourRegistry.h"
#include "engine/json/JsonText.h"

namespace engine {
namespace {

using json = nlohmann::json;
using ParamType = AnimatorControllerParameterType;

std::string Quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

// The reader's position in the document, for messages: "layers[1].states[0]".
class Reader {
public:
    explicit Reader(const std::string& source) : _source(source) {}

    // Builds "source: path: problem" and leaves out the path part when it is empty, as for a fault
    // in the root itself. It never returns, so code after a failed check may rely on the checked
    // condition, and ParseParameterType may end on it without a return value.
    [[noreturn]] void Fail(const std::string& path, const std::string& problem) const {
        throw AnimatorControllerError(OneLine(_source + ": " + (path.empty() ? "" : path + ": ") + problem));
    }

    // Joins with a dot except at the root, where the path is empty: "" and "clips" give "clips",
    // while "layers[1]" and "name" give "layers[1].name".
    static std::string Key(const std::string& path, std::string_view key) {
        return path.empty() ? std::string(key) : path + "." + std::string(key);
    }
    static std::string Item(const std::string& path, std::size_t i) { return path + "[" + std::to_string(i) + "]"; }

    const json& Object(const json& node, const std::string& path) const {
        if (!node.is_object()) Fail(path, "expected an object");
        return node;
    }
    const json& Array(const json& node, const std::string& path) const {
        if (!node.is_array()) Fail(path, "expected a list");
        return node;
    }

    // Refuses keys the format does not know, so that a misspelt key does not silently do nothing.
    void OnlyKeys(const json& object, const std::string& path, std::initializer_list<std::string_view> allowed) const {
        for (auto it = object.begin(); it != object.end(); ++it)
            if (std::find(allowed.begin(), allowed.end(), it.key()) == allowed.end())
                Fail(Key(path, it.key()), "unknown key");
    }

    // Returns a reference into the parsed document, which must outlive its use. Only absence fails
    // here; a key holding null counts as present and is refused by the type check that follows in
    // the caller.
    const json& Required(const json& object, const std::string& path, std::string_view key) const {
        const auto it = object.find(key);
        if (it == object.end()) Fail(Key(path, key), "missing");
        return *it;
    }

    std::string String(const json& object, const std::string& path, std::string_view key) const {
        const json& v = Required(object, path, key);
        if (!v.is_string() || v.get_ref<const std::string&>().empty()) Fail(Key(path, key), "expected a non-empty text");
        return v.get<std::string>();
    }

    float Number(const json& v, const std::string& path) const {
        if (!v.is_number()) Fail(path, "expected a number");
        const double d = v.get<double>();
        // Checked while still a double, because converting a value beyond the range of float is
        // undefined. For example 1e39 fails here, as the largest float is about 3.4e38.
        if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) Fail(path, "number out of range");
        return static_cast<float>(d);
    }
    int WholeNumber(const json& v, const std::string& path) const {
        // Goes by how the number is written, not by its value: 3 passes, 3.0 is held as a
        // floating-point number and fails.
        if (!v.is_number_integer()) Fail(path, "expected a whole number");
        // The library holds integers as signed or unsigned 64-bit, so each kind is compared in its
        // own type. 3000000000 is held unsigned, exceeds 2147483647 and fails. Reading every value
        // as signed would turn 18446744073709551615 into -1, which would then pass.
        const bool fits = v.is_number_unsigned()
                              ? v.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                              : v.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                    v.get<std::int64_t>() <= std::numeric_limits<int>::max();
        if (!fits) Fail(path, "number out of range");
        return static_cast<int>(v.get<std::int64_t>());
    }
    // The fallback stands in only for an absent key. A key that is present with a wrong value,
    // null included, still fails under its own path.
    float Number(const json& object, const std::string& path, std::string_view key, float fallback) const {
        const auto it = object.find(key);
        return it == object.end() ? fallback : Number(*it, Key(path, key));
    }
    bool Bool(const json& object, const std::string& path, std::string_view key, bool fallback) const {
        const auto it = object.find(key);
        if (it == object.end()) return fallback;
        if (!it->is_boolean()) Fail(Key(path, key), "expected true or false");
        return it->get<bool>();
    }

private:
    // A reference, not a copy: the string given to the constructor must outlive the Reader.
    const std::string& _source;
};

ParamType ParseParameterType(const Reader& r, const std::string& text, const std::string& path) {
    if (text == "Float") return ParamType::Float;
    if (text == "Int") return ParamType::Int;
    if (text == "Bool") return ParamType::Bool;
    if (text == "Trigger") return ParamType::Trigger;
    r.Fail(path, "unknown parameter type " + Quoted(text) + " (Float, Int, Bool or Trigger)");
}

} // namespace

// Fills a controller from the document (a friend of AnimatorController).
class AnimatorControllerBuilder {
public:
    // Keeps references to both arguments, so it must not outlive them. Read uses it as a temporary
    // for a single Build call.
    AnimatorControllerBuilder(AnimatorController& c, const Reader& r) : _c(c), _r(r) {}

    // Fills the controller in dependency order. Motion inputs and curves look up parameters, and
    // states look up clips and parameters, so those lists must be complete first. Keys are fetched
    // by name, so their order in the file does not matter. A missing "clips" leaves the clip list
    // empty; "parameters" must be there but may be an empty list.
    void Build(const json& root) {
        _r.Object(root, "");
        _r.OnlyKeys(root, "", {"name", "parameters", "clips", "layers"});
        const auto nameIt = root.find("name");
        if (nameIt != root.end()) _c._name = _r.String(root, "", "name");
        ReadParameters(_r.Array(_r.Required(root, "", "parameters"), "parameters"));
        const auto clipsIt = root.find("clips");
        if (clipsIt != root.end()) ReadClips(_r.Array(*clipsIt, "clips"));
        const json& layers = _r.Array(_r.Required(root, "", "layers"), "layers");
        if (layers.empty()) _r.Fail("layers", "a controller needs at least one layer");
        ReadLayers(layers);
    }

private:
    // Turns a name into an index into _parameters, or fails at the given path. Callers can
    // therefore index _parameters with the result without testing for -1. It finds only what
    // ReadParameters has already added.
    int FindParameter(const std::string& name, const std::string& path) const {
        const int index = _c.ParameterIndex(name);
        if (index < 0) _r.Fail(path, "no parameter named " + Quoted(name));
        return index;
    }

    void ReadParameters(const json& list) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string path = Reader::Item("parameters", i);
            const json& p = _r.Object(list[i], path);
            _r.OnlyKeys(p, path, {"name", "type", "default"});
            AnimatorControllerParameter param;
            param.name = _r.String(p, path, "name");
            param.type = ParseParameterType(_r, _r.String(p, path, "type"), Reader::Key(path, "type"));
            // The default must match the declared type, so the type is parsed first. An Int
            // refuses 1.5 through WholeNumber, a Bool refuses 0 and 1, and a Trigger refuses the
            // key altogether. Without the key the value set by the parameter's own initialiser
            // stays.
            const auto def = p.find("default");
            if (def != p.end()) {
                const std::string defPath = Reader::Key(path, "default");
                switch (param.type) {
                case ParamType::Float: param.defaultFloat = _r.Number(*def, defPath); break;
                case ParamType::Int: param.defaultInt = _r.WholeNumber(*def, defPath); break;
                case ParamType::Bool:
                    if (!def->is_boolean()) _r.Fail(defPath, "expected true or false");
                    param.defaultBool = def->get<bool>();
                    break;
                case ParamType::Trigger: _r.Fail(defPath, "a trigger has no default");
                }
            }
            if (_c._parameterIndex.count(param.name)) _r.Fail(Reader::Key(path, "name"), "parameter " + Quoted(param.name) + " is declared twice");
            // The index is the list size before the push, so the third parameter gets 2. The two
            // steps must stay together and in this order: the name is copied into the index before
            // param is moved from.
            _c._parameterIndex.emplace(param.name, static_cast<int>(_c._parameters.size()));
            _c._parameters.push_back(std::move(param));
        }
    }

    // An input is either a text naming a parameter or a plain number used as a constant. The text
    // "Speed" stores the index of that parameter, 0.5 stores the constant. Anything else, such as
    // true or a list, fails in Number.
    MotionInputSource ReadInput(const json& v, const std::string& path) {
        MotionInputSource source;
        if (v.is_string()) {
            source.parameter = FindParameter(v.get<std::string>(), path);
            // Float, Int and Bool parameters are accepted here; only a trigger is refused.
            if (_c._parameters[static_cast<std::size_t>(source.parameter)].type == ParamType::Trigger)
                _r.Fail(path, "a trigger cannot drive a motion");
        } else {
            source.constant = _r.Number(v, path);
        }
        return source;
    }

    void ReadMotion(const json& m, const std::string& path, ProceduralMotion& motion) {
        _r.Object(m, path);
        const std::string typeName = _r.String(m, path, "type");
        // The type is settled before the loop because MotionUsesInput needs it to judge the other
        // keys. Their order cannot be relied on: the library's default object iterates in sorted
        // key order, so "contact" would come before "type".
        if (!MotionTypeFromName(typeName, motion.type)) _r.Fail(Reader::Key(path, "type"), "unknown motion " + Quoted(typeName));
        for (auto it = m.begin(); it != m.end(); ++it) {
            const std::string& key = it.key();
            const std::string keyPath = Reader::Key(path, key);
            if (key == "type") continue;
            // The fixed keys are handled first; any other key must be the name of an input that
            // this motion type uses. This chain thus does the work OnlyKeys does elsewhere, and a
            // new fixed key needs a branch here.
            if (key == "contact") {
                motion.contact = _r.Number(*it, keyPath);
                if (motion.contact < 0.0f || motion.contact > 1.0f) _r.Fail(keyPath, "expected a normalised time from 0 to 1");
            } else if (key == "rootTravel") {
                motion.rootTravel = _r.Number(*it, keyPath);
            } else if (key == "rootTurn") {
                motion.rootTurn = _r.Number(*it, keyPath);
            } else {
                MotionInput input;
                // The order of the two tests matters: input holds a usable value only once the
                // name lookup has succeeded, and it then picks the slot in motion.inputs.
                if (!MotionInputFromName(key, input) || !MotionUsesInput(motion.type, input))
                    _r.Fail(keyPath, "the motion " + Quoted(typeName) + " has no input of that name");
                motion.inputs[static_cast<std::size_t>(input)] = ReadInput(*it, keyPath);
            }
        }
    }

    // Gives each distinct function name one index, shared by the events of all clips, and adds the
    // name on first sight. Events calling Step, Hit and Step again get 0, 1 and 0, and the list
    // holds two names. The list and the index must grow together, or ClipEvent::function would
    // point at the wrong name.
    int EventFunction(const std::string& name) {
        const auto it = _c._eventFunctionIndex.find(name);
        if (it != _c._eventFunctionIndex.end()) return it->second;
        const int index = static_cast<int>(_c._eventFunctions.size());
        _c._eventFunctions.push_back(name);
        _c._eventFunctionIndex.emplace(name, index);
        return index;
    }

    void ReadEvents(const json& list, const std::string& path, AnimationClip& clip) {
        _r.Array(list, path);
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string ePath = Reader::Item(path, i);
            const json& e = _r.Object(list[i], ePath);
            _r.OnlyKeys(e, ePath, {"time", "function", "float", "int", "string"});
            ClipEvent ev;
            ev.event.time = _r.Number(_r.Required(e, ePath, "time"), Reader::Key(ePath, "time"));
            // Relies on clip.length having been read already. Both ends count as inside: in a clip
            // of 2 s an event at 0 or 2 passes and one at 2.5 fails.
            if (ev.event.time < 0.0f || ev.event.time > clip.length)
                _r.Fail(Reader::Key(ePath, "time"), "outside the clip (0 to " + std::to_string(clip.length) + " s)");
            ev.event.functionName = _r.String(e, ePath, "function");
            ev.event.floatParameter = _r.Number(e, ePath, "float", 0.0f);
            if (const auto it = e.find("int"); it != e.end()) ev.event.intParameter = _r.WholeNumber(*it, Reader::Key(ePath, "int"));
            if (const auto it = e.find("string"); it != e.end()) {
                if (!it->is_string()) _r.Fail(Reader::Key(ePath, "string"), "expected a text");
                ev.event.stringParameter = it->get<std::string>();
            }
            ev.function = EventFunction(ev.event.functionName);
            clip.events.push_back(std::move(ev));
        }
        // Events may stand in any order in the file and are put in time order here. The stable
        // sort keeps file order among equal times: A at 0.5, B at 0.2 and C at 0.5 become B, A, C.
        std::stable_sort(clip.events.begin(), clip.events.end(),
                         [](const ClipEvent& a, const ClipEvent& b) { return a.event.time < b.event.time; });
    }

    // Reads an object whose keys are parameter names and whose values are lists of [time, value]
    // pairs, for example "Speed": [[0, 1], [0.5, 3]]. Each name must belong to a declared float
    // parameter, and the curve stores its index. Like ReadEvents, it needs the clip's length to be
    // known.
    void ReadCurves(const json& curves, const std::string& path, AnimationClip& clip) {
        _r.Object(curves, path);
        for (auto it = curves.begin(); it != curves.end(); ++it) {
            const std::string cPath = Reader::Key(path, it.key());
            ClipCurve curve;
            curve.parameter = _c.ParameterIndex(it.key());
            if (curve.parameter < 0) _r.Fail(cPath, "no float parameter named " + Quoted(it.key()) + " for this curve");
            auto& param = _c._parameters[static_cast<std::size_t>(curve.parameter)];
            if (param.type != ParamType::Float) _r.Fail(cPath, "a curve can only drive a float parameter");
            const json& keys = _r.Array(*it, cPath);
            if (keys.empty()) _r.Fail(cPath, "a curve needs at least one key");
            std::vector<Keyframe> frames;
            for (std::size_t k = 0; k < keys.size(); ++k) {
                const std::string kPath = Reader::Item(cPath, k);
                const json& key = keys[k];
                if (!key.is_array() || key.size() != 2) _r.Fail(kPath, "expected a [time, value] pair");
                Keyframe f{_r.Number(key[0], kPath), _r.Number(key[1], kPath)};
                if (f.time < 0.0f || f.time > clip.length) _r.Fail(kPath, "key time outside the clip");
                // Equal times are refused as well as falling ones, so no two keys share a time: 0,
                // 0.5, 0.5 fails at the third key. The comparison is made after rounding to float,
                // so times that differ only beyond float precision count as equal. Unlike events,
                // keys are not sorted for the file's author.
                if (!frames.empty() && f.time <= frames.back().time) _r.Fail(kPath, "key times must increase");
                frames.push_back(f);
            }
            curve.curve = AnimationCurve(std::move(frames));
            // Marks the parameter itself, not just this clip: one curve in one clip is enough, and
            // nothing in the reader takes the mark back.
            param.drivenByCurve = true;
            clip.curves.push_back(std::move(curve));
        }
    }

    // Reads each clip into a local object and adds it to the list only once its parts have passed
    // their checks. The parameters must be complete by now, as motions and curves refer to them by
    // index.
    void ReadClips(const json& list) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string path = Reader::Item("clips", i);
            const json& c = _r.Object(list[i], path);
            _r.OnlyKeys(c, path, {"name", "length", "loop", "motion", "events", "curves"});
            AnimationClip clip;
            clip.name = _r.String(c, path, "name");
            clip.length = _r.Number(_r.Required(c, path, "length"), Reader::Key(path, "length"));
            // The length comes before events and curves, since both check their times against it.
            // Zero is refused along with negative values.
            if (clip.length <= 0.0f) _r.Fail(Reader::Key(path, "length"), "a clip must last longer than 0 s");
            clip.loop = _r.Bool(c, path, "loop", false);
            if (const auto it = c.find("motion"); it != c.end()) ReadMotion(*it, Reader::Key(path, "motion"), clip.motion);
            if (const auto it = c.find("events"); it != c.end()) ReadEvents(*it, Reader::Key(path, "events"), clip);
            if (const auto it = c.find("curves"); it != c.end()) ReadCurves(*it, Reader::Key(path, "curves"), clip);
            if (_c._clipIndex.count(clip.name)) _r.Fail(Reader::Key(path, "name"), "clip " + Quoted(clip.name) + " is declared twice");
            _c._clipIndex.emplace(clip.name, static_cast<int>(_c._clips.size()));
            _c._clips.push_back(std::move(clip));
        }
    }

    // Resolves the parameter first, because its type decides which modes fit and whether a
    // threshold belongs. A condition of just {"parameter": "Jump"} is complete for a trigger or a
    // Bool and reads as If; for a Float or an Int it fails for want of a mode.
    AnimatorCondition ReadCondition(const json& c, const std::string& path) {
        _r.Object(c, path);
        _r.OnlyKeys(c, path, {"parameter", "mode", "threshold"});
        AnimatorCondition cond;
        const std::string name = _r.String(c, path, "parameter");
        cond.parameter = FindParameter(name, Reader::Key(path, "parameter"));
        const ParamType type = _c._parameters[static_cast<std::size_t>(cond.parameter)].type;
        const std::string modePath = Reader::Key(path, "mode");
        const auto modeIt = c.find("mode");
        std::string mode;
        if (modeIt == c.end()) {
            if (type == ParamType::Float || type == ParamType::Int) _r.Fail(modePath, "missing (a number needs a comparison)");
            mode = "If";
        } else {
            mode = _r.String(c, path, "mode");
        }
        struct ModeName {
            std::string_view name;
            AnimatorConditionMode mode;
        };
        static constexpr ModeName kModes[] = {{"If", AnimatorConditionMode::If},           {"IfNot", AnimatorConditionMode::IfNot},
                                              {"Greater", AnimatorConditionMode::Greater}, {"Less", AnimatorConditionMode::Less},
                                              {"Equals", AnimatorConditionMode::Equals},   {"NotEqual", AnimatorConditionMode::NotEqual}};
        const auto found = std::find_if(std::begin(kModes), std::end(kModes), [&](const ModeName& m) { return m.name == mode; });
        if (found == std::end(kModes)) _r.Fail(modePath, "unknown mode " + Quoted(mode));
        cond.mode = found->mode;
        bool fits = false;
        // Pairs modes with types. A trigger takes only If, a Bool also IfNot, a Float only Greater
        // and Less, and an Int the four comparisons, Equals and NotEqual among them. So "Equals"
        // on a Float fails although the mode itself is known. A type without a case leaves fits
        // false and is refused.
        switch (type) {
        case ParamType::Trigger: fits = cond.mode == AnimatorConditionMode::If; break;
        case ParamType::Bool: fits = cond.mode == AnimatorConditionMode::If || cond.mode == AnimatorConditionMode::IfNot; break;
        case ParamType::Float: fits = cond.mode == AnimatorConditionMode::Greater || cond.mode == AnimatorConditionMode::Less; break;
        case ParamType::Int:
            fits = cond.mode != AnimatorConditionMode::If && cond.mode != AnimatorConditionMode::IfNot;
            break;
        }
        if (!fits) _r.Fail(modePath, "mode " + Quoted(mode) + " does not suit the parameter " + Quoted(name));
        const bool numeric = type == ParamType::Float || type == ParamType::Int;
        // The threshold is required for a number and refused for a Bool or a trigger, so a
        // condition cannot carry a value that would have no effect.
        if (numeric) cond.threshold = _r.Number(_r.Required(c, path, "threshold"), Reader::Key(path, "threshold"));
        else if (c.contains("threshold")) _r.Fail(Reader::Key(path, "threshold"), "only a number condition has a threshold");
        return cond;
    }

    // Reads the part that ordinary and any-state transitions share. The destination is looked up
    // in the given layer's state index, so that layer's states must be indexed already and a
    // transition cannot lead into another layer. The "from" key is left to the caller; anyState
    // only decides whether canTransitionToSelf is read.
    AnimatorTransition ReadTransition(const json& t, const std::string& path, int layer, bool anyState) {
        AnimatorTransition tr;
        const std::string to = _r.String(t, path, "to");
        tr.destination = _c.StateIndex(layer, to);
        if (tr.destination < 0) _r.Fail(Reader::Key(path, "to"), "no state named " + Quoted(to) + " in this layer");
        if (const auto it = t.find("conditions"); it != t.end()) {
            const std::string cPath = Reader::Key(path, "conditions");
            const json& list = _r.Array(*it, cPath);
            for (std::size_t i = 0; i < list.size(); ++i) tr.conditions.push_back(ReadCondition(list[i], Reader::Item(cPath, i)));
        }
        // The presence of the key sets hasExitTime, so an exitTime of 0 differs from none at all.
        // There is no upper limit here, unlike offset: 2.5 is accepted.
        if (const auto it = t.find("exitTime"); it != t.end()) {
            tr.hasExitTime = true;
            tr.exitTime = _r.Number(*it, Reader::Key(path, "exitTime"));
            if (tr.exitTime < 0.0f) _r.Fail(Reader::Key(path, "exitTime"), "expected 0 or more");
        }
        tr.duration = _r.Number(t, path, "duration", 0.1f);
        if (tr.duration < 0.0f) _r.Fail(Reader::Key(path, "duration"), "expected 0 s or more");
        tr.offset = _r.Number(t, path, "offset", 0.0f);
        if (tr.offset < 0.0f || tr.offset > 1.0f) _r.Fail(Reader::Key(path, "offset"), "expected a normalised time from 0 to 1");
        if (anyState) tr.canTransitionToSelf = _r.Bool(t, path, "canTransitionToSelf", true);
        // Either one is enough. An empty "conditions" list counts as none, so it passes only
        // together with an exitTime.
        if (!tr.hasExitTime && tr.conditions.empty())
            _r.Fail(path, "a transition needs conditions or an exitTime, or it would be taken on every update");
        return tr;
    }

    // Copies each behaviour's class name and its remaining keys into a definition, then tries the
    // definition out before storing it. The allowed keys depend on the class, so there is no
    // OnlyKeys call here; the fields are judged by Configure instead.
    void ReadBehaviours(const json& list, const std::string& path, AnimatorStateDefinition& state) {
        _r.Array(list, path);
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string bPath = Reader::Item(path, i);
            const json& b = _r.Object(list[i], bPath);
            StateBehaviourDefinition def;
            def.className = _r.String(b, bPath, "class");
            // The settings are given the source and the path, for example "Player.json:
            // layers[0].states[1].behaviours[0]", as Configure has no access to the Reader.
            def.settings = BehaviourSettings(SourceName() + ": " + bPath);
            for (auto it = b.begin(); it != b.end(); ++it) {
                if (it.key() == "class") continue;
                const std::string fPath = Reader::Key(bPath, it.key());
                // Fields are stored by their JSON kind, and whole numbers go in as double like the
                // others. Null, lists and nested objects are refused.
                if (it->is_boolean()) def.settings.Set(it.key(), it->get<bool>());
                else if (it->is_number()) def.settings.Set(it.key(), it->get<double>());
                else if (it->is_string()) def.settings.Set(it.key(), it->get<std::string>());
                else _r.Fail(fPath, "expected a number, true or false, or a text");
            }
            // Created only to test the class name and the settings; it is not kept, and only def
            // goes into the state. Behaviour classes must therefore be registered before a
            // controller that names them is read.
            auto probe = StateMachineBehaviourRegistry::Create(def.className);
            if (!probe) _r.Fail(Reader::Key(bPath, "class"), "no state behaviour class named " + Quoted(def.className) + " is registered");
            probe->Configure(def.settings); // a field of the wrong kind fails here, with its key
            state.behaviours.push_back(std::move(def));
        }
    }

    std::string SourceName() const { return _c._sourceName; }

    void ReadLayers(const json& list) {
        // Both lists get their full size up front. StateIndex refuses a layer beyond _stateIndex,
        // and the reference def into _layers stays valid because nothing resizes the list later.
        _c._stateIndex.resize(list.size());
        _c._layers.resize(list.size());
        // Names first, so that transitions may point at states declared after them.
        for (std::size_t l = 0; l < list.size(); ++l) {
            const std::string path = Reader::Item("layers", l);
            const json& layer = _r.Object(list[l], path);
            _r.OnlyKeys(layer, path, {"name", "weight", "ikPass", "defaultState", "states", "transitions", "anyStateTransitions"});
            AnimatorLayerDefinition& def = _c._layers[l];
            def.name = _r.String(layer, path, "name");
            if (_c._layerIndex.count(def.name)) _r.Fail(Reader::Key(path, "name"), "layer " + Quoted(def.name) + " is declared twice");
            _c._layerIndex.emplace(def.name, static_cast<int>(l));
            // The first layer has weight 1 whatever the file says: its "weight" key is allowed but
            // not read. Other layers default to 1 and must lie between 0 and 1.
            def.defaultWeight = l == 0 ? 1.0f : _r.Number(layer, path, "weight", 1.0f);
            if (def.defaultWeight < 0.0f || def.defaultWeight > 1.0f) _r.Fail(Reader::Key(path, "weight"), "expected 0 to 1");
            def.ikPass = _r.Bool(layer, path, "ikPass", false);
            const std::string sPath = Reader::Key(path, "states");
            const json& states = _r.Array(_r.Required(layer, path, "states"), sPath);
            if (states.empty()) _r.Fail(sPath, "a layer needs at least one state");
            for (std::size_t s = 0; s < states.size(); ++s) {
                const std::string stPath = Reader::Item(sPath, s);
                const json& st = _r.Object(states[s], stPath);
                _r.OnlyKeys(st, stPath, {"name", "clip", "speed", "speedParameter", "behaviours"});
                AnimatorStateDefinition state;
                state.name = _r.String(st, stPath, "name");
                // Checked in this layer's index only, so two layers may each have a state named
                // "Idle". The same name twice in one layer would make transitions ambiguous.
                if (_c._stateIndex[l].count(state.name)) _r.Fail(Reader::Key(stPath, "name"), "state " + Quoted(state.name) + " is declared twice");
                // A state may do without a clip; its clip index then keeps its initial value. A
                // name that is given must match a clip already read.
                if (st.contains("clip")) {
                    const std::string clipName = _r.String(st, stPath, "clip");
                    state.clip = _c.ClipIndex(clipName);
                    if (state.clip < 0) _r.Fail(Reader::Key(stPath, "clip"), "no clip named " + Quoted(clipName));
                }
                state.speed = _r.Number(st, stPath, "speed", 1.0f);
                if (st.contains("speedParameter")) {
                    const std::string p = _r.String(st, stPath, "speedParameter");
                    state.speedParameter = FindParameter(p, Reader::Key(stPath, "speedParameter"));
                    if (_c._parameters[static_cast<std::size_t>(state.speedParameter)].type != ParamType::Float)
                        _r.Fail(Reader::Key(stPath, "speedParameter"), "expected a float parameter");
                }
                if (const auto it = st.find("behaviours"); it != st.end())
                    ReadBehaviours(*it, Reader::Key(stPath, "behaviours"), state);
                // As with parameters, the index is the size before the push, and the name is
                // copied before state is moved from.
                _c._stateIndex[l].emplace(state.name, static_cast<int>(def.states.size()));
                def.states.push_back(std::move(state));
            }
            // Without a "defaultState" key the first state declared is used; front() is valid
            // because an empty list was refused above. The lookup comes after the state loop, so
            // the key may name any state of the layer.
            const std::string defaultName = layer.contains("defaultState") ? _r.String(layer, path, "defaultState") : def.states.front().name;
            def.defaultState = _c.StateIndex(static_cast<int>(l), defaultName);
            if (def.defaultState < 0) _r.Fail(Reader::Key(path, "defaultState"), "no state named " + Quoted(defaultName));
        }
        // The second pass runs once every layer has its states indexed. It uses list[l] without
        // repeating the object and key checks, because the first pass has already made them for
        // the same entries.
        for (std::size_t l = 0; l < list.size(); ++l) {
            const std::string path = Reader::Item("layers", l);
            const json& layer = list[l];
            AnimatorLayerDefinition& def = _c._layers[l];
            const int li = static_cast<int>(l);
            if (const auto it = layer.find("transitions"); it != layer.end()) {
                const std::string tPath = Reader::Key(path, "transitions");
                const json& transitions = _r.Array(*it, tPath);
                for (std::size_t t = 0; t < transitions.size(); ++t) {
                    const std::string trPath = Reader::Item(tPath, t);
                    const json& tr = _r.Object(transitions[t], trPath);
                    _r.OnlyKeys(tr, trPath, {"from", "to", "conditions", "exitTime", "duration", "offset"});
                    // Read once, then copied into each source state, so the copies share
                    // destination, conditions and timing. With "from" set to ["Idle", "Walk"] and
                    // "to" set to "Jump", both Idle and Walk get their own transition to Jump.
                    const AnimatorTransition transition = ReadTransition(tr, trPath, li, false);
                    const json& from = _r.Required(tr, trPath, "from");
                    const std::string fromPath = Reader::Key(trPath, "from");
                    std::vector<std::string> sources;
                    // Accepts one name or a non-empty list of names. An empty list is refused,
                    // since the transition would then belong to no state.
                    if (from.is_string()) sources.push_back(from.get<std::string>());
                    else if (from.is_array() && !from.empty()) {
                        for (std::size_t f = 0; f < from.size(); ++f) {
                            if (!from[f].is_string()) _r.Fail(Reader::Item(fromPath, f), "expected a state name");
                            sources.push_back(from[f].get<std::string>());
                        }
                    } else {
                        _r.Fail(fromPath, "expected a state name or a list of them");
                    }
                    for (const std::string& source : sources) {
                        const int s = _c.StateIndex(li, source);
                        if (s < 0) _r.Fail(fromPath, "no state named " + Quoted(source) + " in this layer");
                        // Appending keeps file order within each state. A name listed twice in
                        // "from" adds the transition twice.
                        def.states[static_cast<std::size_t>(s)].transitions.push_back(transition);
                    }
                }
            }
            if (const auto it = layer.find("anyStateTransitions"); it != layer.end()) {
                const std::string tPath = Reader::Key(path, "anyStateTransitions");
                const json& transitions = _r.Array(*it, tPath);
                for (std::size_t t = 0; t < transitions.size(); ++t) {
                    const std::string trPath = Reader::Item(tPath, t);
                    const json& tr = _r.Object(transitions[t], trPath);
                    _r.OnlyKeys(tr, trPath, {"to", "conditions", "exitTime", "duration", "offset", "canTransitionToSelf"});
                    // Kept once on the layer rather than copied into its states. A "from" key is
                    // refused as unknown here, and canTransitionToSelf is allowed only in this
                    // list.
                    def.anyStateTransitions.push_back(ReadTransition(tr, trPath, li, true));
                }
            }
        }
    }

    AnimatorController& _c;
    const Reader& _r;
};

// Returns a complete controller or throws. A failure during Build unwinds before the return, so a
// half-filled controller is released and never reaches the caller.
std::shared_ptr<AnimatorController> AnimatorControllerReader::Read(std::string_view text, const std::string& sourceName) {
    const Reader reader(sourceName);
    JsonTextProblem problem;
    auto root = ParseJsonText(text, problem);
    // Syntax problems are reported through the same Fail as content problems, so both have one
    // message form. As Fail does not return, *root is reached only with a parsed document.
    if (!root) reader.Fail(problem.keyPath, problem.problem);
    auto controller = std::make_shared<AnimatorController>();
    // Must be set before Build, because ReadBehaviours takes the source name from the controller
    // for its settings.
    controller->_sourceName = sourceName;
    AnimatorControllerBuilder(*controller, reader).Build(*root);
    // "name" is optional, but an empty text is refused when the key is there, so an empty _name at
    // this point means the key was absent.
    if (controller->_name.empty()) controller->_name = sourceName;
    return controller;
}

} // namespace engine
