#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace nrbf {

// One member value of a decoded object. Numbers keep their kind (whole or not) but not their width;
// values the game never reads (characters, decimals, dates, time spans, huge unsigned numbers) are kept
// only as Other.
struct Value {
    enum class Kind { Null, Boolean, Integer, Real, Text, Reference, Other };

    Kind kind = Kind::Null;
    bool boolean = false;
    std::int64_t integer = 0;
    double real = 0.0;
    std::string text;
    std::int32_t reference = 0; // object id, for Reference

    static Value Null() { return {}; }
    static Value Of(bool b) { Value v; v.kind = Kind::Boolean; v.boolean = b; return v; }
    static Value OfInteger(std::int64_t i) { Value v; v.kind = Kind::Integer; v.integer = i; return v; }
    static Value OfReal(double r) { Value v; v.kind = Kind::Real; v.real = r; return v; }
    static Value OfText(std::string t) { Value v; v.kind = Kind::Text; v.text = std::move(t); return v; }
    static Value To(std::int32_t id) { Value v; v.kind = Kind::Reference; v.reference = id; return v; }
    static Value OfOther() { Value v; v.kind = Kind::Other; return v; }
};

struct Member {
    std::string name;
    Value value;
};

// A decoded class instance or string. Nested objects and referenced objects alike are held by id in
// the graph; a member that holds one has a Reference value.
struct Object {
    std::int32_t id = 0;
    std::string className;   // as recorded, with its namespace; "System.String" for strings
    std::string libraryName; // empty for system classes and strings
    bool isString = false;
    std::string text;        // the string's value, for strings
    std::vector<Member> members;

    const Value* Find(std::string_view memberName) const {
        for (const auto& member : members)
            if (member.name == memberName) return &member.value;
        return nullptr;
    }
    // The class name without namespace or enclosing class: "SettingsDto" for "Brennicup.SettingsDto".
    std::string_view ShortClassName() const {
        std::string_view name = className;
        const auto cut = name.find_last_of(".+");
        return cut == std::string_view::npos ? name : name.substr(cut + 1);
    }
};

// A whole decoded stream: every object by id, and which one is the root. Every reference in it
// resolves to an object of the graph.
struct Graph {
    std::int32_t rootId = 0;
    std::unordered_map<std::int32_t, Object> objects;

    const Object* Find(std::int32_t id) const {
        const auto it = objects.find(id);
        return it == objects.end() ? nullptr : &it->second;
    }
    const Object* Root() const { return Find(rootId); }
    // The object a value refers to, or null for anything else.
    const Object* Resolve(const Value& value) const {
        return value.kind == Value::Kind::Reference ? Find(value.reference) : nullptr;
    }
};

} // namespace nrbf
