#pragma once
/// A guide's fixed list of step names, in the order they are shown. Each guide fills it once.

#include <string>
#include <vector>

class GuideBase {
public:
    virtual ~GuideBase() = default;

    /// Fills the list; a guide with no steps has nothing to add.
    virtual void inputStep() {}
    [[nodiscard]] virtual std::vector<std::string> getStepVector() const { return m_steps; }
    [[nodiscard]] virtual int getTotalStepSize() const { return static_cast<int>(m_steps.size()); }

protected:
    std::vector<std::string> m_steps;
};
