/*
 * Searches the list from the front for an exact, case-sensitive match; the returned pointers are
 * good only while the table lives unchanged.
 */
#include "national/CountryTable.h"

namespace national {

const Country* CountryTable::Find(std::string_view name) const {
    for (const Country& country : _countries)
        if (country.name == name) return &country;
    return nullptr;
}

const Country* CountryTable::FindByHandler(std::string_view handler) const {
    for (const Country& country : _countries)
        if (country.handler == handler) return &country;
    return nullptr;
}

} // namespace national
