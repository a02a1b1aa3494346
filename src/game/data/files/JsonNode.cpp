/*
 * Parses data files and gives checked, typed access to what is in them. ParseDataFile yields the
 * document, a loader wraps it in a root JsonNode, and operator[] and Items hand out child nodes
 * whose key path extends that of their parent. Nodes hold pointers to the JSON value and to the
 * file label, so both must outlive every node made from them. The typed reads check the JSON type
 * first and then the range, and report a mismatch as a DataFileError with the label and key path.
 */
#include "game/data/files/JsonNode.h"

#include <cmath>
#include <limits>
#include <sstream>

#include "engine/json/JsonText.h"
#include "engine/platform/FileSystem.h"

namespace datafile {
namespace {

// The default case stands for the signed, unsigned and floating-point kinds, which a user would
// not tell apart.
std::string Describe(const nlohmann::json& value) {
    switch (value.type()) {
    case nlohmann::json::value_t::null: return "null";
    case nlohmann::json::value_t::object: return "an object";
    case nlohmann::json::value_t::array: return "a list";
    case nlohmann::json::value_t::string: return "a string";
    case nlohmann::json::value_t::boolean: return "true or false";
    case nlohmann::json::value_t::binary: return "binary data";
    default: return "a number";
    }
}

// A stream prints 90 as "90" and 0.05f as "0.05", where std::to_string would give "90.000000" and
// "0.050000".
std::string FormatNumber(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

} // namespace

void JsonNode::Fail(const std::string& problem) const { throw DataFileError(*_file, _key, problem); }

void JsonNode::Expect(bool ok, const char* what) const {
    if (!ok) Fail(std::string("expected ") + what + ", found " + Describe(*_value));
}

// Gives false for a value that is not an object instead of throwing. A member set to null counts
// as present, so a typed read of it fails rather than falling back to a default.
bool JsonNode::Has(std::string_view name) const {
    return _value->is_object() && _value->find(name) != _value->end();
}

// nlohmann::json keeps object members sorted by name, so this is not the order of the file.
std::vector<std::string> JsonNode::MemberNames() const {
    Expect(_value->is_object(), "an object");
    std::vector<std::string> names;
    for (const auto& [name, value] : _value->items()) names.push_back(name);
    return names;
}

JsonNode JsonNode::operator[](std::string_view name) const {
    Expect(_value->is_object(), "an object");
    const auto it = _value->find(name);
    // The root has an empty key, so its members get no leading dot: "teams" at the root, then
    // "teams[1].name" further down.
    std::string key = _key.empty() ? std::string(name) : _key + "." + std::string(name);
    // Thrown directly because Fail would name this object and not the absent member.
    if (it == _value->end()) throw DataFileError(*_file, key, "missing");
    return Child(*it, std::move(key));
}

void JsonNode::AllowOnly(std::initializer_list<std::string_view> known) const {
    Expect(_value->is_object(), "an object");
    for (const auto& [name, value] : _value->items()) {
        bool isKnown = false;
        for (const auto candidate : known) isKnown = isKnown || candidate == name;
        if (!isKnown) {
            std::string key = _key.empty() ? name : _key + "." + name;
            throw DataFileError(*_file, key, "unknown key");
        }
    }
}

std::vector<JsonNode> JsonNode::Items() const {
    Expect(_value->is_array(), "a list");
    std::vector<JsonNode> items;
    items.reserve(_value->size());
    // Indices count from 0 and follow the order of the file, so the third kit is "kits[2]".
    for (std::size_t i = 0; i < _value->size(); ++i)
        items.push_back(Child((*_value)[i], _key + "[" + std::to_string(i) + "]"));
    return items;
}

std::vector<JsonNode> JsonNode::Items(std::size_t exactCount) const {
    auto items = Items();
    if (items.size() != exactCount)
        Fail("expected " + std::to_string(exactCount) + " entries, found " + std::to_string(items.size()));
    return items;
}

bool JsonNode::Bool() const {
    Expect(_value->is_boolean(), "true or false");
    return _value->get<bool>();
}

int JsonNode::Int() const {
    // A number written as 3.0 is stored as floating point and is refused here, although its value
    // is whole.
    Expect(_value->is_number_integer(), "a whole number");
    // Large unsigned values need their own branch: 18446744073709551615 read as a signed 64-bit
    // number would become -1 and pass the range check.
    if (_value->is_number_unsigned()) {
        const auto value = _value->get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) Fail("number out of range");
        return static_cast<int>(value);
    }
    const auto value = _value->get<std::int64_t>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) Fail("number out of range");
    return static_cast<int>(value);
}

int JsonNode::IntInRange(int min, int max) const {
    const int value = Int();
    if (value < min || value > max)
        Fail(std::to_string(value) + " is outside " + std::to_string(min) + ".." + std::to_string(max));
    return value;
}

float JsonNode::Float() const {
    Expect(_value->is_number(), "a number");
    const double value = _value->get<double>();
    // The range is checked while the value is still a double, since converting one beyond the
    // float range is undefined. 1e39 fails here.
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) Fail("number out of range");
    return static_cast<float>(value);
}

float JsonNode::FloatInRange(float min, float max) const {
    const float value = Float();
    // Both bounds are inclusive. The comparison uses the value already rounded to float, so 0.05
    // in a file equals a bound of 0.05f; as a double it would be slightly smaller and fail.
    if (value < min || value > max)
        Fail(FormatNumber(value) + " is outside " + FormatNumber(min) + ".." + FormatNumber(max));
    return value;
}

std::string JsonNode::String() const {
    Expect(_value->is_string(), "a string");
    return _value->get<std::string>();
}

std::string JsonNode::NonEmptyString() const {
    std::string value = String();
    if (value.empty()) Fail("must not be empty");
    return value;
}

nlohmann::json ParseDataFile(const std::filesystem::path& path, const std::string& label) {
    // With an error code, a failed lookup gives false instead of throwing a filesystem exception,
    // and the read below then reports the problem.
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored)) throw DataFileError(label, "(file)", "is a folder, not a file");
    std::string contents;
    std::string reason;
    switch (engine::FileSystem::ReadFile(path.string(), contents, reason)) {
    case engine::FileSystem::ReadOutcome::Missing: throw DataFileError(label, "(file)", "cannot be opened");
    case engine::FileSystem::ReadOutcome::Failed: throw DataFileError(label, "(file)", "cannot be read (" + reason + ")");
    case engine::FileSystem::ReadOutcome::Read: break;
    }
    engine::JsonTextProblem problem;
    auto document = engine::ParseJsonText(contents, problem);
    // Problems without a key path are reported against "(file)".
    if (!document) throw DataFileError(label, problem.keyPath.empty() ? "(file)" : problem.keyPath, problem.problem);
    return std::move(*document);
}

} // namespace datafile
