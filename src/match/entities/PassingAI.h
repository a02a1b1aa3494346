#pragma once

// Kept as a named home for pass planning; the planning itself lives on Player.
class PassingAI {};
