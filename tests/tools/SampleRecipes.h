/*
 * Gives tests two recipe texts as JSON constants, one for the plain look and one for effects.
 * SheetAndParticle writes the effects text into its recipes folder and builds from it, so its
 * expected names, sizes and counts come from the values here.
 */
#pragma once
/// A small recipe set that covers every kind, split over two files the way areas split their recipes.

namespace packager_test {

// The rims entry pairs a range with a list of the same length: numbers 1 to 5 and five rim names.
// The face entry takes its numbers from the item keys 7 and 8 instead.
inline constexpr const char* kLookRecipes = R"({
  "recipes": [
    { "out": "ui/btn.png", "kind": "button", "size": [120, 48] },
    { "out": "ui/btn_off.png", "kind": "button", "size": [120, 48], "state": "disabled" },
    { "out": "ui/bg.jpg", "kind": "background", "size": [64, 96] },
    { "name": "rims", "out": "ui/rim_%d.png", "kind": "panel", "size": [40, 40], "fill": "none", "rimWidth": 4,
      "range": [1, 5], "each": { "rim": ["quality1", "quality2", "quality3", "quality4", "quality5"] } },
    { "out": "ui/face_%d.png", "kind": "portrait", "size": [48, 48],
      "items": { "7": { "glyph": "🐵", "quality": 5 }, "8": { "glyph": "虎", "quality": 2 } } },
    { "out": "font/digits.png", "kind": "digits", "glyphs": "0123456789", "cell": [10, 16] }
  ]
})";

// The sheet comes to six frames: four spinners from the range 1 to 4, one angle each, then the
// star and the bar. The sheet test names all six, and the particle test expects 30 particles and a
// life of 0.8, so a change here needs the same change there.
inline constexpr const char* kEffectRecipes = R"({
  "defaults": { "note": "effects" },
  "recipes": [
    { "out": "fx/sheet.plist", "kind": "sheet", "frames": [
        { "out": "spin_%04d.png", "kind": "spinner", "size": [32, 32], "range": [1, 4],
          "each": { "angle": [0, 90, 180, 270] } },
        { "out": "star.png", "kind": "icon", "figure": "star", "size": [24, 24], "glyphScale": 1.0 },
        { "out": "bar.png", "kind": "bar", "size": [70, 10] }
    ] },
    { "out": "fx/spark.plist", "kind": "particle", "maxParticles": 30, "life": [0.8, 0.2], "blend": "additive" },
    { "out": "sound/click.wav", "kind": "sound", "duration": 0.05, "rate": 22050, "sweep": [1800, 900] },
    { "out": "sound/tune.mp3", "kind": "music", "melody": "C5 D5 E5 - G5 . A5 -", "bass": "A3 - - - C4 - - -",
      "tempo": 120 }
  ]
})";

}  // namespace packager_test
