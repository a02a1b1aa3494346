#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "common/EnumNames.h"
#include "game/data/files/JsonNode.h"

namespace datafile {

// Tables the game looks up by type need exactly one entry per value of the enumeration. `types[i]` is
// the type of `entries[i]`, and `typeKey` the member that holds it. Complains on the second entry of a
// type, or on the table when a type has none.
template <NamedEnum E>
void RequireOnePerValue(const JsonNode& table, const std::vector<JsonNode>& entries, const std::vector<E>& types,
                        const char* typeKey) {
    std::vector<bool> seen(EnumValueCount<E>(), false);
    for (std::size_t i = 0; i < types.size(); ++i) {
        const auto index = static_cast<std::size_t>(types[i]);
        if (seen[index]) entries[i][typeKey].Fail(std::string(EnumName(types[i])) + " appears more than once");
        seen[index] = true;
    }
    for (std::size_t index = 0; index < seen.size(); ++index)
        if (!seen[index])
            table.Fail(std::string("no entry for ") + std::string(EnumNames<E>::Names[index]));
}

} // namespace datafile
