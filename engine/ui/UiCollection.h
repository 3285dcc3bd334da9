#pragma once

#include "engine/core/Transform.h"

namespace eng {

// The interface's collection of its items (UiSystem::Collect) brackets
// itself with these. Meanwhile every picture asked to draw has the state
// of the pass just run, and placements reuse the local matrices of the
// ancestors the last placed picture shared with this one.
void BeginUiCollection();
void EndUiCollection();
bool UiCollecting();

// The transform's world matrix: the same product as Transform::WorldMatrix
// (each ancestor's local matrix times the running one, from the object
// up), with the shared ancestors' matrices reused during a collection.
Transform::Matrix UiWorldMatrix(const Transform& t);

}  // namespace eng
