#pragma once
/// Reference counting for every engine object: counted ownership, weak references and the
/// per-frame autorelease pool. Game code never calls retain/release itself; it holds
/// objects through RefPtr and WeakPtr.

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Ref {
public:
    Ref();
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    void release();
    /// Hands one reference to the current frame's pool, which releases it when the frame ends.
    Ref* autorelease();
    [[nodiscard]] unsigned referenceCount() const { return m_refs; }

    /// Number of engine objects alive now; the memory benchmarks compare it across rounds.
    static std::size_t liveObjects();

private:
    template <class T>
    friend class WeakPtr;
    /// Shared with every WeakPtr; cleared when the object dies.
    std::shared_ptr<Ref*> weakAnchor() const;

    unsigned m_refs = 1;
    mutable std::shared_ptr<Ref*> m_anchor;
};

/// Counted owner of an engine object.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* p) : m_p(p) {
        if (m_p) m_p->retain();
    }
    RefPtr(const RefPtr& o) : RefPtr(o.m_p) {}
    RefPtr(RefPtr&& o) noexcept : m_p(std::exchange(o.m_p, nullptr)) {}
    template <class U>
    RefPtr(const RefPtr<U>& o) : RefPtr(o.get()) {}
    ~RefPtr() { reset(); }

    RefPtr& operator=(RefPtr o) noexcept {
        std::swap(m_p, o.m_p);
        return *this;
    }
    void reset() {
        if (auto* p = std::exchange(m_p, nullptr)) p->release();
    }

    [[nodiscard]] T* get() const { return m_p; }
    T* operator->() const { return m_p; }
    T& operator*() const { return *m_p; }
    explicit operator bool() const { return m_p != nullptr; }
    operator T*() const { return m_p; }

private:
    T* m_p = nullptr;
};

/// Non-owning reference that reads as null once its object has died.
template <class T>
class WeakPtr {
public:
    WeakPtr() = default;
    WeakPtr(T* p) { *this = p; }
    WeakPtr& operator=(T* p) {
        m_ptr = p;
        m_anchor = p ? static_cast<const Ref*>(p)->weakAnchor() : nullptr;
        return *this;
    }
    [[nodiscard]] T* get() const { return (m_anchor && *m_anchor) ? m_ptr : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    [[nodiscard]] bool expired() const { return get() == nullptr; }

private:
    T* m_ptr = nullptr;
    std::shared_ptr<Ref*> m_anchor;
};

/// The pool that releases what was autoreleased during a frame. The director drains it at
/// the end of every frame; tests may drain it themselves.
class AutoreleasePool {
public:
    static AutoreleasePool& current();
    void add(Ref* obj);
    void drain();
    [[nodiscard]] std::size_t size() const { return m_objects.size(); }

private:
    std::vector<Ref*> m_objects;
};

/// Constructs T, runs its init(args...) and autoreleases it; null when init fails.
/// Classes write `static Foo* create(...) { return engine::make<Foo>(...); }`.
template <class T, class... Args>
T* make(Args&&... args) {
    auto* obj = new T();
    if (!obj->init(std::forward<Args>(args)...)) {
        delete obj;
        return nullptr;
    }
    obj->autorelease();
    return obj;
}

/// The same for classes whose constructor takes the arguments and that need no init.
template <class T, class... Args>
T* makeWith(Args&&... args) {
    auto* obj = new T(std::forward<Args>(args)...);
    obj->autorelease();
    return obj;
}

}  // namespace engine
