#pragma once
/// The content layer of a scroll view: it swallows touches that land on the content outside
/// the visible window, so that what is scrolled out of view cannot be tapped.

#include <vector>

#include "engine/Node.h"

class PNContainLayer : public engine::Layer {
public:
    static PNContainLayer* create(int priority) { return engine::make<PNContainLayer>(priority); }
    bool init(int priority);

    /// Appends a node to the content list that showAllChild lays out.
    void addContain(engine::Node* node);
    /// Replaces the children by the listed nodes, stacked upwards from y = 0.
    void showAllChild();

    bool ccTouchBegan(engine::Touch* touch) override;

private:
    std::vector<engine::RefPtr<engine::Node>> m_contents;
};
