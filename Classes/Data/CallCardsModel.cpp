/*
 * Keeps a prize pool and a ten-draw price for each draw kind. Kinds count from 1 and the arrays
 * from 0, so kind 4 uses index 3.
 */
#include "Data/CallCardsModel.h"

#include "Data/ProcessModel.h"

namespace {
std::vector<int> intsOf(JsonView list) {
    std::vector<int> out;
    for (const JsonView& e : list.elements()) out.push_back(e.asInt());
    return out;
}
}  // namespace

CallCardsModel* CallCardsModel::getInstance() { return processModel<CallCardsModel>(); }

const std::vector<int>& CallCardsModel::getPool(int kind) const {
    // Static, because the caller gets a reference that must outlive the call.
    static const std::vector<int> none;
    return kind >= 1 && kind <= kKinds ? m_pools[static_cast<std::size_t>(kind - 1)] : none;
}

int CallCardsModel::getTenPrice(int kind) const {
    return kind >= 1 && kind <= kKinds ? m_tenPrices[static_cast<std::size_t>(kind - 1)] : 0;
}

void CallCardsModel::setTenPrice(int kind, int price) {
    if (kind >= 1 && kind <= kKinds) m_tenPrices[static_cast<std::size_t>(kind - 1)] = price;
}

void CallCardsModel::parsePool(JsonView list, int index) {
    // A missing list keeps the earlier pool. The index is not checked: the callers in the header
    // pass 0 to 3.
    if (list) m_pools[static_cast<std::size_t>(index)] = intsOf(list);
}
