#pragma once
// Undo and redo. Every change a user makes through a view is an undo step: a small command
// object that can do and undo one change. A view keeps its own history of steps, without a
// depth limit: the steps in effect come first, the undone ones (ready for Redo) after them.

#include <memory>
#include <vector>

namespace vk {

class CRawView;

class UndoStep {
public:
    explicit UndoStep(CRawView& view) : view_(view) {}
    UndoStep(const UndoStep&) = delete;
    UndoStep& operator=(const UndoStep&) = delete;
    virtual ~UndoStep() = default;

    // Applies (or applies again) the change.
    virtual void Do() = 0;
    // Takes it back.
    virtual void Undo() = 0;

protected:
    CRawView& view_;
};

class UndoHistory {
public:
    // Drops every undone step, appends the new one as the last step in effect and, when execute
    // is set, runs it. Returns the step, which stays owned by the history.
    UndoStep* RecordStep(std::unique_ptr<UndoStep> step, bool execute);
    // Takes back the last step in effect; nothing when there is none.
    void Undo();
    // Applies again the first undone step; nothing when there is none.
    void Redo();
    // Destroys every step.
    void Clear();

    [[nodiscard]] bool CanUndo() const { return inEffect_ > 0; }
    [[nodiscard]] bool CanRedo() const { return inEffect_ < steps_.size(); }
    [[nodiscard]] size_t Size() const { return steps_.size(); }
    [[nodiscard]] size_t InEffect() const { return inEffect_; }

private:
    std::vector<std::unique_ptr<UndoStep>> steps_;
    size_t inEffect_ = 0;  // steps_[0 .. inEffect_) are in effect
};

}  // namespace vk
