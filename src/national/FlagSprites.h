#pragma once
#include <memory>

#include "national/CountryTable.h"

namespace national {

// Puts every country's flag in the ui sprite registry under its resource path "Flags2/<country>", so
// an Image widget naming that sprite shows the flag, at half the pictures' size (160×120). Done once at start-up; a flag already registered
// is left as it is, and a flag that could not be read is not registered, so it draws nothing.
void RegisterFlagSprites(const std::shared_ptr<const CountryTable>& countries);

} // namespace national
