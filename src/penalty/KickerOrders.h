#pragma once
#include <array>

// The orders in which each side's five kickers step up, as entries of a kit colour's list of kicker
// shirts. One of the three sets is drawn for each shoot-out.
namespace KickerOrders {

using Order = std::array<int, 5>;

inline constexpr Order olasilikEv1{2, 3, 6, 7, 9};
inline constexpr Order olasilikEv2{1, 5, 7, 8, 6};
inline constexpr Order olasilikEv3{8, 9, 4, 1, 3};
inline constexpr Order olasilikRakip1{4, 5, 3, 2, 9};
inline constexpr Order olasilikRakip2{2, 9, 5, 7, 8};
inline constexpr Order olasilikRakip3{7, 6, 4, 1, 9};

// The shirt entry for a side's `kicksTaken`-th kick (counting from 0). A side whose aim found
// nothing loses the turn but still counts it, so it can come to a sixth kick and beyond: the order
// then starts again from its first kicker.
inline int EntryFor(const Order& order, int kicksTaken) {
    const int n = static_cast<int>(order.size());
    return order[static_cast<std::size_t>(((kicksTaken % n) + n) % n)];
}

} // namespace KickerOrders
