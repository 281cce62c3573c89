#pragma once

// Everything that screens are assembled from. Each builder takes a parent and a name and returns what it made: the
// widget itself, or its `Parts`. Builders place nothing: a new widget stands at its parent's centre until it is told
// otherwise. Lengths are canvas units, of which the screen has at least 540 by 960.
#include "art/kit/buttons.hpp"
#include "art/kit/cards.hpp"
#include "art/kit/hints.hpp"
#include "art/kit/idle_motion.hpp"
#include "art/kit/ornaments.hpp"
#include "art/kit/readouts.hpp"
#include "art/kit/screens.hpp"
#include "art/kit/text_styles.hpp"
#include "engine/ui/widgets.hpp"
