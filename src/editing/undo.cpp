/*
 * Treats steps_ as one line of history split by inEffect_. Undo and Redo only move that index and
 * run the step it passes. Recording first cuts off the redo tail.
 */
#include "editing/undo.h"

namespace vk {

UndoStep* UndoHistory::RecordStep(std::unique_ptr<UndoStep> step, bool execute) {
    steps_.resize(inEffect_);
    steps_.push_back(std::move(step));
    inEffect_ = steps_.size();
    UndoStep* recorded = steps_.back().get();
    if (execute) recorded->Do();
    return recorded;
}

void UndoHistory::Undo() {
    if (inEffect_ == 0) return;
    --inEffect_;
    steps_[inEffect_]->Undo();
}

void UndoHistory::Redo() {
    if (inEffect_ == steps_.size()) return;
    steps_[inEffect_++]->Do();
}

void UndoHistory::Clear() {
    steps_.clear();
    inEffect_ = 0;
}

}  // namespace vk
