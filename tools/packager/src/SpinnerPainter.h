#pragma once
#include "Canvas.h"
#include "RecipeFields.h"

namespace packager {

/// Draws a "spinner": a ring of dots fading round, turned by code while the player waits.
class SpinnerPainter {
public:
    static void paint(Canvas& canvas, const RecipeFields& fields);
};

}  // namespace packager
