#pragma once
/// The class at the root of a layout file (a page, a popup, a unit read from its own file):
/// it binds the file's named members to its fields and names the handlers the file may use.
/// Members and selectors of an included file whose root is no owner go to the including owner.

namespace engine {

class MemberBinder;
class SelectorBinder;

class LayoutOwner {
public:
    virtual ~LayoutOwner() = default;
    /// Called once, after the whole tree is read: `bind("title", m_title);` per member wanted.
    virtual void onAssignCCBMemberVariable(MemberBinder& bind) {}
    /// Called once, when the file names selectors: `bind("backBtnSelector", &Page::backBtnSelector);`
    virtual void onResolveCCBSelectors(SelectorBinder& bind) {}
};

}  // namespace engine
