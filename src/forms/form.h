#pragma once

#include "core/completion.h"
#include "forms/managed_screen.h"
#include "forms/setting.h"
#include "platform/ui/boxes.h"
#include "platform/ui/buttons.h"
#include "platform/ui/choices.h"
#include "platform/ui/desk.h"
#include "platform/ui/edit_page.h"
#include "platform/ui/grid.h"

// The one include of a screen or a page: the whole kit, under its short names.
namespace tw {
using namespace ui;
}
