/*
 * Wraps one JSON value and leaves the type checks of its getters to JsonUtil, so derived objects
 * share the same fallback results. Until initWithValue runs, the getters read a JSON null.
 */
#include "frame/VOBase.h"

#include "frame/JsonUtil.h"

bool VOBase::initWithValue(const Json::Value& value) {
    // A later call replaces the whole value and merges nothing; the caller's value may change or
    // go afterwards.
    m_value = value;
    return true;
}

Json::Value VOBase::at(const std::string& key) const { return JsonUtil::member(m_value, key); }
Json::Value VOBase::at(int index) const { return JsonUtil::element(m_value, index); }

int VOBase::getInt(const std::string& key) const { return JsonUtil::getInt(m_value, key); }
int VOBase::getInt(int index) const { return JsonUtil::getInt(m_value, index); }
std::string VOBase::getString(const std::string& key) const { return JsonUtil::getString(m_value, key); }
std::string VOBase::getString(int index) const { return JsonUtil::getString(m_value, index); }
bool VOBase::getBool(const std::string& key) const { return JsonUtil::getBool(m_value, key); }
bool VOBase::getBool(int index) const { return JsonUtil::getBool(m_value, index); }
double VOBase::getDouble(const std::string& key) const { return JsonUtil::getDouble(m_value, key); }
double VOBase::getDouble(int index) const { return JsonUtil::getDouble(m_value, index); }
