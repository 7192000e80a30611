#pragma once
/// The one instance of a store that logout drops and the next use makes again.

#include "engine/Ref.h"

template <class T>
class StoreInstance {
public:
    static T* get() {
        auto& store = slot();
        if (!store) {
            store = new T;
            store->release();  // the RefPtr holds the one reference
        }
        return store.get();
    }
    /// Drops the store; whoever still holds it keeps the old one alive.
    static void drop() { slot() = nullptr; }
    [[nodiscard]] static bool exists() { return static_cast<bool>(slot()); }

private:
    static engine::RefPtr<T>& slot() {
        static engine::RefPtr<T> store;
        return store;
    }
};
