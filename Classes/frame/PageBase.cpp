#include "frame/PageBase.h"

#include "engine/Log.h"

PageBase::PageBase(int pageTag) : m_pageTag(pageTag) { setKeypadEnabled(true); }

PageBase::~PageBase() { engine::logInfo("[PageBase::~PageBase] {}", m_pageTag); }

