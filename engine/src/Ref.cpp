/*
 * Counts references to engine objects, deletes them at zero and defers releases through a pool
 * that drain empties.
 */
#include "engine/Ref.h"

#include <cassert>

namespace engine {

namespace {
std::size_t g_live = 0;
}

Ref::Ref() { ++g_live; }

Ref::~Ref() {
    --g_live;
    // Weak holders share this slot, which outlives the object, so clearing it tells them the
    // object is gone.
    if (m_anchor) *m_anchor = nullptr;
}

void Ref::retain() { ++m_refs; }

void Ref::release() {
    assert(m_refs > 0);
    if (--m_refs == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::current().add(this);
    return this;
}

std::size_t Ref::liveObjects() { return g_live; }

std::shared_ptr<Ref*> Ref::weakAnchor() const {
    // The slot is allocated on the first request, so objects without weak holders do not pay for
    // it.
    if (!m_anchor) m_anchor = std::make_shared<Ref*>(const_cast<Ref*>(this));
    return m_anchor;
}

AutoreleasePool& AutoreleasePool::current() {
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::add(Ref* obj) { m_objects.push_back(obj); }

void AutoreleasePool::drain() {
    // Releasing may autorelease more objects; those wait for the next drain.
    std::vector<Ref*> batch;
    batch.swap(m_objects);
    for (Ref* obj : batch) obj->release();
}

}  // namespace engine
