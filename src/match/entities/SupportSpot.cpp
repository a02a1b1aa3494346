/*
 * Reads and writes the spot's place through its transform, keeping no copy.
 */
#include "match/entities/SupportSpot.h"

#include "engine/scene/Transform.h"

engine::Vec3 SupportSpot::Position() const { return transform().position(); }

void SupportSpot::SetPosition(const engine::Vec3& position) { transform().SetPosition(position); }
