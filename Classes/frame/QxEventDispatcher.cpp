/*
 * Keeps an array of records for each event name and walks it when an event is dispatched. Each
 * registration has two sides, a record here and an entry in the listener's own table, so whichever
 * object is destroyed first can detach itself from the other. The arrays are shared pointers,
 * which lets a dispatch go on walking one after the table has let go of it.
 */
#include "frame/QxEventDispatcher.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/Log.h"

namespace {
constexpr const char* kDuplicateText = "重复监听!!!!!";
}

QxEventDispatcher::~QxEventDispatcher() { removeAllEventListener(); }

void QxEventDispatcher::addRecord(const std::string& name, QxEventListener* listener,
                                  std::function<void(QxEvent*)> call, HandlerKey key) {
    auto& records = m_listenerTable[name];
    if (!records) records = std::make_shared<Records>();
    // A second registration is a programming error, reported once per earlier one, and kept.
    for (int i = listener->registrationCount(name, this); i > 0; --i) {
        engine::logError("错误: {} ({})", kDuplicateText, name);
        engine::Director::get().messageBox("错误", kDuplicateText);
    }
    // Comes after the count above, so the new registration does not report itself: a third one is
    // reported twice.
    listener->addDispatcher(name, this);
    records->push_back(std::make_shared<QxListener>(QxListener{listener, std::move(call), key}));
}

void QxEventDispatcher::removeRecord(const std::string& name, QxEventListener* listener, const HandlerKey& key) {
    auto it = m_listenerTable.find(name);
    if (it == m_listenerTable.end()) return;
    auto& records = *it->second;
    auto found = std::find_if(records.begin(), records.end(),
                              [&](const auto& r) { return r->listener == listener && r->key == key; });
    if (found == records.end()) return;
    (*found)->removed = true;
    records.erase(found);
    listener->removeDispatcher(name, this);
}

void QxEventDispatcher::removeEventListener(const std::string& name, QxEventListener* listener) {
    auto it = m_listenerTable.find(name);
    if (it == m_listenerTable.end()) return;
    auto& records = *it->second;
    std::erase_if(records, [&](const auto& r) {
        if (r->listener != listener) return false;
        r->removed = true;
        return true;
    });
}

bool QxEventDispatcher::hasEventListener(const std::string& name) const {
    return m_listenerTable.find(name) != m_listenerTable.end();
}

int QxEventDispatcher::listenerCount(const std::string& name) const {
    auto it = m_listenerTable.find(name);
    return it == m_listenerTable.end() ? 0 : static_cast<int>(it->second->size());
}

void QxEventDispatcher::removeAllEventListener() {
    auto table = std::move(m_listenerTable);
    m_listenerTable.clear();
    for (auto& [name, records] : table) {
        for (auto& r : *records) {
            // The arrays are not emptied here, so this mark is what keeps a dispatch still walking
            // one from calling the rest.
            r->removed = true;
            r->listener->removeDispatcher(name, this);
        }
    }
}

void QxEventDispatcher::dispatchEvent(const std::string& name, void* data) {
    engine::RefPtr<QxEvent> event = QxEvent::create(name, data, this);
    dispatchEvent(event.get());
}

void QxEventDispatcher::dispatchEvent(QxEvent* event) {
    auto it = m_listenerTable.find(event->getName());
    if (it == m_listenerTable.end()) return;
    // The walk keeps the array alive and remembers whom it called, so that removals during it
    // skip nobody and call nobody twice, while records added during it are reached.
    std::shared_ptr<Records> records = it->second;
    // Holding shared pointers keeps a removed record allocated until the walk ends, so a record
    // added meanwhile cannot get its address and pass for one already called.
    std::vector<std::shared_ptr<QxListener>> called;
    // The index moves on only past skipped records. If the first of three handlers removes itself,
    // the second slides into slot 0 and is found there by the restart.
    for (std::size_t i = 0; i < records->size();) {
        std::shared_ptr<QxListener> r = (*records)[i];
        if (r->removed || std::find(called.begin(), called.end(), r) != called.end()) {
            ++i;
            continue;
        }
        called.push_back(r);
        r->call(event);
        // Restart from the front when the array shrank, skipping what was already called.
        i = 0;
    }
}
