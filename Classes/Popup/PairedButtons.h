#pragma once
/// The one or two buttons under a box's text, as the message box and the other team's box show
/// them: the first stands where the layout put it, and a second one makes the two stand mirrored
/// about the place the first had alone.

#include <string>

#include "engine/Ref.h"
#include "frame/CCNode_Selector.h"

class CCBUnitButton;

namespace PairedButtons {

/// Shows `button` as the next of the pair, visible at the popup priority with its caption and
/// call; `first` keeps it, or `second` when `first` is taken.
void show(engine::WeakPtr<CCBUnitButton>& first, engine::WeakPtr<CCBUnitButton>& second, CCBUnitButton* button,
          const std::string& label, CCNode_Selector::Selector selector);

}  // namespace PairedButtons
