#pragma once
#include <typeinfo>

// A state or machine viewed as a more concrete class: null stays null, and viewing an object as a class
// it does not belong to throws std::bad_cast instead of handing out a wrong pointer.
template <typename T, typename From>
T* StateCast(From* from) {
    if (!from) return nullptr;
    return &dynamic_cast<T&>(*from);
}
