#pragma once

// Everything that a screen's layout is made of. For .cpp files; headers use "screens/kit/widgets_fwd.h".

#include "engine/ui/group.h"
#include "engine/ui/layout.h"
#include "screens/kit/buttons.h"
#include "screens/kit/countdown.h"
#include "screens/kit/feature_button.h"
#include "screens/kit/flourishes.h"
#include "screens/kit/indicators.h"
#include "screens/kit/panel.h"
#include "screens/kit/text.h"
