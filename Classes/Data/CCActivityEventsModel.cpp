/*
 * Replaces the stored notices and the active flag together, so a value that is no array also wipes
 * the earlier lines.
 */
#include "Data/CCActivityEventsModel.h"

#include "Data/ProcessModel.h"

CCActivityEventsModel* CCActivityEventsModel::getInstance() { return processModel<CCActivityEventsModel>(); }

void CCActivityEventsModel::setData(const Json::Value& data) {
    if (data.isArray()) {
        m_data = data;
        m_isActive = !data.empty();
    } else {
        m_data = Json::Value(0);
        m_isActive = false;
    }
}
