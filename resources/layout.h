// What the calculator's window looks like before any handler has run. What the controls mean is
// said where `Velmarin` declares them.
#pragma once

#include "platform/layout.h"

namespace resources {

extern const platform::WindowLayout velmarinLayout;

}  // namespace resources
