#pragma once
/// The stores' list sort: a bubble sort that stops after a pass without exchanges, so equal
/// keys keep their order.

#include <cstddef>
#include <utility>

template <class List, class Key>
void bubbleSortBy(List& list, Key key, bool descending) {
    bool swapped = true;
    for (std::size_t end = list.size(); swapped && end > 1; --end) {
        swapped = false;
        for (std::size_t i = 0; i + 1 < end; ++i) {
            const int left = key(list[i].get());
            const int right = key(list[i + 1].get());
            if (descending ? left < right : left > right) {
                std::swap(list[i], list[i + 1]);
                swapped = true;
            }
        }
    }
}
