#pragma once

namespace engine {

/// At Low, bursts of particles are half as thick. The game plays the same at either.
enum class Quality { High, Low };

Quality CurrentQuality();
void SetQuality(Quality quality);

} // namespace engine
