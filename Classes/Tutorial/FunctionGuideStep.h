#pragma once
/// What the two short guides share: every step points at a menu button, a page's button, a
/// list row or a text and ends on the tap; they have no resume and no floating button at the end.

#include "Tutorial/GuideStepBase.h"

class CCBUnitButton;

class FunctionGuideStep : public GuideStepBase {
public:
    static constexpr const char* kBundle = "functionTutorial";

    void stepDoneSelector(engine::Node* sender) override;

protected:
    [[nodiscard]] std::string text() const;
    void point(CCBUnitButton* button);
    void pointAtMenu(int pageId);
    void pointAtChild(int tag);
    void pointAtRow(int pageId, int row);
};
