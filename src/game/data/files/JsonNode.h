#pragma once
#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/EnumNames.h"
#include "game/data/files/DataFileError.h"

namespace datafile {

// One value of a data file together with where it sits ("teams[1].players[4].speed"), so that every
// complaint about it names the file and the key. Every accessor either returns a usable value or
// throws DataFileError.
class JsonNode {
public:
    JsonNode(const nlohmann::json& value, const std::string& file, std::string key = {})
        : _value(&value), _file(&file), _key(std::move(key)) {}

    const std::string& Key() const { return _key; }
    const std::string& File() const { return *_file; }
    [[noreturn]] void Fail(const std::string& problem) const;

    // Objects.
    bool Has(std::string_view name) const;
    std::vector<std::string> MemberNames() const;
    JsonNode operator[](std::string_view name) const; // the member must be there
    // Complains about the first member not in `known`, which is most likely a misspelt key.
    void AllowOnly(std::initializer_list<std::string_view> known) const;

    // Arrays.
    std::vector<JsonNode> Items() const;
    std::vector<JsonNode> Items(std::size_t exactCount) const;

    // Scalars.
    bool Bool() const;
    int Int() const;
    int IntInRange(int min, int max) const;
    float Float() const; // any finite number
    float FloatInRange(float min, float max) const;
    std::string String() const;
    std::string NonEmptyString() const;

    template <NamedEnum E>
    E Enum() const {
        const std::string name = String();
        if (const auto value = EnumFromName<E>(name)) return *value;
        std::string allowed;
        for (const auto candidate : EnumNames<E>::Names) {
            if (!allowed.empty()) allowed += ", ";
            allowed += candidate;
        }
        Fail("\"" + name + "\" is not one of " + allowed);
    }

private:
    JsonNode Child(const nlohmann::json& value, std::string key) const { return {value, *_file, std::move(key)}; }
    void Expect(bool ok, const char* what) const;

    const nlohmann::json* _value;
    const std::string* _file;
    std::string _key;
};

// Reads and parses a whole data file. `label` is how messages name the file.
nlohmann::json ParseDataFile(const std::filesystem::path& path, const std::string& label);

} // namespace datafile
